#include "devserver/devserver.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "devserver/answer_writer.h"
#include "devserver/multipart_reader.h"

namespace devserver {
namespace {

const std::string CRLF = "\r\n";

std::string part(const std::string& name, const std::string& value) {
  return "--B" + CRLF + "Content-Disposition: form-data; name=\"" + name + "\"" + CRLF + CRLF + value + CRLF;
}

TEST(multipart_reader, keeps_field_order_and_repeated_names) {
  std::string body = part("uid", "42") + part("value", "a|b\r\nc") + part("uid", "7") + "--B--" + CRLF;
  auto fields = read_multipart(body, "B");
  ASSERT_TRUE(fields);
  EXPECT_EQ(*fields, (std::vector<form_field>{{"uid", "42"}, {"value", "a|b\r\nc"}, {"uid", "7"}}));
  auto empty = read_multipart("--B--\r\n", "B");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

TEST(multipart_reader, refuses_malformed_bodies) {
  const std::string good = part("uid", "42") + "--B--";
  const std::vector<std::string> bad = {
      "",                                                   // nothing
      "uid=42",                                             // not multipart
      part("uid", "42"),                                    // no closing delimiter
      "--B\r\nContent-Disposition: form-data\r\n\r\nx\r\n--B--",  // part without a name
      "--B\r\nContent-Disposition: form-data; name=\"uid",  // cut inside the headers
  };
  for (const auto& body : bad) EXPECT_FALSE(read_multipart(body, "B")) << body;
  // Every prefix of a valid body is either refused or read without overrun.
  for (size_t n = 0; n < good.size(); ++n) (void)read_multipart(std::string_view(good).substr(0, n), "B");
  EXPECT_TRUE(read_multipart(good, "B"));
}

TEST(multipart_reader, boundary_from_content_type) {
  EXPECT_EQ(multipart_boundary("multipart/form-data; boundary=abc"), "abc");
  EXPECT_EQ(multipart_boundary("Multipart/Form-Data; charset=x; boundary=\"a b\""), "a b");
  EXPECT_FALSE(multipart_boundary("text/plain; boundary=abc"));
  EXPECT_FALSE(multipart_boundary("multipart/form-data"));
}

TEST(answer_writer, fills_known_placeholders_only) {
  std::map<std::string, std::string> state = {{"uid", "9"}, {"base", "http://h"}};
  EXPECT_EQ(fill_placeholders("0|1|{uid}|{base}/a|{nope}|{", state), "0|1|9|http://h/a|{nope}|{");
  EXPECT_TRUE(is_safe_name("login2_req"));
  EXPECT_FALSE(is_safe_name("../etc/passwd"));
  EXPECT_FALSE(is_safe_name(""));
}

class devserver_http : public ::testing::Test {
 protected:
  void SetUp() override {
    options opts;
    opts.fixtures_dir = DEVSERVER_FIXTURES_DEFAULT;
    opts.port = 0;
    server_ = std::make_unique<server>(opts);
    ASSERT_TRUE(server_->start());
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
  }
  httplib::Result post_form(const std::string& path, const httplib::MultipartFormDataItems& items) {
    return client_->Post(path.c_str(), items);
  }
  std::unique_ptr<server> server_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(devserver_http, answers_from_fixtures_and_records_ordered_fields) {
  auto res = post_form("/game1/handler/login2_req.php", {{"uid", "55", "", ""}, {"db_idx", "-1", "", ""}});
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body, "0|1|1|tester|1|0.0.0|devtoken");
  auto ip = client_->Post("/varo/ip_get_req.php");
  ASSERT_TRUE(ip);
  const std::string base = server_->base_url();
  EXPECT_EQ(ip->body, "0|1|" + base + "/game1|" + base + "/game2|end|" + base + "/sub1|end|" + base + "/pay|end");

  auto log = server_->requests();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, request_kind::game);
  EXPECT_EQ(log[0].prefix, "/game1");
  EXPECT_EQ(log[0].name, "login2_req");
  EXPECT_EQ(log[0].fields, (std::vector<form_field>{{"uid", "55"}, {"db_idx", "-1"}}));
  EXPECT_EQ(log[1].kind, request_kind::account);
  EXPECT_TRUE(log[1].fields.empty());

  auto json = client_->Get("/__requests");
  ASSERT_TRUE(json);
  EXPECT_NE(json->body.find("\"fields\":[[\"uid\",\"55\"],[\"db_idx\",\"-1\"]]"), std::string::npos);
}

TEST_F(devserver_http, routes_mail_and_operator_paths) {
  ASSERT_TRUE(client_->Post("/varo/mail/register_verify.php"));
  ASSERT_TRUE(client_->Post("/x/varo/op_tool/coupon_type_get_req.php"));
  auto log = server_->requests();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, request_kind::mail);
  EXPECT_EQ(log[1].kind, request_kind::tool);
  EXPECT_EQ(log[1].prefix, "/x/varo/op_tool");
  auto other = client_->Post("/nowhere");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 404);
}

TEST_F(devserver_http, scripted_answers_come_first_then_fixture_and_unknown_fails) {
  server_->script("login2_req", {500, "boom", 0, false}, "/game1");
  server_->script("login2_req", {200, "0|7|{uid}", 0, false});
  auto first = client_->Post("/game2/handler/login2_req.php");  // prefix script does not apply
  auto second = client_->Post("/game1/handler/login2_req.php");
  auto third = client_->Post("/game1/handler/login2_req.php");
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(first->body, "0|7|1000000000000001");
  EXPECT_EQ(second->status, 500);
  EXPECT_EQ(third->body, "0|1|1|tester|1|0.0.0|devtoken");
  auto unknown = client_->Post("/g/handler/no_such_req.php");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 200);
  EXPECT_EQ(unknown->body, "0|-404");
}

TEST_F(devserver_http, dropped_connection_is_a_transport_error) {
  server_->script("login2_req", {200, std::nullopt, 0, true});
  auto res = client_->Post("/g/handler/login2_req.php");
  EXPECT_FALSE(res && res->status == 200 && !res->body.empty() && res->body[0] == '0');
  EXPECT_EQ(server_->requests().size(), 1u);
}

TEST_F(devserver_http, control_endpoints_script_state_and_reset) {
  ASSERT_TRUE(client_->Post("/__state?key=uid&value=77"));
  ASSERT_TRUE(client_->Post("/__script?name=account_register_req&status=503&count=2"));
  auto a = client_->Post("/g/handler/account_register_req.php");
  auto b = client_->Post("/g/handler/account_register_req.php");
  auto c = client_->Post("/g/handler/account_register_req.php");
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->status, 503);
  EXPECT_EQ(b->status, 503);
  EXPECT_EQ(c->body, "0|1|77");
  ASSERT_TRUE(client_->Post("/__reset"));
  EXPECT_TRUE(server_->requests().empty());
  EXPECT_EQ(server_->state("uid"), "1000000000000001");
}

}  // namespace
}  // namespace devserver

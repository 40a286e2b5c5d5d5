/*
 * Checks the development server on two levels: direct calls to the multipart reader, the
 * placeholder filler and the protocol table, then real HTTP requests to a running server. For the
 * second level the fixture starts a new server and a client for each test. Those tests post forms,
 * compare the answer texts and then look at what the server kept through requests(), violations()
 * and state(). Scripts, state and records live in the server between requests, so the order of the
 * posts inside a test is part of what it checks.
 */
#include "devserver/devserver.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "devserver/answer_writer.h"
#include "devserver/multipart_reader.h"
#include "devserver/protocol_table.h"

namespace devserver {
namespace {

const std::string CRLF = "\r\n";

// Builds one form part for the boundary "B". The last CRLF belongs to the delimiter that follows,
// not to the value. The closing "--B--" is left to the caller, which is how a body without one can
// be made.
std::string part(const std::string& name, const std::string& value) {
  return "--B" + CRLF + "Content-Disposition: form-data; name=\"" + name + "\"" + CRLF + CRLF + value + CRLF;
}

// The middle value holds a CRLF of its own, so only a CRLF followed by the delimiter may end a
// value. Both "uid" fields must come back in their places, which is why the result is compared as
// a list and not as a map.
TEST(multipart_reader, keeps_field_order_and_repeated_names) {
  std::string body = part("uid", "42") + part("value", "a|b\r\nc") + part("uid", "7") + "--B--" + CRLF;
  auto fields = read_multipart(body, "B");
  ASSERT_TRUE(fields);
  EXPECT_EQ(*fields, (std::vector<form_field>{{"uid", "42"}, {"value", "a|b\r\nc"}, {"uid", "7"}}));
  // A body of nothing but the closing delimiter is a valid form without fields: the optional is
  // set and holds an empty list, unlike the unset optional of a refused body.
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
  // The loop above stops one byte short of the whole body and drops its results, so only a crash
  // or a memory checker can fail it. This line covers the full length, where no CRLF follows the
  // closing delimiter.
  EXPECT_TRUE(read_multipart(good, "B"));
}

TEST(multipart_reader, boundary_from_content_type) {
  EXPECT_EQ(multipart_boundary("multipart/form-data; boundary=abc"), "abc");
  // The media type matches in any letter case, another parameter may stand before the boundary,
  // and a quoted boundary loses its quotes but keeps the space inside.
  EXPECT_EQ(multipart_boundary("Multipart/Form-Data; charset=x; boundary=\"a b\""), "a b");
  EXPECT_FALSE(multipart_boundary("text/plain; boundary=abc"));
  EXPECT_FALSE(multipart_boundary("multipart/form-data"));
}

TEST(answer_writer, fills_known_placeholders_only) {
  std::map<std::string, std::string> state = {{"uid", "9"}, {"base", "http://h"}};
  // An unknown name stays in the text with its braces, and a brace that is never closed is copied
  // as it is. Neither is an error.
  EXPECT_EQ(fill_placeholders("0|1|{uid}|{base}/a|{nope}|{", state), "0|1|9|http://h/a|{nope}|{");
  EXPECT_TRUE(is_safe_name("login2_req"));
  EXPECT_FALSE(is_safe_name("../etc/passwd"));
  EXPECT_FALSE(is_safe_name(""));
}

// One row of the table test. An unset problem means that the request conforms; otherwise it is the
// exact text check_request returns, so a change of wording there has to be made here too.
struct protocol_case {
  request_kind kind;
  const char* name;
  std::vector<form_field> fields;
  std::optional<std::string> problem;
};

// Some rows break several rules and so fix which one is reported: "uid", "bgm", "bgm" also lacks
// "fx" and "db_idx", yet the repeat is named. The wording of an order problem differs as well: the
// required "uid" of version_set_req gives "version" before "uid", while the optional one of
// zoom_set_req gives "uid" after "value".
TEST(protocol_table, checks_name_server_and_fields_in_order) {
  const std::vector<protocol_case> cases = {
      {request_kind::game, "login2_req", {{"uid", "1"}}, std::nullopt},
      {request_kind::account, "ip_get_req", {}, std::nullopt},
      {request_kind::game, "sound_set_req", {{"uid", "1"}, {"bgm", "100"}, {"fx", "0"}, {"db_idx", "1"}},
       std::nullopt},
      // Before login the zoom goes out without a uid; nothing else may be left out.
      {request_kind::game, "zoom_set_req", {{"value", "100"}, {"db_idx", "-1"}}, std::nullopt},
      {request_kind::game, "speed_set_req", {{"value", "100"}, {"db_idx", "-1"}}, "missing field \"uid\""},
      {request_kind::game, "login2_req", {}, "missing field \"uid\""},
      {request_kind::game, "register4_req", {{"uid", "1"}, {"version", "1.0.0"}}, "missing field \"server_type\""},
      {request_kind::game, "sound_set_req", {{"uid", "1"}, {"fx", "1"}, {"bgm", "1"}, {"db_idx", "1"}},
       "field \"fx\" before \"bgm\""},
      {request_kind::game, "version_set_req", {{"version", "1.0.0"}, {"uid", "1"}},
       "field \"version\" before \"uid\""},
      {request_kind::game, "zoom_set_req", {{"value", "1"}, {"uid", "1"}, {"db_idx", "1"}},
       "field \"uid\" after \"value\""},
      {request_kind::game, "sound_set_req", {{"uid", "1"}, {"bgm", "1"}, {"bgm", "1"}}, "repeated field \"bgm\""},
      {request_kind::game, "login2_req", {{"uid", "1"}, {"pw", "x"}}, "unexpected field \"pw\""},
      {request_kind::game, "login2_req", {{"uid", ""}}, "empty field \"uid\""},
      {request_kind::game, "no_such_req", {}, "unknown request"},
      {request_kind::account, "login2_req", {{"uid", "1"}}, "sent to the account server, belongs to the game server"},
  };
  // Several rows share a request name, so the message narrows a failure down to the name; the two
  // compared problems tell which row it was.
  for (const auto& c : cases) EXPECT_EQ(check_request(c.kind, c.name, c.fields), c.problem) << c.name;
}

class devserver_http : public ::testing::Test {
 protected:
  // Port 0 lets the system choose a free port, so port() has a usable value only after start() and
  // the client must be made last. If the start fails, the fatal assertion keeps the test body from
  // running.
  void SetUp() override {
    options opts;
    opts.fixtures_dir = devserver::default_fixtures_dir();
    opts.port = 0;
    server_ = std::make_unique<server>(opts);
    ASSERT_TRUE(server_->start());
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
  }
  // Each item is name, content, file name and content type; the tests leave the last two empty to
  // send plain fields. The items go out in the order given. The result is empty when the transport
  // fails, so it has to be tested before it is dereferenced.
  httplib::Result post_form(const std::string& path, const httplib::MultipartFormDataItems& items) {
    return client_->Post(path.c_str(), items);
  }
  // Members are destroyed in reverse order, so the client goes before the server it talks to.
  std::unique_ptr<server> server_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(devserver_http, answers_from_fixtures_and_records_ordered_fields) {
  auto res = post_form("/game1/handler/reward_box_clean_req.php", {{"uid", "55", "", ""}, {"db_idx", "-1", "", ""}});
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body, "0|1");
  auto ip = client_->Post("/varo/ip_get_req.php");
  ASSERT_TRUE(ip);
  // The port differs from run to run, so the expected addresses are put together from the server's
  // own base.
  const std::string base = server_->base_url();
  EXPECT_EQ(ip->body, "0|1|" + base + "/game1|" + base + "/game2|end|" + base + "/sub1|end|" + base + "/pay|end");

  // This is a copy, so the checks below see the two posts above and nothing that is sent later.
  auto log = server_->requests();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, request_kind::game);
  EXPECT_EQ(log[0].prefix, "/game1");
  EXPECT_EQ(log[0].name, "reward_box_clean_req");
  EXPECT_EQ(log[0].fields, (std::vector<form_field>{{"uid", "55"}, {"db_idx", "-1"}}));
  EXPECT_EQ(log[1].kind, request_kind::account);
  EXPECT_TRUE(log[1].fields.empty());
  EXPECT_TRUE(server_->violations().empty());

  // The fields appear as an array of pairs and not as an object, which keeps their order and would
  // keep repeated names.
  auto json = client_->Get("/__requests");
  ASSERT_TRUE(json);
  EXPECT_NE(json->body.find("\"fields\":[[\"uid\",\"55\"],[\"db_idx\",\"-1\"]]"), std::string::npos);
}

// The client refetches its equipment after reporting a new item: the
// player's list keeps the item, its stats and abilities, until a reset.
TEST_F(devserver_http, reported_equipment_is_in_the_next_equipment_lists_until_a_reset) {
  const std::string player = default_state()["uid"];
  const auto list = [this, player] {
    auto res = post_form("/game1/handler/equipment_get4_req.php", {{"uid", player, "", ""}, {"db_idx", "7", "", ""}});
    return res ? res->body : std::string("<no answer>");
  };
  // Read before anything is reported: this is the baseline that the list must equal again after
  // the reset.
  const std::string fixture = list();
  auto add = post_form("/game1/handler/equipment_add2_req.php",
                       {{"uid", player, "", ""}, {"equipment_list", "9|4|0", "", ""}, {"is_force", "0", "", ""},
                        {"db_idx", "7", "", ""}, {"stat_list", "9|4|0|12.5/9|4|3|0.02", "", ""},
                        {"ability_list", "9|4|6|0.1|0.5|2|10", "", ""}});
  ASSERT_TRUE(add);
  EXPECT_EQ(add->body, "0|1");
  const std::string kept = list();
  // Position of the "|end" that closes the list with the given number, counted from 0. Each search
  // resumes 4 characters on, the length of "|end", so the text before the position ends with the
  // last row of that list.
  const auto end_of = [](const std::string& in_answer, int in_list) {
    size_t at = 0;
    for (int i = 0; i <= in_list; ++i) at = in_answer.find("|end", i == 0 ? 0 : at + 4);
    return at;
  };
  // The reported "9|4|0" comes back as inventory 9, equipment 4, three zeros of a new item, the
  // hidden base 0 and the new mark 1.
  EXPECT_TRUE(kept.substr(0, end_of(kept, 0)).ends_with("|9|4|0|0|0|0|1")) << kept;
  // Stat rows are sent with the equipment index and listed without it: "9|4|0|12.5" becomes
  // "9|0|12.5". The ability row below loses its 4 in the same way.
  EXPECT_TRUE(kept.substr(0, end_of(kept, 1)).ends_with("|9|0|12.5|9|3|0.02")) << kept;
  EXPECT_TRUE(kept.substr(0, end_of(kept, 2)).ends_with("|9|6|0.1|0.5|2|10")) << kept;
  EXPECT_TRUE(server_->violations().empty());
  server_->reset();
  EXPECT_EQ(list(), fixture);
}

TEST_F(devserver_http, a_request_naming_a_scene_gets_that_scenes_answer_where_there_is_one) {
  // Everything but the scene stays the same, so a different answer can only come from the scene.
  // The text is cut at the first "|end", which leaves the leading values.
  const auto set_index_of = [this](const char* in_scene) {
    auto res = post_form("/game1/handler/enemy_get2_req.php", {{"uid", "u1", "", ""}, {"scene", in_scene, "", ""},
                                                              {"set_index", "-1", "", ""}, {"grade", "0", "", ""},
                                                              {"stage", "4", "", ""}, {"db_idx", "7", "", ""}});
    return res ? res->body.substr(0, res->body.find("|end")) : std::string("<no answer>");
  };
  EXPECT_EQ(set_index_of("7"), "0|1|1") << "the arena's defence set";
  EXPECT_EQ(set_index_of("8"), "0|1|0") << "the guild war's one set";
  EXPECT_EQ(set_index_of("-1"), "0|1|1") << "no answer of its own: the request's";
}

// The answers that would hide a path: the map's "-1" arena report changes no
// score (else the arena result opens on every arrival at the map), and the
// player's own region is answered as owned by the player.
TEST_F(devserver_http, a_report_without_opponent_and_the_own_region_get_answers_of_their_own) {
  const auto body = [this](const char* in_path, const httplib::MultipartFormDataItems& in_fields) {
    auto res = post_form(in_path, in_fields);
    return res ? res->body : std::string("<no answer>");
  };
  const auto report = [&](const char* in_enemy) {
    return body("/game1/handler/pvp_basic_end3_req.php",
                {{"uid", "u1", "", ""}, {"enemy_uid", in_enemy, "", ""}, {"result", "1", "", ""}, {"db_idx", "7", "", ""}});
  };
  // Ten characters reach through the score into the next value, enough to tell 1000 from 1025
  // without fixing the rest of the answer.
  EXPECT_EQ(report("-1").substr(0, 10), "0|1000|100") << "no change from the map's resend";
  EXPECT_EQ(report("2000000000000002").substr(0, 10), "0|1025|100") << "a real battle's +25";
  const auto region = [&](const char* in_stage) {
    return body("/game1/handler/guild_stage_each_get2_req.php",
                {{"uid", "u1", "", ""}, {"grade", "1", "", ""}, {"stage", in_stage, "", ""}});
  };
  // The eleven characters include the bar after the owner, so an owner that merely starts with
  // "u1" would not match. The owner is the uid the request sent, while region 4 keeps "-1".
  EXPECT_EQ(region("0").substr(0, 11), "0|1|1|0|u1|") << "the own region, owned";
  EXPECT_EQ(region("4").substr(0, 11), "0|1|1|4|-1|") << "others as before";
}

TEST_F(devserver_http, routes_mail_and_operator_paths) {
  ASSERT_TRUE(post_form("/varo/mail/register_verify.php", {{"email", "a@b.c", "", ""}}));
  // Sent without an Authorization header: the request is still recorded, under the whole path
  // before the script name as its prefix, and it adds the one violation checked below.
  ASSERT_TRUE(client_->Post("/x/varo/op_tool/coupon_type_get_req.php"));
  auto log = server_->requests();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, request_kind::mail);
  EXPECT_EQ(log[1].kind, request_kind::tool);
  EXPECT_EQ(log[1].prefix, "/x/varo/op_tool");
  ASSERT_EQ(server_->violations().size(), 1u);
  EXPECT_EQ(server_->violations()[0].problem, "no operator credential");
  ASSERT_TRUE(client_->Post("/x/varo/op_tool/coupon_type_get_req.php", {{"Authorization", "Bearer t0k"}}, "",
                            "text/plain"));
  EXPECT_EQ(server_->requests().back().authorization, "Bearer t0k");
  // Still the one violation from the first operator request; the one with a credential added none.
  EXPECT_EQ(server_->violations().size(), 1u);
  // A path that fits no route is answered over a working connection, so the result is set and only
  // its status tells the failure.
  auto other = client_->Post("/nowhere");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 404);
}

TEST_F(devserver_http, scripted_answers_come_first_then_fixture_and_unknown_fails) {
  // This script waits for the prefix "/game1", the next one for no prefix in particular. The post
  // to "/game2" therefore passes over the first and uses up the second, the first post to "/game1"
  // gets the 500, and the next one finds no script left and gets the regular answer.
  server_->script("login2_req", {500, "boom", 0, false}, "/game1");
  server_->script("login2_req", {200, "0|7|{uid}", 0, false});
  const httplib::MultipartFormDataItems login = {{"uid", "1000000000000001", "", ""}};
  auto first = post_form("/game2/handler/login2_req.php", login);  // prefix script does not apply
  auto second = post_form("/game1/handler/login2_req.php", login);
  auto third = post_form("/game1/handler/login2_req.php", login);
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(first->body, "0|7|1000000000000001");
  EXPECT_EQ(second->status, 500);
  EXPECT_EQ(third->body, "0|1|1|tester|1|0.0.0|devtoken");
  options raw;
  raw.fixtures_dir = devserver::default_fixtures_dir();
  raw.port = 0;
  // With the check on, no_such_req would be refused as an unknown request. Switched off, the
  // request gets as far as the search for an answer, which ends in "0|-404" under status 200 and
  // leaves no violation.
  raw.check_protocol = false;
  server unchecked(raw);
  ASSERT_TRUE(unchecked.start());
  auto unknown = httplib::Client("127.0.0.1", unchecked.port()).Post("/g/handler/no_such_req.php");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 200);
  EXPECT_EQ(unknown->body, "0|-404");
  EXPECT_TRUE(unchecked.violations().empty());
}

TEST_F(devserver_http, dropped_connection_is_a_transport_error) {
  // The last member makes the server drop the connection, and the body is left unset because none
  // is to arrive.
  server_->script("login2_req", {200, std::nullopt, 0, true});
  auto res = post_form("/g/handler/login2_req.php", {{"uid", "1000000000000001", "", ""}});
  // The client may see a failed transport or a broken answer, so the test rules out just one
  // outcome: a 200 whose body starts with '0' as a regular answer does.
  EXPECT_FALSE(res && res->status == 200 && !res->body.empty() && res->body[0] == '0');
  EXPECT_EQ(server_->requests().size(), 1u);
}

TEST_F(devserver_http, control_endpoints_script_state_and_reset) {
  // The state's uid becomes 77 and the next two registrations are scripted to fail. So a and b get
  // 503, c registers the new uid 88, and d finds that 77 already has its account.
  ASSERT_TRUE(client_->Post("/__state?key=uid&value=77"));
  ASSERT_TRUE(client_->Post("/__script?name=account_register_req&status=503&count=2"));
  const httplib::MultipartFormDataItems uid = {{"uid", "88", "", ""}};
  auto a = post_form("/g/handler/account_register_req.php", uid);
  auto b = post_form("/g/handler/account_register_req.php", uid);
  auto c = post_form("/g/handler/account_register_req.php", uid);
  auto d = post_form("/g/handler/account_register_req.php", {{"uid", "77", "", ""}});
  ASSERT_TRUE(a && b && c && d);
  EXPECT_EQ(a->status, 503);
  EXPECT_EQ(b->status, 503);
  EXPECT_EQ(c->body, "0|1|88");
  EXPECT_EQ(d->body, "0|0|");  // the state's uid has its account
  ASSERT_TRUE(client_->Post("/__reset"));
  EXPECT_TRUE(server_->requests().empty());
  // The default uid is back, which shows that the reset also undid the 77 set at the start.
  EXPECT_EQ(server_->state("uid"), "1000000000000001");
}

TEST_F(devserver_http, a_request_breaking_the_protocol_is_refused_and_recorded) {
  // Scripted before the bad request is sent, so that the end of the test can show the script is
  // still waiting.
  server_->script("register4_req", {200, "0|1|1|1|tok", 0, false});
  auto res = post_form("/game1/handler/register4_req.php",
                       {{"uid", "5", "", ""}, {"server_type", "0", "", ""}, {"version", "1.0.0", "", ""}});
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  // A refusal travels under status 200 with its own result number after "0|", so a caller has to
  // read the body to notice it.
  EXPECT_EQ(res->body, "0|" + std::to_string(PROTOCOL_VIOLATION_RESULT));
  ASSERT_EQ(server_->violations().size(), 1u);
  const violation v = server_->violations()[0];
  EXPECT_EQ(v.kind, request_kind::game);
  EXPECT_EQ(v.prefix, "/game1");
  EXPECT_EQ(v.name, "register4_req");
  EXPECT_EQ(v.problem, "field \"server_type\" before \"version\"");
  EXPECT_EQ(server_->requests().size(), 1u);  // still recorded as sent
  auto json = client_->Get("/__violations");
  ASSERT_TRUE(json);
  // The whole body is compared, so the order of the keys and the escaped quotes inside the problem
  // text are fixed as well.
  EXPECT_EQ(json->body, R"([{"kind":"game","prefix":"/game1","name":"register4_req",)"
                        R"("problem":"field \"server_type\" before \"version\""}])");
  // The refused request used no script; the next good one gets it.
  auto good = post_form("/game1/handler/register4_req.php",
                        {{"uid", "5", "", ""}, {"version", "1.0.0", "", ""}, {"server_type", "0", "", ""}});
  ASSERT_TRUE(good);
  EXPECT_EQ(good->body, "0|1|1|1|tok");
  ASSERT_TRUE(client_->Post("/__reset"));
  EXPECT_TRUE(server_->violations().empty());
}

TEST_F(devserver_http, a_second_server_cannot_bind_a_port_in_use) {
  options same;
  same.fixtures_dir = devserver::default_fixtures_dir();
  // The number the system chose for the first server, which can be read only while that server has
  // been started.
  same.port = server_->port();
  server second(same);
  EXPECT_FALSE(second.start());
  // The first one still gets every request.
  ASSERT_TRUE(client_->Post("/varo/ip_get_req.php"));
  // Exactly one request in the first server's record shows that the failed start of the second
  // took nothing over.
  EXPECT_EQ(server_->requests().size(), 1u);
  // Once it stops, the port can be bound again at once.
  server_->stop();
  server third(same);
  EXPECT_TRUE(third.start());
}

// The version the account server publishes and the one an account recorded
// are staged apart; an account's version follows what the client reports.
TEST_F(devserver_http, published_and_recorded_versions_are_separate_states) {
  const std::string uid = server_->state("uid");
  auto login = [&](const std::string& in_uid) {
    auto res = post_form("/g/handler/login2_req.php", {{"uid", in_uid, "", ""}});
    return res ? res->body : std::string("no answer");
  };
  // The two versions differ on purpose of the check: 1.4.0 may show up only in the published
  // answer and 1.2.0 only in the login, so a mix-up would fail one of them.
  server_->set_state("client_version", "1.4.0");
  server_->set_state("recorded_version", "1.2.0");
  auto published = client_->Post("/varo/version_play_store_req.php");
  ASSERT_TRUE(published);
  EXPECT_EQ(published->body, "0|1.4.0");
  EXPECT_EQ(login(uid), "0|1|1|tester|1|1.2.0|devtoken");
  ASSERT_TRUE(post_form("/g/handler/version_set_req.php", {{"uid", uid, "", ""}, {"version", "1.3.0", "", ""}}));
  EXPECT_EQ(login(uid), "0|1|1|tester|1|1.3.0|devtoken");
  // A new account records the version its registration sends.
  ASSERT_TRUE(post_form("/g/handler/account_register_req.php", {{"uid", "7", "", ""}}));
  // The account must exist by now, hence the registration of uid 7 just before. The login below
  // then shows this version, with "-1" where the state's account has "tester".
  ASSERT_TRUE(post_form("/g/handler/register4_req.php",
                        {{"uid", "7", "", ""}, {"version", "1.1.0", "", ""}, {"server_type", "0", "", ""}}));
  EXPECT_EQ(login("7"), "0|1|1|-1|1|1.1.0|devtoken");
  EXPECT_TRUE(server_->violations().empty());
}

// The linked e-mail account a login asks for: the state's, or one an e-mail link (type 0) made.
TEST_F(devserver_http, the_linked_e_mail_is_the_states_or_the_one_an_e_mail_link_made) {
  const std::string uid = server_->state("uid");
  auto linked = [&](const std::string& in_uid) {
    auto res = post_form("/g/handler/platform_common_id_get_req.php", {{"uid", in_uid, "", ""}});
    return res ? res->body : std::string("no answer");
  };
  auto link = [&](const char* in_type, const char* in_id) {
    auto res = post_form("/g/handler/platform_add_req.php",
                         {{"type", in_type, "", ""}, {"platform_id", in_id, "", ""}, {"uid", uid, "", ""}});
    return res ? res->body : std::string("no answer");
  };
  EXPECT_EQ(linked(uid), "0|-1");
  // The link itself succeeds and returns its id, but with type 1 it must leave the e-mail lookup
  // at "-1". The same call with type 0 changes it.
  EXPECT_EQ(link("1", "G-PLAYER-7"), "0|1|G-PLAYER-7");
  EXPECT_EQ(linked(uid), "0|-1") << "a platform account is no e-mail";
  EXPECT_EQ(link("0", "mail@example.com"), "0|1|mail@example.com");
  EXPECT_EQ(linked(uid), "0|mail@example.com");
  server_->set_state("email", "player@example.com");
  // The e-mail in the state wins over the linked one, which is still there from the type 0 link.
  EXPECT_EQ(linked(uid), "0|player@example.com");
  // Another uid gets "-1" even while the state has an e-mail, so the address belongs to the
  // state's account alone.
  EXPECT_EQ(linked("42"), "0|-1");
  EXPECT_TRUE(server_->violations().empty());
}

TEST_F(devserver_http, an_unknown_uid_is_unknown_unless_accounts_are_lenient) {
  auto login = [&](const std::string& in_uid) {
    auto res = post_form("/g/handler/login2_req.php", {{"uid", in_uid, "", ""}});
    return res ? res->body : std::string("no answer");
  };
  // The second value is 0 instead of 1 and the rest are filled with "-1", so the answer keeps its
  // seven values. Once lenient, the same uid is answered with the state's account.
  EXPECT_EQ(login("42"), "0|0|-1|-1|-1|-1|-1");
  server_->set_state("lenient_accounts", "1");
  EXPECT_EQ(login("42"), "0|1|1|tester|1|0.0.0|devtoken");
  ASSERT_TRUE(client_->Post("/__reset"));  // a reset is strict again
  EXPECT_EQ(login("43"), "0|0|-1|-1|-1|-1|-1");
}

}  // namespace
}  // namespace devserver

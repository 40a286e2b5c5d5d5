// Every request the session sends at start-up and for sign-in, login and
// nickname, posted to the devserver: its name and its form fields in their
// order, and the refusals that send nothing at all.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "devserver/devserver.h"
#include "support/loopback_devserver.h"
#include "support/loopback_transport.h"
#include "engine/app.h"
#include "frame/conf.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "network/http_connect.h"
#include "network/ip_info_mgr.h"
#include "network/network_settings.h"
#include "network/session.h"
#include "network/session_links.h"
#include "network/util_login.h"

namespace {

using ns_network::session;
using fields = std::vector<std::pair<std::string, std::string>>;

// Has 16 digits like a made-up uid, so the tests compare it exactly wherever the stored uid is
// expected.
constexpr const char* UID = "1000000000000001";
// Stands for a uid the client made up: 16 decimal digits.
constexpr const char* ANY_NEW_UID = "<16 digits>";

// Runs a local session object against a devserver over the loopback transport. The links, the
// network settings and the game info are process-wide, so whatever SetUp() changes there has to be
// undone in TearDown() or it leaks into the next test.
class session_requests : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = test_support::start_loopback_devserver(test_support::PROTOCOL_MODE);
    ASSERT_TRUE(server_);
    // The account requests take their own base address, so it is pointed at the devserver before
    // anything can be sent; 1 means the address was accepted.
    ASSERT_EQ(lib_network::network_settings::instance().set_account_base(server_->base_url() + "/varo"), 1);
    net_ = test_support::open_game_transport(ips_, *server_, app_);
    session_.init();
    // The session gets a bare pointer while net_ keeps ownership, which is why TearDown() detaches
    // it before destroying the transport.
    session_.set_transport(net_.get());
    session_.set_db_index(7);
    ns_network::session_links& links = ns_network::session_links::instance();
    links.uid = [] { return game_info_mgr::instance().uid(); };
    // Reads the member at each call, so a test can change the language halfway through. It also
    // captures the fixture, so the link must not survive it.
    links.lang_type = [this] { return lang_type_; };
    game_info_mgr& info = game_info_mgr::instance();
    info.reset_user_info();
    // Set after the reset, which would otherwise take the uid away again.
    info.set_uid(UID);
  }
  void TearDown() override {
    // Checked while the server is still running, before the pieces it talks to are taken down.
    test_support::expect_no_violations(*server_);
    ns_network::session_links& links = ns_network::session_links::instance();
    links.uid = nullptr;
    links.lang_type = nullptr;
    game_info_mgr::instance().reset_user_info();
    session_.set_transport(nullptr);
    net_.reset();
    lib_network::network_settings::instance().reset();
    server_->stop();
  }

  // Frames until the queue is empty and nothing is in flight.
  void drain() {
    // Both conditions are needed: a request may have left the queue while its answer is still on
    // the way. The limit of 400 rounds, 20 seconds of app time at 0.05 each, keeps a stuck request
    // from hanging the test; drain() then returns without reporting it, and the checks that follow
    // must notice.
    for (int i = 0; i < 400 && (net_->item_count() > 0 || net_->client().active_count() > 0); ++i) {
      net_->client().wait(20);
      app_.step(0.05f);
    }
  }
  // A vector of pairs keeps the order and any repeated name, which a map would lose.
  static fields fields_of(const devserver::recorded_request& in_request) {
    fields out;
    for (const auto& f : in_request.fields) out.emplace_back(f.name, f.value);
    return out;
  }

  // Members are destroyed in reverse order, so the session goes before the transport, and the
  // transport before the address list, the server and the app it was opened with.
  engine::app app_;
  std::unique_ptr<devserver::server> server_;
  lib_network::ip_info_mgr ips_;
  std::unique_ptr<lib_network::http_connect> net_;
  session session_;
  int lang_type_ = 1;
};

TEST_F(session_requests, each_request_posts_its_fields_in_order) {
  struct request_case {
    const char* request;
    std::function<int(session&)> call;
    fields expected;
  };
  // Taken from the running configuration, as is the name of the address request below, so the test
  // holds for whichever server type is set.
  const std::string server_type = std::to_string(static_cast<int>(game_mgr::instance().server_type()));
  const char* ip_name = game_mgr::instance().server_type() == game_enum::US ? "ip_us_get_req" : "ip_get_req";
  const std::vector<request_case> cases = {
      {ip_name, [](session& s) { return s.ip_get(); }, {}},
      {"version_play_store_req", [](session& s) { return s.version_get(); }, {}},
      {"maintenance_get_req", [](session& s) { return s.maintenance_get(); }, {{"lang_type", "1"}}},
      {"exception_info_get_req", [](session& s) { return s.check_exception(); },
       {{"uid", UID}, {"lang_type", "1"}, {"db_idx", "7"}}},
      {"service_terms_get_req", [](session& s) { return s.service_terms_version_get(); }, {{"uid", UID}}},
      {"service_terms_set_req", [](session& s) { return s.service_terms_version_set(); }, {{"uid", UID}}},
      {"login2_req", [](session& s) { return s.login(); }, {{"uid", UID}}},
      {"version_set_req", [](session& s) { return s.get_util_login()->version_set("1.2.3"); },
       {{"uid", UID}, {"version", "1.2.3"}}},
      {"account_register_req", [](session& s) { return s.account_register(); }, {{"uid", ANY_NEW_UID}}},
      {"register4_req", [](session& s) { return s.register_user(); },
       {{"uid", UID}, {"version", conf::CLIENT_VERSION()}, {"server_type", server_type}}},
      {"account_reset2_req", [](session& s) { return s.account_reset(); },
       {{"uid", UID}, {"uid_new", ANY_NEW_UID}, {"db_idx", "7"}}},
      {"uid_get_req", [](session& s) { return s.uid_get("G-1", "ad-1"); }, {{"type", "1"}, {"platform_id", "G-1"}}},
      {"platform_add_req", [](session& s) { return s.platform_add(0, "mail@example.com"); },
       {{"type", "0"}, {"platform_id", "mail@example.com"}, {"uid", UID}}},
      // A guest has no saved platform id: "none" stands for it.
      {"platform_update_req", [](session& s) { return s.platform_update("G-2"); },
       {{"type", "1"}, {"platform_id", "none"}, {"new_platform_id", "G-2"}}},
      {"platform_common_id_get_req", [](session& s) { return s.platform_common_id_get(); }, {{"uid", UID}}},
      {"user_idfa_set_req", [](session& s) { return s.advertising_id_set("ad-9"); }, {{"uid", UID}, {"idfa", "ad-9"}}},
      {"nickname_exist_req", [](session& s) { return s.nickname_exist("Aria"); }, {{"nickname", "Aria"}}},
      {"nickname_set_req", [](session& s) { return s.nickname_set("Aria"); }, {{"uid", UID}, {"nickname", "Aria"}}},
      {"nickname_change_req", [](session& s) { return s.nickname_change("Aria", 0, 1, 500); },
       {{"uid", UID},
        {"nickname", "Aria"},
        {"goods_type", "0"},
        {"goods_index", "1"},
        {"goods_value", "500"},
        {"db_idx", "7"}}},
      {"debug_log_req", [](session& s) { return s.debug_log("onLoginAns obj_list", true); },
       {{"uid", UID}, {"str", "onLoginAns obj_list"}, {"db_idx", "7"}}},
  };
  // regex_match() has to cover the whole value, so 15 or 17 digits fail as well as letters.
  const std::regex new_uid("[0-9]{16}");
  for (const request_case& c : cases) {
    server_->reset();
    session_.reset();  // an answer's error path must not block the next case
    // Set again after the reset, together with the uid, so that the expected "7" and UID do not
    // depend on what the previous case or the reset left behind.
    session_.set_db_index(7);
    game_info_mgr::instance().set_uid(UID);
    devserver::scripted_answer harmless;  // one field: every handler takes its short-answer path
    harmless.body = "0";
    server_->script(c.request, harmless);
    // 1 says only that the session took the request; whether it was posted, and with what, is
    // checked after drain().
    ASSERT_EQ(c.call(session_), 1) << c.request;
    drain();
    // Looked up by name because an answer may set off other requests. The first match is the one
    // this call posted.
    const auto sent = server_->requests_named(c.request);
    ASSERT_FALSE(sent.empty()) << c.request;
    fields got = fields_of(sent[0]);
    // Has to stop the test on a mismatch: the loop below indexes the expected fields by the
    // position in the received ones.
    ASSERT_EQ(got.size(), c.expected.size()) << c.request << ": " << ::testing::PrintToString(got);
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].first, c.expected[i].first) << c.request;
      // For account_reset2_req this compares "uid" with UID exactly, checks "uid_new" by its shape
      // alone, and compares "db_idx" with "7".
      if (c.expected[i].second == ANY_NEW_UID) EXPECT_TRUE(std::regex_match(got[i].second, new_uid)) << got[i].second;
      else EXPECT_EQ(got[i].second, c.expected[i].second) << c.request << " " << got[i].first;
    }
  }
}

TEST_F(session_requests, refused_requests_send_nothing) {
  struct refusal {
    const char* what;
    std::function<int(session&)> call;
  };
  // These run with a uid and a language set, so the argument named in each row is the one thing
  // left to refuse.
  const std::vector<refusal> with_uid = {
      {"empty nickname check", [](session& s) { return s.nickname_exist(""); }},
      {"empty nickname", [](session& s) { return s.nickname_set(""); }},
      {"change, empty nickname", [](session& s) { return s.nickname_change("", 0, 1, 500); }},
      {"change, goods type -1", [](session& s) { return s.nickname_change("Aria", -1, 1, 500); }},
      {"change, goods index -1", [](session& s) { return s.nickname_change("Aria", 0, -1, 500); }},
      {"change, value 0", [](session& s) { return s.nickname_change("Aria", 0, 1, 0); }},
      {"uid of an empty platform id", [](session& s) { return s.uid_get("", "ad"); }},
      {"link of an empty id", [](session& s) { return s.platform_add(1, ""); }},
      {"link of a negative type", [](session& s) { return s.platform_add(-1, "G-1"); }},
      {"move to an empty id", [](session& s) { return s.platform_update(""); }},
      {"empty advertising id", [](session& s) { return s.advertising_id_set(""); }},
      {"empty debug text", [](session& s) { return s.debug_log("", true); }},
  };
  for (const refusal& r : with_uid) EXPECT_EQ(r.call(session_), 0) << r.what;

  // The link reads this member at call time, so the next two calls already see -1. Both requests
  // carry a lang_type field.
  lang_type_ = -1;  // no language chosen yet
  EXPECT_EQ(session_.maintenance_get(), 0);
  EXPECT_EQ(session_.check_exception(), 0);

  // The arguments below are acceptable by themselves; the empty uid is what has to stop these four
  // requests.
  game_info_mgr::instance().set_uid("");
  EXPECT_EQ(session_.platform_add(1, "G-1"), 0);
  EXPECT_EQ(session_.advertising_id_set("ad-9"), 0);
  EXPECT_EQ(session_.service_terms_version_set(), 0);
  EXPECT_EQ(session_.debug_log("tag", true), 0);
  // Gives a wrongly queued request the chance to reach the server. Without it the check below
  // could pass with one still waiting.
  drain();
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(server_->requests().empty()) << server_->requests().front().name;
}

// The platform account belongs to another game account: the device asks for
// that account's nickname, so the player can switch to it.
TEST_F(session_requests, a_platform_account_of_another_uid_asks_for_that_accounts_nickname) {
  devserver::scripted_answer other;
  // Two fields separated by "|": the 0, then a uid that differs from the stored one. That
  // difference is what leads to the nickname question.
  other.body = "0|2000000000000002";
  server_->script("uid_get_req", other);
  // An empty advertising id does not stop this request, while an empty platform id does.
  ASSERT_EQ(session_.uid_get("G-1", ""), 1);
  // Covers both requests: the second is queued by the answer to the first, and the loop goes on
  // while anything is queued or in flight.
  drain();
  const auto asked = server_->requests_named("nickname_get_req");
  // Stops the test before asked[0] is read from an empty list.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(fields_of(asked[0]), (fields{{"uid", "2000000000000002"}}));
  EXPECT_EQ(game_info_mgr::instance().uid(), UID);  // nothing switched yet
}

}  // namespace

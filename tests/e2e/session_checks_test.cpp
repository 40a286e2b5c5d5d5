// The session's start-up checks, exception check and failure popups against
// the devserver on loopback: every answer case of the server-list, version
// and maintenance checks, the forms the server received, the disconnect
// popup after three failed tries and its resend, the relogin path.
#include <any>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "network/session_popups.h"
#include "network/util_server.h"
#include "session_fixture.h"

namespace {

using session_e2e::index;
using field = devserver::form_field;
using exception_type = logic::enums::SERVER_EXCEPTION_TYPE;

std::string lang_mgr_text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

class session_checks : public session_e2e::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    lang_mgr::instance().init(false);
    make_popup_services();
    on_ip_ = net().event_ip_get_succ.connect([this] { ++ip_events_; });
    on_version_ = net().event_version_get_succ.connect([this] { ++version_events_; });
    on_maintenance_ = net().event_maintenance_check_succ.connect([this] { ++maintenance_events_; });
  }

  int ip_events_ = 0;
  int version_events_ = 0;
  int maintenance_events_ = 0;
  subscription on_ip_, on_version_, on_maintenance_;
};

// --- server lists ----------------------------------------------------------------

TEST_F(session_checks, server_list_fills_the_rotation_and_raises_the_event) {
  ASSERT_EQ(net().ip_get(), 1);
  ASSERT_TRUE(run_until([&] { return ip_events_ == 1; }));
  const auto got = server_->requests_named(ip_name());
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].kind, devserver::request_kind::account);
  EXPECT_TRUE(got[0].fields.empty());
  EXPECT_TRUE(ips_.is_exist_ip(lib_network::ip_info_mgr::MAIN, server_->base_url() + "/game1"));
  EXPECT_TRUE(ips_.is_exist_ip(lib_network::ip_info_mgr::SUB, server_->base_url() + "/sub1"));
  EXPECT_EQ(ips_.pay_ip(), server_->base_url() + "/pay");
}

struct ip_case {
  const char* body;
  const char* reason;
};

void PrintTo(const ip_case& c, std::ostream* os) { *os << "\"" << c.body << "\""; }

class server_list_failure : public session_checks, public ::testing::WithParamInterface<ip_case> {};

TEST_P(server_list_failure, shows_the_disconnect_popup_with_its_reason) {
  answer(ip_name(), GetParam().body);
  ASSERT_EQ(net().ip_get(), 1);
  ASSERT_TRUE(run_until([] { return is_show(index::DISCONNECT); }));
  // The reason in brackets inside the line of what failed, never alone
  // (the words themselves are checked where the language table is loaded).
  const std::string debug = text_of(index::DISCONNECT, "txt_debug");
  EXPECT_NE(debug, GetParam().reason);
  EXPECT_NE(debug.find("[" + std::string(GetParam().reason) + "]"), std::string::npos) << debug;
  EXPECT_EQ(ip_events_, 0);
  EXPECT_FALSE(net_->is_error());  // a disconnect leaves the transport usable
}

INSTANTIATE_TEST_SUITE_P(answers, server_list_failure,
                         ::testing::Values(ip_case{"", "onServerIpGet. null"}, ip_case{"0", "onServerIpGet. count"},
                                           ip_case{"0|0|http://127.0.0.1:1/a|end|end|end", "onServerIpGet. result"},
                                           ip_case{"0|1|end|end|end", "ip_error"},
                                           ip_case{"0|1|ftp://x/a|end|end|end", "ip_error"}));

// --- version ----------------------------------------------------------------------

struct version_case {
  const char* body;
  const char* client;
  int events;
  bool minor_flag;
  index popup;  // NONE: none shown
};

void PrintTo(const version_case& c, std::ostream* os) { *os << "server \"" << c.body << "\" client " << c.client; }

class version_check : public session_checks, public ::testing::WithParamInterface<version_case> {};

TEST_P(version_check, answers_by_the_version_comparison) {
  const version_case& c = GetParam();
  services_->set_version(c.client);
  info_.need_show_update_minor_popup = true;  // the check clears it first
  answer("version_play_store_req", c.body);
  ASSERT_EQ(net().version_get(), 1);
  ASSERT_TRUE(run_until([&] { return version_events_ > 0 || is_show(index::UPDATE_MAJOR) || is_show(index::RELOGIN); }));
  settle();

  EXPECT_EQ(version_events_, c.events);
  EXPECT_EQ(info_.need_show_update_minor_popup, c.minor_flag);
  for (index shown : {index::UPDATE_MAJOR, index::RELOGIN}) EXPECT_EQ(is_show(shown), shown == c.popup);
  // Both stops leave the transport refusing queued sends.
  EXPECT_EQ(net_->is_error(), c.popup != index::NONE);
  const auto got = server_->requests_named("version_play_store_req");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].kind, devserver::request_kind::account);
  EXPECT_TRUE(got[0].fields.empty());
}

INSTANTIATE_TEST_SUITE_P(
    versions, version_check,
    ::testing::Values(version_case{"0|1.4.2", "1.4.1", 1, true, index::NONE},  // patch behind: on, flagged
                      version_case{"0|1.5.0", "1.4.9", 0, false, index::UPDATE_MAJOR},
                      version_case{"0|2.0.0", "1.9.9", 0, false, index::UPDATE_MAJOR},
                      version_case{"0|2.0.0", "10.0.0", 1, false, index::NONE},  // numbers, not texts
                      version_case{"0|1.4.2", "2.0.0", 1, false, index::NONE},
                      version_case{"0|1.4.1", "1.4.1", 1, false, index::NONE},
                      version_case{"0|1.2", "1.4.1", 0, false, index::RELOGIN},  // invalid
                      // An empty field 1 (the trim takes one trailing "|"): invalid too.
                      version_case{"0||", "1.4.1", 0, false, index::RELOGIN}));

TEST_F(session_checks, invalid_version_takes_the_relogin_path_with_its_reason) {
  answer("version_play_store_req", "0|1.2");
  ASSERT_EQ(net().version_get(), 1);
  ASSERT_TRUE(run_until([] { return is_show(index::RELOGIN); }));
  EXPECT_TRUE(net().need_relogin());
  EXPECT_EQ(text_of(index::RELOGIN, "txt_desc"), lang_mgr_text("ERROR_RELOGIN") + "\n(version get. invalid)");
  // The reason also went out as a direct debug log, in the error state.
  ASSERT_TRUE(run_until([&] { return count_of("debug_log_req") == 1; }));
  EXPECT_EQ(fields_of("debug_log_req"),
            (std::vector<field>{{"uid", info_.uid}, {"str", "version get. invalid"}, {"db_idx", "-1"}}));
  EXPECT_EQ(net().maintenance_get(), 0);  // queued sends are refused until the next reset
}

TEST_F(session_checks, short_version_answer_is_a_server_error) {
  answer("version_play_store_req", "0");
  ASSERT_EQ(net().version_get(), 1);
  ASSERT_TRUE(run_until([] { return is_show(index::RELOGIN); }));
  EXPECT_NE(text_of(index::RELOGIN, "txt_desc").find("(version get. obj_list size)"), std::string::npos);
  EXPECT_EQ(version_events_, 0);
}

// --- maintenance ------------------------------------------------------------------

struct maintenance_case {
  const char* body;
  int events;
  const char* notice;  // the stored planned-maintenance text afterwards
  index popup;
};

void PrintTo(const maintenance_case& c, std::ostream* os) { *os << "\"" << c.body << "\""; }

class maintenance_check : public session_checks, public ::testing::WithParamInterface<maintenance_case> {};

TEST_P(maintenance_check, answers_by_the_first_maintenance_row) {
  const maintenance_case& c = GetParam();
  answer("maintenance_get_req", c.body);
  ASSERT_EQ(net().maintenance_get(), 1);
  ASSERT_TRUE(run_until([&] { return count_of("maintenance_get_req") == 1 && net_->item_count() == 0; }));
  settle();

  EXPECT_EQ(maintenance_events_, c.events);
  EXPECT_EQ(info_.maintenance_reserve_str, c.notice);
  for (index shown : {index::SERVER_EXCEPTION, index::RELOGIN}) EXPECT_EQ(is_show(shown), shown == c.popup);
  EXPECT_EQ(fields_of("maintenance_get_req"), (std::vector<field>{{"lang_type", "0"}}));
}

INSTANTIATE_TEST_SUITE_P(
    rows, maintenance_check,
    ::testing::Values(maintenance_case{"0|1|2|Back at 10:00|end", 1, "Back at 10:00", index::NONE},
                      maintenance_case{"0|1|0|anything|end", 1, "", index::NONE},
                      maintenance_case{"0|1|7|x|2|later|end", 1, "", index::NONE},  // the first row decides
                      maintenance_case{"0|1|1|Down until 10:00|end", 0, "unset", index::SERVER_EXCEPTION},
                      maintenance_case{"0|1|end", 0, "unset", index::RELOGIN},  // no rows: not a silent wait
                      maintenance_case{"0|0|end", 0, "unset", index::RELOGIN}));

TEST_F(session_checks, maintenance_now_shows_the_server_text_and_stops_the_transport) {
  answer("maintenance_get_req", "0|1|1|Down until 10:00|end");
  ASSERT_EQ(net().maintenance_get(), 1);
  ASSERT_TRUE(run_until([] { return is_show(index::SERVER_EXCEPTION); }));
  EXPECT_EQ(text_of(index::SERVER_EXCEPTION, "txt_desc"), "Down until 10:00");
  EXPECT_TRUE(net_->is_error());
  EXPECT_FALSE(net().need_relogin());  // an exception is not the relogin path
  settle();
  EXPECT_EQ(count_of("debug_log_req"), 0u);  // maintenance sends no debug log
}

TEST_F(session_checks, maintenance_check_sends_nothing_before_a_language_is_chosen) {
  info_.lang_type = -1;
  EXPECT_EQ(net().maintenance_get(), 0);
  EXPECT_EQ(net().check_exception(), 0);
  settle(5);
  EXPECT_EQ(server_->requests().size(), 0u);
}

// --- service terms ----------------------------------------------------------------

struct terms_case {
  const char* body;
  int events;
  bool popup;  // the terms popup asks again
  bool relogin;
};

void PrintTo(const terms_case& c, std::ostream* os) { *os << "\"" << c.body << "\""; }

class terms_check : public session_checks, public ::testing::WithParamInterface<terms_case> {};

TEST_P(terms_check, goes_on_when_the_accepted_terms_are_current) {
  int events = 0;
  subscription on_terms = net().event_service_terms_succ.connect([&] { ++events; });
  answer("service_terms_get_req", GetParam().body);
  ASSERT_EQ(net().service_terms_version_get(), 1);
  ASSERT_TRUE(run_until([&] { return count_of("service_terms_get_req") == 1 && net_->item_count() == 0; }));
  settle();
  EXPECT_EQ(events, GetParam().events);
  EXPECT_EQ(is_show(index::SERVICE_TERMS), GetParam().popup);
  EXPECT_EQ(is_show(index::RELOGIN), GetParam().relogin);
  EXPECT_EQ(fields_of("service_terms_get_req"), (std::vector<field>{{"uid", info_.uid}}));
}

INSTANTIATE_TEST_SUITE_P(answers, terms_check,
                         ::testing::Values(terms_case{"0|3|3", 1, false, false}, terms_case{"0|3|4", 1, false, false},
                                           terms_case{"0|3|2", 0, true, false},
                                           // a version that cannot be read is no consent
                                           terms_case{"0|3|x", 0, true, false}, terms_case{"0|v3|3", 0, true, false},
                                           terms_case{"0|3| |", 0, true, false}, terms_case{"0|3", 0, false, true}));

TEST_F(session_checks, terms_acceptance_is_recorded_only_for_a_player_with_a_uid) {
  ASSERT_EQ(net().service_terms_version_set(), 1);
  ASSERT_TRUE(run_until([&] { return count_of("service_terms_set_req") == 1; }));
  EXPECT_EQ(fields_of("service_terms_set_req"), (std::vector<field>{{"uid", info_.uid}}));

  info_.uid.clear();
  EXPECT_EQ(net().service_terms_version_set(), 0);
  net().service_terms_version_get();  // a new player gets the popup, no request
  settle();
  EXPECT_EQ(count_of("service_terms_set_req"), 1u);
  EXPECT_EQ(count_of("service_terms_get_req"), 0u);
}

// --- exception check --------------------------------------------------------------

struct exception_case {
  const char* body;
  int kind;  // the exception popup's kind; NONE: none shown
};

void PrintTo(const exception_case& c, std::ostream* os) { *os << "\"" << c.body << "\""; }

class exception_check : public session_checks, public ::testing::WithParamInterface<exception_case> {};

TEST_P(exception_check, reads_maintenance_then_ban_then_login_count) {
  const exception_case& c = GetParam();
  net().set_db_index(7);
  net().set_login_count(5);
  answer("exception_info_get_req", c.body);
  ASSERT_EQ(net().check_exception(), 1);
  ASSERT_TRUE(run_until([&] { return count_of("exception_info_get_req") == 1 && net_->item_count() == 0; }));
  settle();

  EXPECT_EQ(fields_of("exception_info_get_req"),
            (std::vector<field>{{"uid", info_.uid}, {"lang_type", "0"}, {"db_idx", "7"}}));
  const bool shown = c.kind != exception_type::NONE;
  EXPECT_EQ(is_show(index::SERVER_EXCEPTION), shown);
  EXPECT_EQ(net_->is_error(), shown);
  if (shown) {
    EXPECT_EQ(text_of(index::SERVER_EXCEPTION, "txt_title"),
              lang_mgr_text(ns_network::server_exception_popup::title_key(c.kind)));
  }
  // Ban and duplicate login report themselves; maintenance does not.
  const bool logged = c.kind == exception_type::BAN || c.kind == exception_type::DUPLICATE;
  ASSERT_EQ(count_of("debug_log_req"), logged ? 1u : 0u);
  if (logged) {
    EXPECT_EQ(fields_of("debug_log_req")[1].value,
              c.kind == exception_type::BAN ? "exception. BAN" : "exception. DUPLICATE");
  }
}

INSTANTIATE_TEST_SUITE_P(
    answers, exception_check,
    ::testing::Values(exception_case{"0|1|0||end|0|end|5|end", exception_type::NONE},
                      exception_case{"0|1|1|down|end|1|end|9|end", exception_type::MAINTENANCE},  // stops first
                      exception_case{"0|1|0||end|1|end|5|end", exception_type::BAN},
                      exception_case{"0|1|0||end|0|end|6|end", exception_type::DUPLICATE},
                      exception_case{"0|1|end|1|end|6|end", exception_type::NONE}));  // no maintenance rows: stop

TEST_F(session_checks, refused_exception_answer_is_a_server_error) {
  answer("exception_info_get_req", "0|0");
  ASSERT_EQ(net().check_exception(), 1);
  ASSERT_TRUE(run_until([] { return is_show(index::RELOGIN); }));
  EXPECT_NE(text_of(index::RELOGIN, "txt_desc").find("(onExceptionInfoGetAns)"), std::string::npos);
}

// --- disconnect and resend ---------------------------------------------------------

TEST_F(session_checks, three_failed_tries_show_the_disconnect_popup_and_resend_posts_three_more) {
  fail(ip_name(), 6);
  ASSERT_EQ(net().ip_get(), 1);
  ASSERT_TRUE(run_until([] { return is_show(index::DISCONNECT); }, 400));
  EXPECT_EQ(count_of(ip_name()), 3u);
  EXPECT_EQ(text_of(index::DISCONNECT, "txt_debug"),
            "What failed: signing in to the game server. [" + ip_name() + "]");
  settle();  // the show fade ends and lifts the click guard

  ASSERT_TRUE(tap(index::DISCONNECT, "btn_reconnect"));
  settle();
  EXPECT_FALSE(is_show(index::DISCONNECT));
  ASSERT_TRUE(run_until([] { return is_show(index::DISCONNECT); }, 400));
  EXPECT_EQ(count_of(ip_name()), 6u);
  EXPECT_EQ(ip_events_, 0);
}

// The fixture's one game address fails three times: no address is left.
class session_outage : public session_checks {
 protected:
  void lose_every_address() {
    fail("maintenance_get_req", 3);
    ASSERT_EQ(net().maintenance_get(), 1);
    ASSERT_TRUE(run_until([] { return is_show(index::DISCONNECT); }, 400));
    settle();
  }
};

// The failed request waits for the player's resend: another send meanwhile is
// refused without a relogin, and the resend's answer lets the next one go out.
TEST_F(session_outage, a_send_while_the_failed_request_waits_is_refused_quietly_and_the_resend_goes_on) {
  lose_every_address();
  EXPECT_EQ(net().check_exception(), 0);
  settle();
  EXPECT_FALSE(is_show(index::RELOGIN));
  EXPECT_FALSE(net().need_relogin());
  EXPECT_TRUE(is_show(index::DISCONNECT));
  EXPECT_EQ(net_->item_count(), 1);
  ASSERT_TRUE(tap(index::DISCONNECT, "btn_reconnect"));
  ASSERT_TRUE(run_until([&] { return maintenance_events_ == 1; }));
  ASSERT_EQ(net().check_exception(), 1);
  ASSERT_TRUE(run_until([&] { return count_of("exception_info_get_req") == 1; }));
  EXPECT_FALSE(is_show(index::RELOGIN));
}

TEST_F(session_outage, with_nothing_waiting_a_request_without_an_address_takes_the_relogin_path) {
  for (std::string pattern = ips_.pop_full_ip(); !pattern.empty(); pattern = ips_.pop_full_ip())
    ips_.set_disable_item(pattern);
  EXPECT_EQ(net().check_exception(), 0);
  ASSERT_TRUE(run_until([] { return is_show(index::RELOGIN); }));
  EXPECT_NE(text_of(index::RELOGIN, "txt_desc").find("(exception_info_get_req. refused)"), std::string::npos);
  EXPECT_TRUE(net().need_relogin());

  net().reset();  // the login scene's start after the relogin
  ASSERT_EQ(net().check_exception(), 1);
  ASSERT_TRUE(run_until([&] { return count_of("exception_info_get_req") == 1; }));
}

TEST_F(session_checks, resend_after_a_failed_answer_finds_nothing_to_send) {
  answer(ip_name(), "0|1|end|end|end");
  ASSERT_EQ(net().ip_get(), 1);
  ASSERT_TRUE(run_until([] { return is_show(index::DISCONNECT); }));
  settle();
  ASSERT_TRUE(tap(index::DISCONNECT, "btn_reconnect"));
  settle();
  EXPECT_EQ(count_of(ip_name()), 1u);
  EXPECT_FALSE(is_show(index::DISCONNECT));
}

TEST_F(session_checks, exit_quits_once) {
  answer(ip_name(), "0|1|end|end|end");
  ASSERT_EQ(net().ip_get(), 1);
  ASSERT_TRUE(run_until([] { return is_show(index::DISCONNECT); }));
  settle();
  ASSERT_TRUE(tap(index::DISCONNECT, "btn_exit"));
  tap(index::DISCONNECT, "btn_exit");  // a quick second tap quits no more
  EXPECT_EQ(services_->quit_count(), 1);
}

// --- the buttons of each session popup -----------------------------------------------

struct popup_buttons_case {
  index popup;
  std::vector<std::any> params;
  std::vector<std::string> buttons;
};

void PrintTo(const popup_buttons_case& c, std::ostream* os) { *os << "popup " << static_cast<int>(c.popup); }

class session_popup_buttons : public session_checks, public ::testing::WithParamInterface<popup_buttons_case> {
 protected:
  void show_fresh() {
    ns_popup::popup_mgr::instance().remove_item(GetParam().popup);
    services_->clear_quit();
    auto params = std::make_shared<std::vector<std::any>>(GetParam().params);
    ASSERT_TRUE(ns_popup::popup_mgr::instance().show(GetParam().popup, params));
    settle();
  }
  std::vector<std::string> shown_buttons() const {
    std::vector<std::string> names;
    for (engine::game_object* child : popup_of<ns_popup::popup>(GetParam().popup)->owner()->children())
      if (child->active_in_hierarchy() && child->get_component<engine::button>()) names.push_back(child->name());
    return names;
  }
};

// Every button shown does what it says; no popup carries a button it does not use.
TEST_P(session_popup_buttons, shows_only_its_buttons_and_each_one_acts) {
  show_fresh();
  EXPECT_EQ(shown_buttons(), GetParam().buttons);
  for (const std::string& name : GetParam().buttons) {
    SCOPED_TRACE(name);
    show_fresh();
    const size_t urls = services_->opened_urls().size();
    ASSERT_TRUE(tap(GetParam().popup, name));
    settle();
    if (name == "btn_exit") {
      // The program quits once (an earlier test may have quit it already);
      // the exit locks the popup's buttons, so the contact does nothing after it.
      ASSERT_TRUE(tap(GetParam().popup, "btn_contact"));
      settle();
      EXPECT_EQ(services_->opened_urls().size(), urls);
    } else if (name == "btn_reconnect") {
      EXPECT_FALSE(is_show(GetParam().popup));
    } else {
      EXPECT_EQ(services_->opened_urls().size(), urls + 1);  // the store page or the support mail
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    popups, session_popup_buttons,
    ::testing::Values(
        popup_buttons_case{index::DISCONNECT, {std::string("ip_us_get_req")}, {"btn_reconnect", "btn_exit", "btn_contact"}},
        popup_buttons_case{index::RELOGIN, {std::string("x")}, {"btn_reconnect", "btn_contact"}},
        popup_buttons_case{index::SERVER_EXCEPTION, {1, std::string("down")}, {"btn_exit", "btn_contact"}},
        popup_buttons_case{index::UPDATE, {std::string("9.0.0")}, {"btn_update", "btn_contact"}},
        popup_buttons_case{index::UPDATE_MAJOR, {}, {"btn_update", "btn_contact"}},
        popup_buttons_case{index::UPDATE_MINOR, {}, {"btn_update", "btn_contact"}}));

// The popup says what happened and why the last try failed, above the request's name.
TEST_F(session_checks, disconnect_says_what_happened_and_why) {
  EXPECT_NE(lang_mgr_text("DISCONNECT_NETWORK_DESC"), "DISCONNECT_NETWORK_DESC");  // a text, not its key
  devserver::scripted_answer missing;
  missing.status = 404;
  server_->script(ip_name(), missing, "", 3);
  ASSERT_EQ(net().ip_get(), 1);
  ASSERT_TRUE(run_until([] { return is_show(index::DISCONNECT); }, 400));
  EXPECT_EQ(text_of(index::DISCONNECT, "txt_desc"),
            lang_mgr_text("DISCONNECT_NETWORK_DESC") + "\n(HTTP status 404 (not found: no such address on the server))");
  EXPECT_EQ(text_of(index::DISCONNECT, "txt_debug"),
            "What failed: signing in to the game server. [" + ip_name() + "]");
  EXPECT_EQ(ip_events_, 0);  // a missing server is no server list

  // After an answer that came but was wrong, no stale transfer failure is
  // shown, and the popup says the answer could not be used.
  ns_popup::popup_mgr::instance().remove_item(index::DISCONNECT);
  net_->reset(false);  // the login scene's start: the failed request leaves the queue
  answer(ip_name(), "0|1|end|end|end");
  ASSERT_EQ(net().ip_get(), 1);
  ASSERT_TRUE(run_until([] { return is_show(index::DISCONNECT); }));
  EXPECT_EQ(text_of(index::DISCONNECT, "txt_desc"), lang_mgr_text("DISCONNECT_ANSWER_DESC"));
}

// Between tries, and while a try is out for more than a second, the transport says what it waits for.
TEST_F(session_checks, the_wait_names_the_server_the_request_and_the_failure) {
  fail(ip_name(), 1);
  devserver::scripted_answer slow;
  slow.delay_ms = 1500;
  server_->script(ip_name(), slow, "", 1);
  EXPECT_EQ(net_->wait_text(), "");
  ASSERT_EQ(net().ip_get(), 1);
  const std::string server = server_->base_url().substr(std::string("http://").size());
  std::string text;
  ASSERT_TRUE(run_until([&] { return (text = net_->wait_text()).starts_with("No answer"); }, 600));
  EXPECT_EQ(text, "No answer from " + server + " (HTTP status 500); trying again (try 2 of 3)");
  ASSERT_TRUE(run_until([&] { return (text = net_->wait_text()).starts_with("Waiting"); }, 600));
  EXPECT_EQ(text, "Waiting for the server at " + server + ": " + ip_name() + ", 1 s (try 2 of 3)");
  ASSERT_TRUE(run_until([&] { return ip_events_ == 1; }, 600));
  EXPECT_EQ(net_->wait_text(), "");
}

// --- server error -----------------------------------------------------------------

TEST_F(session_checks, server_error_stops_sends_until_the_next_reset) {
  net().set_db_index(3);
  ASSERT_EQ(net().server_error("stage_clear_ans"), 1);
  EXPECT_TRUE(net().need_relogin());
  EXPECT_FALSE(info_.paused);  // outside a battle the pause is left alone
  EXPECT_EQ(net().maintenance_get(), 0);
  ASSERT_TRUE(run_until([] { return is_show(index::RELOGIN); }));
  ASSERT_TRUE(run_until([&] { return count_of("debug_log_req") == 1; }));
  EXPECT_EQ(fields_of("debug_log_req"),
            (std::vector<field>{{"uid", info_.uid}, {"str", "stage_clear_ans"}, {"db_idx", "3"}}));

  net().reset();
  EXPECT_FALSE(net().need_relogin());
  EXPECT_EQ(net().maintenance_get(), 1);
}

TEST_F(session_checks, no_debug_log_without_a_uid) {
  info_.uid.clear();
  net().server_error("x");
  settle();
  EXPECT_EQ(count_of("debug_log_req"), 0u);
}

}  // namespace

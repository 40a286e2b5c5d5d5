// The e-mail account flows end to end: popups, requests with their exact
// fields, the devserver's answers and what the player sees next. The
// register, password find and e-mail find popups and the account screen are
// reached in the composed client from the lobby's options, through the
// account screen's connect popup; the sign-in calls that open no screen run
// against the session alone. The connect popup's failed logins, the password
// change and the connect and password buttons' refusals are tapped in
// account_manage_join_test.cpp. A logout's next login starts without the
// last account's database index.
#include <string>

#include "network/game_connect_mgr.h"
#include "network/platform_types.h"
#include "network/session.h"
#include "network/pw_popups.h"
#include "network/user_account_popups.h"
#include "ui/popup_mgr.h"
#include "account_join_fixture.h"
#include "user_account_fixture.h"

namespace account_e2e {
namespace {

using ns_popup::popup_mgr;

TEST_F(fixture, login_connects_after_the_question) {
  // Only the login choice opens it, and only a pure PC build shows that choice.
  ASSERT_TRUE(open(index::USER_ACCOUNT_LOGIN));
  EXPECT_EQ(text_of(index::USER_ACCOUNT_LOGIN, "input_email"), "");  // inputs are no text widgets
  auto* login = popup_of<user_account_login_popup>(index::USER_ACCOUNT_LOGIN);
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->str_email(), "pid-device");  // filled from the saved platform id
  type(index::USER_ACCOUNT_LOGIN, "input_email", "mail@example.com");
  type(index::USER_ACCOUNT_LOGIN, "input_pw", "pw1234");
  ASSERT_TRUE(tap(index::USER_ACCOUNT_LOGIN, "toggle_remember"));
  EXPECT_TRUE(login->is_remember());
  devserver::scripted_answer slow;
  slow.body = "0|1|mail-pid";
  slow.delay_ms = 200;
  server_->script("user_account_login_req", slow, "", 1);
  ASSERT_TRUE(tap(index::USER_ACCOUNT_LOGIN, "btn_ok"));
  ASSERT_TRUE(tap(index::USER_ACCOUNT_LOGIN, "btn_ok"));  // in flight: sends nothing
  answer("nickname_get2_req", "0|mail_player|mail-pid");
  ASSERT_TRUE(run_until([&] { return is_show(index::COMMON_CONFIRM_POPUP); }));
  EXPECT_EQ(count_of("user_account_login_req"), 1u);
  EXPECT_EQ(form_of("user_account_login_req"),
            (fields{{"email", "mail@example.com"}, {"pw", "pw1234"}, {"remember", "1"}}));
  EXPECT_EQ(form_of("nickname_get2_req"), (fields{{"platform_id", "mail-pid"}}));
  EXPECT_FALSE(is_show(index::USER_ACCOUNT_LOGIN));
  click_and_settle(index::COMMON_CONFIRM_POPUP, "btn_confirm");
  EXPECT_EQ(platform_updates_, (std::vector<std::string>{"mail-pid"}));
}

// Outside the login scene a link keeps the device's sign-in, except in a pure
// PC build, which signs in with the linked e-mail account itself.
TEST_F(fixture, a_link_made_in_a_pure_pc_build_is_also_its_platform_id) {
  ns_network::user_account_links& links = ns_network::user_account_links::instance();
  game_info_mgr& info = game_info_mgr::instance();
  for (const bool pure_pc : {false, true}) {
    SCOPED_TRACE(pure_pc);
    links.is_pure_pc = [pure_pc] { return pure_pc; };
    info.set_platform_id("pid-device");
    info.set_platform_id_common("");
    answer("platform_add_req", "0|1|mail@example.com");
    ASSERT_EQ(ns_network::session::instance().platform_add(0, "mail@example.com"), 1);
    ASSERT_TRUE(run_until([&info] { return info.platform_id_common() == "mail@example.com"; }, 40));
    EXPECT_EQ(info.platform_id(), pure_pc ? "mail@example.com" : "pid-device");
  }
}

TEST_F(fixture, a_refused_mail_login_asks_for_the_login_choice_which_only_the_pure_pc_build_shows) {
  // The e-mail platform's login signs the saved account in again; the server refuses.
  ns_network::user_account_links& links = ns_network::user_account_links::instance();
  links.is_pure_pc = [] { return true; };
  ns_platform::type_none mail;
  answer("user_account_login_auto_req", "0|0|-1");
  ASSERT_EQ(mail.login(), 1);
  ASSERT_TRUE(run_until([] { return popup_mgr::instance().is_show(index::LOGIN_SELECT); }, 40));
  EXPECT_EQ(form_of("user_account_login_auto_req"), (fields{{"email", "pid-device"}}));
  popup_mgr::instance().hide(index::LOGIN_SELECT, false);
  settle(5);
  // In this build the login choice never shows.
  links.is_pure_pc = [] { return false; };
  answer("user_account_login_auto_req", "0|0|-1");
  ASSERT_EQ(mail.login(), 1);
  settle();
  EXPECT_EQ(count_of("user_account_login_auto_req"), 2u);
  EXPECT_FALSE(is_show(index::LOGIN_SELECT));
  // Without a saved account the choice is asked for at once, and refused the same way.
  game_info_mgr::instance().set_platform_id("");
  ASSERT_EQ(mail.login(), 1);
  settle(5);
  EXPECT_EQ(count_of("user_account_login_auto_req"), 2u);
  EXPECT_FALSE(is_show(index::LOGIN_SELECT));
}

TEST_F(fixture, login_auto_completes_the_sign_in) {
  answer("user_account_login_auto_req", "0|1|mail@example.com");
  ASSERT_EQ(ns_network::session::instance().user_account_login_auto("mail@example.com"), 1);
  settle();
  EXPECT_EQ(form_of("user_account_login_auto_req"), (fields{{"email", "mail@example.com"}}));
  EXPECT_EQ(login_completes_, (std::vector<std::string>{"mail@example.com"}));
  EXPECT_EQ(ns_network::session::instance().user_account_login_auto(""), 0);
  EXPECT_EQ(ns_network::session::instance().user_account_logout("mail@example.com"), 1);
  settle();
  EXPECT_EQ(form_of("user_account_logout_req"), (fields{{"email", "mail@example.com"}}));
}

TEST_F(fixture, passwords_are_never_logged) {
  std::vector<std::string> lines;
  net_->set_log_sink([&](std::string_view in_line) { lines.emplace_back(in_line); });
  fail("user_account_login_req", 1);
  ASSERT_EQ(ns_network::session::instance().user_account_login("mail@example.com", "topsecret-pw", false), 1);
  // A login the server failed may have been applied: it waits for the resend.
  ASSERT_TRUE(run_until([&] { return !lines.empty(); }, 200));
  ASSERT_EQ(net_->resend(), 1);
  ASSERT_TRUE(run_until([&] { return count_of("user_account_login_req") >= 2; }, 200));
  for (const std::string& line : lines) EXPECT_EQ(line.find("topsecret-pw"), std::string::npos) << line;
  // Requests that lack a required value send nothing.
  EXPECT_EQ(ns_network::session::instance().user_account_login("mail@example.com", "", true), 0);
  EXPECT_EQ(ns_network::session::instance().pw_change("", "pw"), 0);
}

}  // namespace
}  // namespace account_e2e

namespace {

using index = ns_popup::popup_enum::index;
using fields = std::vector<devserver::form_field>;

class account_flows : public e2e_support::account_join {
 protected:
  // The connect popup's button, then the popup it opens, taking taps.
  ::testing::AssertionResult open_from_connect(const char* in_button, index in_popup) {
    if (::testing::AssertionResult connect = open_connect(); !connect) return connect;
    if (::testing::AssertionResult tapped = tap(index::CONNECT, in_button); !tapped) return tapped;
    if (!shown_and_settled(in_popup)) return ::testing::AssertionFailure() << "popup " << static_cast<int>(in_popup) << " does not show";
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult fill_register(const char* in_email, const char* in_pw, const char* in_pw_again) {
    for (const auto& [name, text] : {std::pair{"input_email", in_email}, {"input_pw", in_pw}, {"input_pw_again", in_pw_again}})
      if (::testing::AssertionResult typed = type_into(index::USER_ACCOUNT_REGISTER, name, text); !typed) return typed;
    return ::testing::AssertionSuccess();
  }
  void hide_toast() {
    ns_popup::popup_mgr::instance().hide(index::NOTICE, false);
    settle(3);
  }
};

TEST_F(account_flows, register_verify_and_link_flow) {
  ASSERT_TRUE(open_from_connect("btn_register", index::USER_ACCOUNT_REGISTER));
  const size_t start_up_links = count_of("platform_add_req");  // the platform sign-in's own
  ASSERT_TRUE(fill_register("new@example.com", "secret1", "secret1"));
  answer("user_account_register_req", "0|1|new@example.com");
  ASSERT_TRUE(tap_and_settle(index::USER_ACCOUNT_REGISTER, "btn_ok"));

  EXPECT_EQ(fields_of("user_account_register_req"), (fields{{"email", "new@example.com"}, {"pw", "secret1"}}));
  auto mails = server_->requests_named("register_verify");
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].kind, devserver::request_kind::mail);
  EXPECT_EQ(fields_of("register_verify"), (fields{{"email", "new@example.com"}}));
  ASSERT_TRUE(shown_and_settled(index::USER_ACCOUNT_REGISTER_VERIFY));

  // The code comes from the clipboard; the answer links the e-mail to this game account.
  services().set_clipboard_text("C0DE42");
  ASSERT_TRUE(tap_and_settle(index::USER_ACCOUNT_REGISTER_VERIFY, "btn_paste"));
  answer("user_account_register_verify_req", "0|1|new@example.com");
  ASSERT_TRUE(tap_and_settle(index::USER_ACCOUNT_REGISTER_VERIFY, "btn_ok"));
  EXPECT_EQ(fields_of("user_account_register_verify_req"),
            (fields{{"email", "new@example.com"}, {"verify_code", "C0DE42"}}));
  ASSERT_EQ(count_of("platform_add_req"), start_up_links + 1);
  EXPECT_EQ(fields_of("platform_add_req", start_up_links), (fields{{"type", "0"}, {"platform_id", "new@example.com"}, {"uid", KNOWN_UID}}));
  ASSERT_TRUE(run_until([] { return toast() == lang("CONNECTED"); }, 120, 1)) << toast();
  for (index gone : {index::USER_ACCOUNT_REGISTER, index::USER_ACCOUNT_REGISTER_VERIFY, index::CONNECT, index::OPTION})
    EXPECT_FALSE(is_show(gone)) << static_cast<int>(gone);
  EXPECT_EQ(game_info_mgr::instance().platform_id_common(), "new@example.com");
  // Outside the login scene the player's data goes with the new account.
  EXPECT_TRUE(ns_network::session::instance().get_util_user_account()->is_guest_connect_after_register());
  EXPECT_EQ(game_info_mgr::instance().uid(), KNOWN_UID);
}

TEST_F(account_flows, register_input_checks_never_reach_the_server) {
  struct input_case {
    const char* email;
    const char* pw;
    const char* pw_again;
    const char* toast_key;
  };
  const input_case cases[] = {
      {"", "abcd", "abcd", "REGISTER_ERROR_EMAIL_NULL"},
      {"nodot@example", "abcd", "abcd", "EMAIL_TYPE_STRANGE"},
      {"a@b.c", "", "abcd", "REGISTER_ERROR_PW_NULL"},
      {"a@b.c", "abc", "abc", "REGISTER_ERROR_PW_LENGTH"},
      {"a@b.c", "abcdefghijklmnopq", "abcdefghijklmnopq", "REGISTER_ERROR_PW_LENGTH"},
      {"a@b.c", "abcd", "", "REGISTER_ERROR_PW_AGAIN_NULL"},
      {"a@b.c", "abcd", "abce", "REGISTER_ERROR_PW_DIFFERENT"},
  };
  ASSERT_TRUE(open_from_connect("btn_register", index::USER_ACCOUNT_REGISTER));
  for (const input_case& c : cases) {
    hide_toast();
    ASSERT_TRUE(fill_register(c.email, c.pw, c.pw_again)) << c.toast_key;
    ASSERT_TRUE(tap_and_settle(index::USER_ACCOUNT_REGISTER, "btn_ok"));
    EXPECT_EQ(toast(), lang(c.toast_key)) << c.toast_key;
  }
  EXPECT_EQ(count_of("user_account_register_req"), 0u);
  // The dot before the at sign still passes; 4 and 16 characters pass.
  EXPECT_TRUE(user_account_register_popup::is_email_valid("first.last@host"));
  EXPECT_TRUE(user_account_register_popup::is_email_valid("first.name@host"));
  EXPECT_EQ(pw_rule::check_new_pw("abcd", "abcd"), "");
  EXPECT_EQ(pw_rule::check_new_pw("abcdefghijklmnop", "abcdefghijklmnop"), "");
  EXPECT_EQ(pw_rule::check_new_pw("ähä!", "ähä!"), "");  // four characters, more bytes
}

TEST_F(account_flows, register_answers_re_enable_or_relogin) {
  struct answer_case {
    const char* body;
    const char* toast_key;  // null: no toast
  };
  const answer_case cases[] = {
      {"0|-2|-1", "REGISTER_ERROR_NICKNAME_LENGTH"},
      {"0|-1|-1", "REGISTER_ERROR_EMAIL_EXIST"},
      {"0|2|-1", nullptr},
  };
  ASSERT_TRUE(open_from_connect("btn_register", index::USER_ACCOUNT_REGISTER));
  ASSERT_TRUE(fill_register("a@b.c", "abcd", "abcd"));
  size_t sent = 0;
  for (const answer_case& c : cases) {
    hide_toast();
    answer("user_account_register_req", c.body);
    ASSERT_TRUE(tap_and_settle(index::USER_ACCOUNT_REGISTER, "btn_ok"));
    EXPECT_EQ(count_of("user_account_register_req"), ++sent) << c.body;  // the popup accepts taps again
    EXPECT_EQ(toast(), c.toast_key ? lang(c.toast_key) : std::string()) << c.body;
  }
  answer("user_account_register_req", "0|1||");  // the trailing bar is trimmed: field 2 empty
  ASSERT_TRUE(tap_and_settle(index::USER_ACCOUNT_REGISTER, "btn_ok"));
  ASSERT_TRUE(is_show(index::RELOGIN));
  EXPECT_NE(text_of(index::RELOGIN, "txt_desc").find("user_account_register_ans. email"), std::string::npos);
}

TEST_F(account_flows, email_in_use_check_sends_once_for_the_last_text) {
  ASSERT_TRUE(open_from_connect("btn_register", index::USER_ACCOUNT_REGISTER));
  // Typed key by key and retyped within the check's delay: each valid text restarts it.
  ASSERT_TRUE(type_into(index::USER_ACCOUNT_REGISTER, "input_email", "a@b.c"));
  ASSERT_TRUE(type_into(index::USER_ACCOUNT_REGISTER, "input_email", "abc@b.c"));
  EXPECT_EQ(text_of(index::USER_ACCOUNT_REGISTER, "txt_email_help"), "");
  answer("user_account_email_exist_req", "0|1");
  settle(70);  // past the delay
  EXPECT_EQ(fields_of("user_account_email_exist_req"), (fields{{"email", "abc@b.c"}}));
  EXPECT_EQ(count_of("user_account_email_exist_req"), 1u);
  EXPECT_EQ(text_of(index::USER_ACCOUNT_REGISTER, "txt_email_help"), lang("EMAIL_EXIST"));
  // Backspace down to an invalid text: it says so, and the check restarted on the way sends nothing.
  ASSERT_TRUE(press_backspace(4));  // "abc"
  settle(70);
  EXPECT_EQ(text_of(index::USER_ACCOUNT_REGISTER, "txt_email_help"), lang("EMAIL_TYPE_STRANGE"));
  EXPECT_EQ(count_of("user_account_email_exist_req"), 1u);
}

TEST_F(account_flows, password_reset_by_mail_code_flow) {
  ASSERT_TRUE(open_from_connect("btn_pw_find", index::PW_FIND));
  ASSERT_TRUE(type_into(index::PW_FIND, "input_email", "mail@example.com"));
  answer("pw_find_verify", "0|1|mail@example.com");
  ASSERT_TRUE(tap_and_settle(index::PW_FIND, "btn_ok"));
  auto mails = server_->requests_named("pw_find_verify");
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].kind, devserver::request_kind::mail);
  EXPECT_EQ(fields_of("pw_find_verify"), (fields{{"email", "mail@example.com"}}));
  EXPECT_FALSE(is_show(index::PW_FIND));
  ASSERT_TRUE(shown_and_settled(index::PW_FIND_VERIFY));

  ASSERT_TRUE(type_into(index::PW_FIND_VERIFY, "input_code", "111"));
  answer("pw_find_verify_req", "0|-3|");
  ASSERT_TRUE(tap_and_settle(index::PW_FIND_VERIFY, "btn_ok"));
  EXPECT_EQ(toast(), lang("REGISTER_VERIFY_ERROR_DIFF"));
  ASSERT_TRUE(type_into(index::PW_FIND_VERIFY, "input_code", "222"));
  answer("pw_find_verify_req", "0|1|mail@example.com");
  ASSERT_TRUE(tap_and_settle(index::PW_FIND_VERIFY, "btn_ok"));
  EXPECT_EQ(fields_of("pw_find_verify_req", 1), (fields{{"email", "mail@example.com"}, {"verify_code", "222"}}));
  EXPECT_FALSE(is_show(index::PW_FIND_VERIFY));
  EXPECT_TRUE(is_show(index::PW_CHANGE));
}

TEST_F(account_flows, email_find_shows_the_address_or_says_none) {
  ASSERT_TRUE(open_from_connect("btn_email_find", index::EMAIL_FIND));
  ASSERT_TRUE(type_into(index::EMAIL_FIND, "input", "someone"));
  answer("email_find_req", "0|1|-1");
  ASSERT_TRUE(tap_and_settle(index::EMAIL_FIND, "btn_ok"));
  EXPECT_EQ(toast(), lang("EMAIL_NOT_EXIST2"));
  EXPECT_TRUE(is_show(index::EMAIL_FIND));
  answer("email_find_req", "0|1|some<b>one@example.com");
  ASSERT_TRUE(tap_and_settle(index::EMAIL_FIND, "btn_ok"));
  EXPECT_EQ(fields_of("email_find_req", 1), (fields{{"nickname", "someone"}}));
  EXPECT_FALSE(is_show(index::EMAIL_FIND));
  ASSERT_TRUE(is_show(index::COMMON_POPUP));
  // The address is shown under its title and cannot open a text tag.
  EXPECT_EQ(text_of(index::COMMON_POPUP, "txt_desc"), lang("EMAIL") + "\nsome<\u200Bb>one@example.com");
}

TEST_F(account_flows, account_screen_and_reset_word) {
  ASSERT_TRUE(open_account_manage());
  ASSERT_TRUE(shown_and_settled(index::ACCOUNT_MANAGE));
  const engine::game_object* screen = shown_root(index::ACCOUNT_MANAGE);
  EXPECT_TRUE(screen->find_child("btn_connect")->active_self());
  EXPECT_FALSE(screen->find_child("btn_pw_change")->active_self());
  EXPECT_EQ(text_of(index::ACCOUNT_MANAGE, "txt_help"), lang("CONNECT_HELP2"));
  EXPECT_TRUE(account_reset_popup::is_reset_word("ReSeT"));
  EXPECT_FALSE(account_reset_popup::is_reset_word("RESET "));
  ASSERT_TRUE(tap(index::ACCOUNT_MANAGE, "btn_logout"));
  ASSERT_TRUE(shown_and_settled(index::COMMON_CONFIRM_POPUP));
  ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  // The log-out signs in again from the login scene.
  EXPECT_TRUE(reached_scene("login")) << app_.scene_name();
}

TEST_F(account_flows, after_a_logout_requests_carry_no_index_until_the_next_login_answers_with_its_own) {
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_EQ(ns_network::session::instance().str_db_index(), "1");  // the devserver's player
  // The next login is filed in another database and answers late, so a request goes out before it.
  server_->set_state("db_idx", "4");
  devserver::scripted_answer late;
  late.delay_ms = 300;
  server_->script("login2_req", late, "", 1);
  ASSERT_TRUE(open_account_manage());
  ASSERT_TRUE(shown_and_settled(index::ACCOUNT_MANAGE));
  ASSERT_TRUE(tap(index::ACCOUNT_MANAGE, "btn_logout"));
  ASSERT_TRUE(shown_and_settled(index::COMMON_CONFIRM_POPUP));
  ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  ASSERT_TRUE(run_until([this] { return count_of("login2_req") == 2u; }));
  ASSERT_EQ(game_connect_mgr::instance().zoom_set(1.0f), 1);
  ASSERT_TRUE(reached_scene("lobby")) << app_.scene_name();
  ASSERT_EQ(game_connect_mgr::instance().zoom_set(1.0f), 1);
  ASSERT_TRUE(run_until([this] { return count_of("zoom_set_req") == 2u; }));
  const auto db_idx_of = [this](size_t in_at) {
    const fields sent = fields_of("zoom_set_req", in_at);
    return sent.empty() || sent.back().name != "db_idx" ? std::string("<none>") : sent.back().value;
  };
  EXPECT_EQ(db_idx_of(0), "-1");
  EXPECT_EQ(db_idx_of(1), "4");
}

}  // namespace

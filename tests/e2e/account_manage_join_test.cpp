// The account screen in the composed client against the devserver, reached
// from the lobby's options as a person does: the paid nickname change (the
// availability check while typing, the confirm popup, the wallet's refusal,
// the change request with its goods fields), the connect popup's failed
// logins, the password change, and the connect and password buttons
// refusing what the account's state does not allow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account_join_fixture.h"
#include "frame/game_info_mgr.h"
#include "network/nickname_change_popup.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using fields = std::vector<devserver::form_field>;

using account_manage_join = e2e_support::account_join;

class nickname_change : public account_manage_join {
 protected:
  void SetUp() override {
    account_manage_join::SetUp();
    // The wallet as the test steers it, each call recorded.
    ns_network::nickname_change_links::instance().sub_goods = [this](int in_type, int64_t in_value,
                                                                      const std::string& in_reason) {
      taken_.push_back(std::to_string(in_type) + "x" + std::to_string(in_value) + " " + in_reason);
      return has_stones_;
    };
    ASSERT_TRUE(open_account_manage());
    ASSERT_TRUE(shown_and_settled(index::ACCOUNT_MANAGE));
    ASSERT_TRUE(tap(index::ACCOUNT_MANAGE, "btn_nickname_change"));
    ASSERT_TRUE(shown_and_settled(index::NICKNAME_CHANGE));
  }
  void TearDown() override {
    ns_network::nickname_change_links::instance() = {};
    account_manage_join::TearDown();
  }
  void type(const std::string& in_text) { ASSERT_TRUE(type_into(index::NICKNAME_CHANGE, "input_nickname", in_text)); }
  // The availability check waits a second after the last key.
  void wait_a_second() { settle(70); }

  std::vector<std::string> taken_;
  bool has_stones_ = true;
};

TEST_F(nickname_change, the_cost_shows_and_typing_checks_the_name_once) {
  EXPECT_EQ(text_of(index::NICKNAME_CHANGE, "btn_confirm/txt"), "500");
  type("Brio");
  wait_a_second();
  EXPECT_EQ(count_of("nickname_exist_req"), 1u);
  EXPECT_EQ(fields_of("nickname_exist_req"), (fields{{"nickname", "Brio"}}));
  EXPECT_EQ(text_of(index::NICKNAME_CHANGE, "txt_nickname_help"), lang("EMAIL_NOT_EXIST"));

  type("ABCDEFGHIJKLMNOPQ");  // 17: the help text, no check
  wait_a_second();
  EXPECT_EQ(text_of(index::NICKNAME_CHANGE, "txt_nickname_help"), lang("NICKNAME_HELP"));
  EXPECT_EQ(count_of("nickname_exist_req"), 1u);
}

TEST_F(nickname_change, confirming_takes_500_star_stones_and_sends_the_change) {
  type("Brio");
  wait_a_second();
  ASSERT_TRUE(tap(index::NICKNAME_CHANGE, "btn_confirm"));
  ASSERT_TRUE(shown_and_settled(index::COMMON_CONFIRM_POPUP));

  has_stones_ = false;  // the wallet refuses: nothing is sent
  ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  settle(20);
  EXPECT_EQ(count_of("nickname_change_req"), 0u);

  has_stones_ = true;  // the player confirms again
  if (!is_show(index::COMMON_CONFIRM_POPUP)) {
    ASSERT_TRUE(tap(index::NICKNAME_CHANGE, "btn_confirm"));
    ASSERT_TRUE(shown_and_settled(index::COMMON_CONFIRM_POPUP));
  }
  ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  ASSERT_TRUE(run_until([this] { return count_of("nickname_change_req") == 1; }, 600));
  settle(20);
  EXPECT_EQ(taken_, (std::vector<std::string>{"1x500 nickname_change", "1x500 nickname_change"}));
  EXPECT_EQ(fields_of("nickname_change_req"), (fields{{"uid", KNOWN_UID},
                                                      {"nickname", "Brio"},
                                                      {"goods_type", "0"},
                                                      {"goods_index", "1"},
                                                      {"goods_value", "500"},
                                                      {"db_idx", "1"}}));
  // The answer carries the name typed, which the server keeps with its price
  // paid; the change, account and options popups close.
  EXPECT_EQ(game_info_mgr::instance().nickname(), "Brio");
  EXPECT_EQ(server_->apply("goods_each_get2_req", {{"type", "0"}, {"index", "1"}}), "0|1|0|0|1|1000|end");
  EXPECT_EQ(server_->state("nickname"), "Brio");
  for (index gone : {index::NICKNAME_CHANGE, index::ACCOUNT_MANAGE, index::OPTION})
    EXPECT_FALSE(is_show(gone)) << static_cast<int>(gone);
}

TEST_F(account_manage_join, connect_and_password_buttons_refuse_guests_connected_accounts_and_missing_mail) {
  ASSERT_TRUE(reached_scene("lobby"));
  game_info_mgr& info = game_info_mgr::instance();
  const std::string player = info.platform_id();
  ASSERT_FALSE(player.empty());
  info.set_platform_id("");  // a guest
  ASSERT_TRUE(open_account_manage());
  ASSERT_TRUE(shown_and_settled(index::ACCOUNT_MANAGE));
  // A guest has no game account to connect: the register popup instead.
  ASSERT_TRUE(tap(index::ACCOUNT_MANAGE, "btn_connect"));
  ASSERT_TRUE(run_until([] { return is_show(index::USER_ACCOUNT_REGISTER); }, 120, 1));
  EXPECT_FALSE(is_show(index::CONNECT));
  ASSERT_TRUE(shown_and_settled(index::USER_ACCOUNT_REGISTER));
  ASSERT_TRUE(tap_until("btn_close", [] { return !is_show(index::USER_ACCOUNT_REGISTER); }, 120,
                        index::USER_ACCOUNT_REGISTER));

  // Connected to an e-mail while the screen shows: its connect button refuses.
  info.set_platform_id(player);
  info.set_platform_id_common("mail@example.com");
  ASSERT_TRUE(tap(index::ACCOUNT_MANAGE, "btn_connect"));
  ASSERT_TRUE(run_until([] { return toast() == lang("CONNECTED_ALREADY"); }, 120, 1)) << toast();
  EXPECT_FALSE(is_show(index::CONNECT));

  // Opened connected, the screen offers the password change; without the e-mail it refuses.
  ASSERT_TRUE(tap_until("btn_close", [] { return !is_show(index::ACCOUNT_MANAGE); }, 120, index::ACCOUNT_MANAGE));
  ASSERT_TRUE(tap_until("btn_account", [] { return is_show(index::ACCOUNT_MANAGE); }, 120, index::OPTION));
  ASSERT_TRUE(shown_and_settled(index::ACCOUNT_MANAGE));
  info.set_platform_id_common("");
  ASSERT_TRUE(tap(index::ACCOUNT_MANAGE, "btn_pw_change"));
  settle(10);
  EXPECT_FALSE(is_show(index::PW_CHANGE_VERIFY));
  info.set_platform_id(player);
}

TEST_F(account_manage_join, login_failures_in_the_connect_popup_toast_and_re_enable) {
  ASSERT_TRUE(open_connect());
  ASSERT_TRUE(type_into(index::CONNECT, "input_email", "mail@example.com"));
  ASSERT_TRUE(type_into(index::CONNECT, "input_pw", "wrong"));
  answer("user_account_login_req", "0|0|-1");
  ASSERT_TRUE(tap_and_settle(index::CONNECT, "btn_ok"));
  EXPECT_EQ(toast(), lang("USER_ACCOUNT_LOGIN_FAIL"));
  EXPECT_EQ(fields_of("user_account_login_req"),
            (fields{{"email", "mail@example.com"}, {"pw", "wrong"}, {"remember", "0"}}));
  // The same account as the device's: refused with its toast, the popup usable again.
  const std::string platform = game_info_mgr::instance().platform_id();
  answer("user_account_login_req", "0|1|mail-pid");
  answer("nickname_get2_req", "0|" + game_info_mgr::instance().nickname() + "|mail-pid");
  ASSERT_TRUE(tap_and_settle(index::CONNECT, "btn_ok"));
  EXPECT_EQ(count_of("user_account_login_req"), 2u);
  EXPECT_EQ(toast(), lang("CONNECT_ERROR_SAME"));
  EXPECT_EQ(game_info_mgr::instance().platform_id(), platform);
  EXPECT_FALSE(is_show(index::COMMON_CONFIRM_POPUP));
  EXPECT_TRUE(is_show(index::CONNECT));
}

TEST_F(account_manage_join, the_password_change_checks_the_old_password_then_sends_the_new_one) {
  ASSERT_TRUE(reached_scene("lobby"));
  game_info_mgr::instance().set_platform_id_common("mail@example.com");
  ASSERT_TRUE(open_account_manage());
  ASSERT_TRUE(shown_and_settled(index::ACCOUNT_MANAGE));
  ASSERT_TRUE(tap(index::ACCOUNT_MANAGE, "btn_pw_change"));
  ASSERT_TRUE(shown_and_settled(index::PW_CHANGE_VERIFY));
  ASSERT_TRUE(type_into(index::PW_CHANGE_VERIFY, "input_pw", "old-pw"));
  answer("pw_change_verify_req", "0|0|");
  ASSERT_TRUE(tap_and_settle(index::PW_CHANGE_VERIFY, "btn_ok"));
  EXPECT_EQ(toast(), lang("PW_CHANGE_VERIFY_FAIL_PW"));
  answer("pw_change_verify_req", "0|1|mail@example.com");
  ASSERT_TRUE(tap_and_settle(index::PW_CHANGE_VERIFY, "btn_ok"));
  EXPECT_EQ(fields_of("pw_change_verify_req", 1), (fields{{"email", "mail@example.com"}, {"pw", "old-pw"}}));
  EXPECT_FALSE(is_show(index::PW_CHANGE_VERIFY));
  ASSERT_TRUE(shown_and_settled(index::PW_CHANGE));

  ASSERT_TRUE(type_into(index::PW_CHANGE, "input_pw", "new-pw"));
  ASSERT_TRUE(type_into(index::PW_CHANGE, "input_pw_again", "new-pw"));
  answer("pw_change_req", "0|1");
  ASSERT_TRUE(tap_and_settle(index::PW_CHANGE, "btn_ok"));
  EXPECT_EQ(fields_of("pw_change_req"), (fields{{"email", "mail@example.com"}, {"pw", "new-pw"}}));
  EXPECT_FALSE(is_show(index::PW_CHANGE));
  EXPECT_EQ(toast(), lang("PW_CHANGE_SUCC"));
}

}  // namespace

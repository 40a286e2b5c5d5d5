// The paid nickname change against the devserver: the availability check
// while typing, the confirm popup, the wallet's refusal, and the change
// request with its goods fields.
#include <string>
#include <vector>

#include "engine/ui_input_field.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "network/login_startup.h"
#include "network/nickname_change_popup.h"
#include "session_fixture.h"

namespace {

using field = devserver::form_field;
using fields = std::vector<field>;
using ns_network::nickname_change_popup;
using index = ns_popup::popup_enum::index;

// Drives the nickname popup with taps and keys, then reads the outcome from the popup's texts, the
// requests the devserver recorded and the charges noted by a wallet the test controls. The fixture
// opens the popup with a known uid and db index, and both must come back in the change request.
// Each test types a name and lets frames run before it looks or confirms, so the availability
// answer has time to arrive.
constexpr const char* UID = "1000000000000001";

class nickname_change : public session_e2e::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    make_popup_services();
    ns_network::register_login_popup_templates();
    game_info_mgr::instance().set_uid(UID);
    net().set_db_index(7);
    // Notes the charge before answering, so a refused charge is listed too. Type 1 with value 500
    // becomes "1x500 nickname_change".
    ns_network::nickname_change_links::instance().sub_goods = [this](int in_type, int64_t in_value,
                                                                      const std::string& in_reason) {
      taken_.push_back(std::to_string(in_type) + "x" + std::to_string(in_value) + " " + in_reason);
      return has_stones_;
    };
    ASSERT_TRUE(ns_popup::popup_mgr::instance().show(index::NICKNAME_CHANGE, nullptr));
    settle();
    ASSERT_NE(popup(), nullptr);
  }
  void TearDown() override {
    // The sub_goods lambda captures this fixture, so the process-wide links are emptied before the
    // fixture is destroyed.
    ns_network::nickname_change_links::instance() = {};
    game_info_mgr::instance().reset_user_info();
    net().set_db_index(-1);
    fixture::TearDown();
  }

  static nickname_change_popup* popup() { return popup_of<nickname_change_popup>(index::NICKNAME_CHANGE); }
  // The player's typing: a tap gives the field the focus, Backspace empties it, then the name key by key.
  void type(const std::string& in_text) {
    ASSERT_TRUE(tap(index::NICKNAME_CHANGE, "input_nickname"));
    // The field's present text is passed along so that a second name replaces the first instead of
    // being added to it.
    ASSERT_TRUE(retype(popup()->owner()->find_child("input_nickname")->get_component<engine::input_field>()->text(), in_text));
  }

  std::vector<std::string> taken_;
  bool has_stones_ = true;
};

TEST_F(nickname_change, the_cost_shows_and_typing_checks_the_name_once) {
  EXPECT_EQ(text_of(index::NICKNAME_CHANGE, "btn_confirm/txt"), "500");
  type("Brio");
  settle(20);
  // Four keys lead to one request, and it carries the whole name.
  EXPECT_EQ(count_of("nickname_exist_req"), 1u);
  EXPECT_EQ(fields_of("nickname_exist_req"), (fields{{"nickname", "Brio"}}));
  EXPECT_EQ(text_of(index::NICKNAME_CHANGE, "txt_nickname_help"), lang_mgr::instance().get_text("EMAIL_NOT_EXIST"));

  type("ABCDEFGHIJKLMNOPQ");  // 17: the help text, no check
  settle(20);
  EXPECT_EQ(text_of(index::NICKNAME_CHANGE, "txt_nickname_help"), lang_mgr::instance().get_text("NICKNAME_HELP"));
  // The count is still the one from "Brio", so the overlong name sent nothing.
  EXPECT_EQ(count_of("nickname_exist_req"), 1u);
}

TEST_F(nickname_change, confirming_takes_500_star_stones_and_sends_the_change) {
  type("Brio");
  settle(20);
  ASSERT_TRUE(tap(index::NICKNAME_CHANGE, "btn_confirm"));
  settle();
  ASSERT_TRUE(is_show(index::COMMON_CONFIRM_POPUP));

  has_stones_ = false;  // the wallet refuses: nothing is sent
  ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  settle();
  EXPECT_EQ(count_of("nickname_change_req"), 0u);

  has_stones_ = true;  // the player confirms again
  // The test accepts either result of the refusal: the confirm popup still up, or closed and
  // opened again from the nickname popup.
  if (!is_show(index::COMMON_CONFIRM_POPUP)) {
    ASSERT_TRUE(tap(index::NICKNAME_CHANGE, "btn_confirm"));
    settle();
  }
  ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  settle(20);
  // Two entries for one sent change: the refused charge, then the accepted one.
  EXPECT_EQ(taken_, (std::vector<std::string>{"1x500 nickname_change", "1x500 nickname_change"}));
  ASSERT_EQ(count_of("nickname_change_req"), 1u);
  // The 500 matches the cost on the button, and db_idx is the 7 given in SetUp.
  EXPECT_EQ(fields_of("nickname_change_req"), (fields{{"uid", UID},
                                                      {"nickname", "Brio"},
                                                      {"goods_type", "0"},
                                                      {"goods_index", "1"},
                                                      {"goods_value", "500"},
                                                      {"db_idx", "7"}}));
  // The devserver's answer carries its stored nickname; the popup closes.
  EXPECT_EQ(game_info_mgr::instance().nickname(), "tester");
  EXPECT_FALSE(is_show(index::NICKNAME_CHANGE));
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arena/pvp/pvp_basic_cooltime_mgr.h"
#include "arena/pvp/pvp_test_fixture.h"
#include "arena/screens/arena_screen_templates.h"
#include "arena/screens/pvp_basic_select.h"
#include "engine/input.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "parties/party_set_templates.h"
#include "parties/party_test_support.h"

namespace pvp_test {
namespace {

using ns_pvp_basic::pvp_basic_select;
using popup_test::index;

constexpr int32_t ARENA = S::PVP_BASIC;

// The select popup made from its template on loopback, with hero 3 owned
// and, unless a case empties it, standing in the arena's attack set.
class arena_select : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    ns_pvp_basic::register_arena_screen_templates();
    party_test::set_up_parties();
    party_test::own(3);
    party_test::fill_party(ARENA, 0, {3});
    stones(0);
    ns_goods::goods_mgr::instance().set_links({.show_goods_shortage_popup =
                                                   [this](int32_t, int64_t in_needed) {
                                                     shortages.push_back(in_needed);
                                                     return true;
                                                   },
                                               .str_reward_name = {},
                                               .show_shop = {},
                                               .show_ruby_shop = {}});
    map::stage_select::party_set::register_party_set_templates();
    ns_pvp_basic::set_party_part_builder([](engine::game_object& io_party) {
      map::stage_select::party_set::build_party_set_template(io_party,
                                                             map::stage_select::party_set::editor_kind::GENERAL);
    });
  }
  void TearDown() override {
    engine::input::feed_clear();
    ns_pvp_basic::set_party_part_builder({});
    ns_goods::goods_mgr::instance().set_links({});
    party_test::tear_down_parties();
    fixture::TearDown();
  }
  pvp_basic_select* open(std::vector<std::any> in_params) {
    show(index::PVP_BASIC_SELECT, std::move(in_params));
    step(12);  // the fade-in
    return dynamic_cast<pvp_basic_select*>(mgr().get_item(index::PVP_BASIC_SELECT));
  }
  // Opened, its opening requests answered and the indicator's minimum passed.
  pvp_basic_select* open_ready() {
    pvp_basic_select* popup = open({0, -1});
    drain();
    step(36);  // the indicator's 0.5 s counts from the request, however few frames the answer took
    return popup;
  }
  void press_enter() {
    engine::input::feed_key(engine::key_code::enter, true);
    step();
    engine::input::feed_key(engine::key_code::enter, false);
    step();
  }
  // The arena's requests and the opponent's line-up, in the order sent (the
  // default party load also saves the arena's sets).
  std::vector<std::string> arena_sent() const {
    std::vector<std::string> out;
    for (const std::string& name : names_sent())
      if (name.rfind("pvp_basic_", 0) == 0 || name == "enemy_get2_req") out.push_back(name);
    return out;
  }
  size_t count_sent(const std::string& in_name) const { return sent(in_name).size(); }
  static void set_free_entries(int32_t in_count) {
    // The next entry an hour away: the counter widget does not ask again.
    ns_pvp_basic::pvp_basic_cooltime_mgr::instance().set_info(in_count, 5, 3600);
  }
  static void stones(int64_t in_value) {
    ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, in_value);
  }
  void click(index in_index, const char* in_button) {
    step(14);
    ns_popup::popup* shown = mgr().get_item(in_index);
    ASSERT_NE(shown, nullptr);
    shown->owner()->find_child(in_button)->get_component<engine::button>()->click();
    step(12);
  }
  std::string text_in(index in_index, const char* in_name) {
    ns_popup::popup* shown = mgr().get_item(in_index);
    engine::game_object* obj = shown ? shown->owner()->find_child(in_name) : nullptr;
    engine::text* txt = obj ? obj->get_component<engine::text>() : nullptr;
    return txt ? txt->get_text() : "";
  }

  std::vector<int64_t> shortages;
};

TEST_F(arena_select, opening_asks_in_order_and_the_start_goes_to_the_arena_scene) {
  pvp_basic_select* popup = open_ready();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->current_type(), pvp_basic_select::STAGE);
  EXPECT_EQ(arena_sent(), (std::vector<std::string>{"pvp_basic_standard_get2_req", "pvp_basic_record_get2_req",
                                                     "pvp_basic_cooltime_refresh_req", "pvp_basic_enable2_req"}));
  EXPECT_EQ(sent("pvp_basic_enable2_req")[0], (test_support::sent_form{{"type", "0"}}));
  ASSERT_TRUE(popup->is_cooltime_packet_receive());

  popup->onStartClick();
  popup->onStartClick();
  drain();
  drain();
  const auto names = arena_sent();
  EXPECT_EQ(std::vector<std::string>(names.begin() + 4, names.end()),
            (std::vector<std::string>{"pvp_basic_enable2_req", "pvp_basic_find_enemy_req", "enemy_get2_req"}))
      << "two quick presses send one start";
  EXPECT_EQ(sent("pvp_basic_enable2_req")[1], (test_support::sent_form{{"type", "1"}}));
  step(120);
  EXPECT_NE(std::find(loads.begin(), loads.end(), "pvp_basic"), loads.end());
}

TEST_F(arena_select, refuses_short_parameters_and_guild_mode) {
  EXPECT_EQ(open({0}), nullptr);
  game_info_mgr::instance().set_is_guild_mode(true);
  EXPECT_EQ(open({0, -1}), nullptr);
  EXPECT_TRUE(names_sent().empty());
}

TEST_F(arena_select, a_start_waits_for_the_free_entry_answer_and_its_half_second) {
  pvp_basic_select* popup = open({0, -1});
  ASSERT_NE(popup, nullptr);
  set_free_entries(3);
  EXPECT_FALSE(popup->start_game(false)) << "before the answer";
  ns_pvp_basic::pvp_basic_mgr::instance().dispatch_cooltime_packet_receive();
  EXPECT_FALSE(popup->start_game(false)) << "answered, indicator minimum not passed";
  step(40);
  EXPECT_TRUE(popup->is_cooltime_packet_receive());
}

TEST_F(arena_select, an_empty_party_is_refused_and_its_ok_opens_the_party_tab) {
  pvp_basic_select* popup = open_ready();
  ASSERT_NE(popup, nullptr);
  // The store keeps one hero in an arena set; a set the server sent empty is emptied on the set itself.
  ns_party::party_list party, joker;
  party_test::store().get_party_info(ARENA, 0)->party_set(0, -1, false, false, &party, &joker);
  EXPECT_FALSE(popup->start_game(false));
  ASSERT_TRUE(common_popup_shown());
  EXPECT_EQ(text_in(index::COMMON_POPUP, "txt_desc"), lang_mgr::instance().get_text("START_FAIL_PARTY_EMPTY"));
  click(index::COMMON_POPUP, "btn_yes");
  EXPECT_EQ(popup->current_type(), pvp_basic_select::PARTY);
  EXPECT_EQ(count_sent("pvp_basic_enable2_req"), 1u) << "the opening's only";
}

TEST_F(arena_select, no_free_entry_asks_once_then_checks_the_stones_only) {
  pvp_basic_select* popup = open_ready();
  ASSERT_NE(popup, nullptr);
  set_free_entries(0);
  stones(150);
  popup->onStartClick();
  step(3);
  ASSERT_TRUE(mgr().is_show(index::COMMON_CONFIRM_POPUP));
  click(index::COMMON_CONFIRM_POPUP, "btn_confirm");
  EXPECT_EQ(shortages, (std::vector<int64_t>{200}));
  EXPECT_TRUE(popup->is_direct_enter()) << "kept after the shortage";
  popup->onStartClick();
  step(3);
  EXPECT_FALSE(mgr().is_show(index::COMMON_CONFIRM_POPUP)) << "not asked twice";
  EXPECT_EQ(shortages, (std::vector<int64_t>{200, 200}));
  EXPECT_EQ(count_sent("pvp_basic_enable2_req"), 1u);
}

// The kept confirmation must not make a start with a free entry a paid one.
TEST_F(arena_select, a_free_entry_back_after_a_direct_entry_is_not_paid) {
  pvp_basic_select* popup = open_ready();
  ASSERT_NE(popup, nullptr);
  // Held back, so that the start's answer cannot change the scene under the popup before the checks.
  devserver::scripted_answer held;
  held.delay_ms = 1500;
  link.server->script("pvp_basic_enable2_req", held);
  set_free_entries(0);
  stones(200);
  popup->onStartClick();
  click(index::COMMON_CONFIRM_POPUP, "btn_confirm");
  EXPECT_TRUE(popup->did_start());
  EXPECT_TRUE(ns_pvp::pvp_mgr::instance().is_direct_enter());

  ns_pvp::pvp_mgr::instance().dispatch_start_fail();
  EXPECT_FALSE(popup->did_start()) << "a failed start re-enables the button";
  set_free_entries(3);
  popup->onStartClick();
  EXPECT_FALSE(ns_pvp::pvp_mgr::instance().is_direct_enter());
}

TEST_F(arena_select, return_starts_only_when_no_other_popup_is_up) {
  pvp_basic_select* popup = open_ready();
  ASSERT_NE(popup, nullptr);
  set_free_entries(0);
  popup->onStartClick();
  step(3);
  ASSERT_TRUE(mgr().is_show(index::COMMON_CONFIRM_POPUP));
  press_enter();
  EXPECT_EQ(count_sent("pvp_basic_enable2_req"), 1u);
  mgr().hide_all(std::vector<index>{index::COMMON_CONFIRM_POPUP});
  step(12);
  set_free_entries(3);
  press_enter();
  EXPECT_TRUE(popup->did_start());
  drain();
  EXPECT_EQ(count_sent("pvp_basic_enable2_req"), 2u);
}

}  // namespace
}  // namespace pvp_test

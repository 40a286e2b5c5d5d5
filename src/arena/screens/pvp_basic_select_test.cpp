/*
 * Exercises the home popup through the requests it sends and the popups it raises. The opening
 * sends one pvp_basic_enable2_req and a start sends another, so a total of 1 means that no start
 * got through and 2 means that one did. Tests set free entries and stones first, then press start
 * and read counts, flags and visible popups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/screens/arena_select_test_fixture.h"
#include "arena/screens/tab_team.h"
#include "engine/input.h"

namespace pvp_test {
namespace {

TEST_F(arena_select, opening_asks_in_order_and_the_start_goes_to_the_arena_scene) {
  pvp_basic_select* popup = open_ready();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->current_type(), pvp_basic_select::STAGE);
  EXPECT_EQ(arena_sent(), (std::vector<std::string>{"pvp_basic_standard_get2_req", "pvp_basic_record_get2_req",
                                                     "pvp_basic_cooltime_refresh_req", "pvp_basic_enable2_req"}));
  // Type 0 is the REFRESH query of the opening; the start below sends the same request with type
  // 1.
  EXPECT_EQ(sent("pvp_basic_enable2_req")[0], (test_support::sent_form{{"type", "0"}}));
  ASSERT_TRUE(popup->is_cooltime_packet_receive());

  popup->onStartClick();
  // The second press finds did_start_ already set and returns before any check.
  popup->onStartClick();
  drain();
  drain();
  const auto names = arena_sent();
  // Skips the four requests of the opening, compared above, so only those of the start remain.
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
  // These parameters are valid, so guild mode is the only ground for refusal.
  EXPECT_EQ(open({0, -1}), nullptr);
  // Nothing was sent, which shows that both refusals come before the opening queries.
  EXPECT_TRUE(names_sent().empty());
}

TEST_F(arena_select, a_start_waits_for_the_free_entry_answer_and_its_half_second) {
  pvp_basic_select* popup = open({0, -1});
  ASSERT_NE(popup, nullptr);
  // With 3 free entries payment plays no part, so the refusals below come from the wait.
  set_free_entries(3);
  EXPECT_FALSE(popup->start_game(false)) << "before the answer";
  ns_pvp_basic::pvp_basic_mgr::instance().dispatch_cooltime_packet_receive();
  EXPECT_FALSE(popup->start_game(false)) << "answered, indicator minimum not passed";
  // Lets enough time pass for the indicator's minimum of 0.5 seconds.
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
  // The OK callback switches the tab, which shows that the popup was given its handler and not
  // just its text.
  EXPECT_EQ(popup->current_type(), pvp_basic_select::PARTY);
  EXPECT_EQ(count_sent("pvp_basic_enable2_req"), 1u) << "the opening's only";
}

TEST_F(arena_select, no_free_entry_asks_once_then_checks_the_stones_only) {
  pvp_basic_select* popup = open_ready();
  ASSERT_NE(popup, nullptr);
  set_free_entries(0);
  // Less than the price of 200, so the confirmed entry must fail at the cost check.
  stones(150);
  popup->onStartClick();
  step(3);
  ASSERT_TRUE(mgr().is_show(index::COMMON_CONFIRM_POPUP));
  click(index::COMMON_CONFIRM_POPUP, "btn_confirm");
  // The shortage popup is given the full price of 200, not the missing 50.
  EXPECT_EQ(shortages, (std::vector<int64_t>{200}));
  EXPECT_TRUE(popup->is_direct_enter()) << "kept after the shortage";
  popup->onStartClick();
  step(3);
  EXPECT_FALSE(mgr().is_show(index::COMMON_CONFIRM_POPUP)) << "not asked twice";
  EXPECT_EQ(shortages, (std::vector<int64_t>{200, 200}));
  // Still just the opening's query: neither attempt reached the server.
  EXPECT_EQ(count_sent("pvp_basic_enable2_req"), 1u);
}

// The kept confirmation must not make a start with a free entry a paid one.
TEST_F(arena_select, a_free_entry_back_after_a_direct_entry_is_not_paid) {
  pvp_basic_select* popup = open_ready();
  ASSERT_NE(popup, nullptr);
  set_free_entries(0);
  // Exactly the price, so this also covers the border where the stones just suffice.
  stones(200);
  popup->onStartClick();
  click(index::COMMON_CONFIRM_POPUP, "btn_confirm");
  EXPECT_TRUE(popup->did_start());
  // This is the manager's flag, telling whether the present start is paid; the popup's own flag
  // only records the confirmation.
  EXPECT_TRUE(ns_pvp::pvp_mgr::instance().is_direct_enter());

  ns_pvp::pvp_mgr::instance().dispatch_start_fail();
  EXPECT_FALSE(popup->did_start()) << "a failed start re-enables the button";
  set_free_entries(3);
  popup->onStartClick();
  // The confirmation is still remembered here, yet the free entry makes start_game write false.
  EXPECT_FALSE(ns_pvp::pvp_mgr::instance().is_direct_enter());
}

TEST_F(arena_select, return_starts_only_when_no_other_popup_is_up) {
  pvp_basic_select* popup = open_ready();
  ASSERT_NE(popup, nullptr);
  set_free_entries(0);
  popup->onStartClick();
  step(3);
  ASSERT_TRUE(mgr().is_show(index::COMMON_CONFIRM_POPUP));
  // The confirmation is up, so update ignores the key and the count stays at 1.
  press_enter();
  EXPECT_EQ(count_sent("pvp_basic_enable2_req"), 1u);
  // Hides only the confirmation; the arena popup must stay open to receive the next key press.
  mgr().hide_all(std::vector<index>{index::COMMON_CONFIRM_POPUP});
  step(12);
  set_free_entries(3);
  press_enter();
  EXPECT_TRUE(popup->did_start());
  drain();
  EXPECT_EQ(count_sent("pvp_basic_enable2_req"), 2u);
}

TEST_F(arena_select, the_party_tab_offers_the_attack_and_defence_sets) {
  pvp_basic_select* popup = open({static_cast<int>(pvp_basic_select::PARTY), -1});
  ASSERT_NE(popup, nullptr);
  engine::game_object* editor = popup->owner()->find_child("contents/party/party_set");
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->find_child("tab_team")->active_self()) << "no numbered sets in the arena";
  auto* tabs = editor->find_child("tab_team_pvp_basic")->get_component<ns_pvp_basic::tab_team>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabs()->str_tab(0), lang_mgr::instance().get_text("GUILD_ATTACK"));
  EXPECT_EQ(tabs->tabs()->str_tab(1), lang_mgr::instance().get_text("GUILD_DEFENSE"));
  EXPECT_EQ(tabs->current_type(), 0);
  // Clicking the defence item must change both the tab and the store's current set, checked
  // separately because the tab could move without the set.
  editor->find_child("tab_team_pvp_basic/item_def")->get_component<engine::button>()->click();
  step(2);
  EXPECT_EQ(tabs->current_type(), 1);
  EXPECT_EQ(ns_party::party_info_mgr_my::instance().get_current_set_index(ARENA), 1);
  tabs->reset();
  EXPECT_EQ(tabs->current_type(), 0);
}

}  // namespace
}  // namespace pvp_test

/*
 * Drives the dungeon select popup and the free entry counter on top of the shared dungeon fixture.
 * The first group opens the popup through its registered builder, calls its handlers directly and
 * checks the rows, the requests sent, the battle resets and the scene loads. The second wires the
 * counter by hand and feeds it refresh answers. Frames pass through step() and server answers come
 * in through drain(), so what a test sees depends on which of them has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arena/dungeon/dungeon_test_fixture.h"
#include "arena/dungeon/free_count.h"
#include "arena/dungeon/screens/dungeon_select.h"
#include "arena/dungeon/screens/dungeon_select_templates.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "parties/party_test_support.h"

namespace dungeon_test {
namespace {

using ns_dungeon::dungeon_select;
using popup_test::index;

// Records what a start leads to, goods shortages and game resets, so that tests can tell a
// refusal, a payment and a restart apart.
class dungeon_select_popup : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    ns_dungeon::register_dungeon_select_templates();
    party_test::set_up_parties();
    party_test::own(3);
    // Only these two dungeons get a party. The forced start test relies on the fire mountain
    // having none.
    for (int32_t scene : {S::DUNGEON_SLIME, S::DUNGEON_BOSS}) party_test::fill_party(scene, 0, {3});
    // Shortages are recorded instead of shown. The lambda holds this fixture, so TearDown has to
    // replace the links again.
    ns_goods::goods_mgr::instance().set_links({.show_goods_shortage_popup =
                                                   [this](int32_t, int64_t in_needed) {
                                                     shortages.push_back(in_needed);
                                                     return true;
                                                   },
                                               .str_reward_name = {},
                                               .show_shop = {},
                                               .show_ruby_shop = {}});
    resets_ = game_event_mgr::instance().event_game_reset.connect([this] {
      ++game_resets;
      return true;
    });
  }
  void TearDown() override {
    // The goods manager is a singleton and outlives the test; a link left in place would call into
    // a destroyed fixture.
    ns_goods::goods_mgr::instance().set_links({});
    party_test::tear_down_parties();
    fixture::TearDown();
  }
  // Null when the popup refuses to open, which some tests expect.
  dungeon_select* open(int32_t in_scene) {
    show(index::DUNGEON_SELECT, {in_scene});
    step(12);  // the fade-in
    return dynamic_cast<dungeon_select*>(mgr().get_item(index::DUNGEON_SELECT));
  }
  // Opened in a running dungeon battle (whose refresh always goes out), answered, half a second on.
  dungeon_select* open_ready(int32_t in_scene) {
    // The battle is set before opening, as the popup's refresh request depends on it; drain() then
    // takes in the answer without which start_game refuses.
    in_battle(in_scene);
    dungeon_select* popup = open(in_scene);
    drain();
    step(36);
    return popup;
  }
  bool loaded(const std::string& in_name) const { return std::find(loads.begin(), loads.end(), in_name) != loads.end(); }
  // Follows the object names given by the template builders. Null when the list has no row for the
  // scene.
  ns_dungeon::select::dungeon_start_lv* chooser(dungeon_select* in_popup, int32_t in_scene) {
    auto* list = in_popup->owner()->find_child("contents")->find_child("list")->get_component<ns_dungeon::select::list>();
    ns_dungeon::select::item* row = list ? list->get_item(in_scene) : nullptr;
    return row ? row->level_chooser() : nullptr;
  }

  std::vector<int64_t> shortages;
  int game_resets = 0;

 private:
  subscription resets_;
};

TEST_F(dungeon_select_popup, opening_reads_minus_one_as_the_slime_dungeon_and_refuses_other_scenes) {
  EXPECT_EQ(open(S::PVP_BASIC), nullptr);
  dungeon_select* popup = open(-1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->get_scene_index(), S::DUNGEON_SLIME);
  auto* list = popup->owner()->find_child("contents")->find_child("list")->get_component<ns_dungeon::select::list>();
  // The list's own order, slime, boss, fire mountain, martin: 16 stands before 6, so it is not
  // sorted by index.
  EXPECT_EQ(list->scene_list(), (std::vector<int32_t>{16, 6, 20, 21}));
  EXPECT_EQ(list->selected_scene(), S::DUNGEON_SLIME);
  popup->hide(false);
  step(3);
  EXPECT_EQ(dungeons().viewing_scene_index(), -1);
  // Set last, since guild mode refuses even a proper dungeon and would have stopped the opening
  // above.
  game_info_mgr::instance().set_is_guild_mode(true);
  EXPECT_EQ(open(S::DUNGEON_BOSS), nullptr);
}

TEST_F(dungeon_select_popup, in_a_running_dungeon_only_it_is_listed_and_a_start_waits_then_resets_the_battle) {
  in_battle(S::DUNGEON_BOSS);
  // Plain open() rather than open_ready(), because the state before the answer is what the next
  // checks need.
  dungeon_select* popup = open(S::DUNGEON_BOSS);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->start_game(S::DUNGEON_BOSS, false)) << "before the answer";
  EXPECT_FALSE(common_popup_shown()) << "and silently";
  drain();
  step(36);
  ASSERT_TRUE(popup->is_refresh_packet_receive());
  EXPECT_EQ(value("dungeon_refresh_req", "dungeon_list"), "6");
  auto* list = popup->owner()->find_child("contents")->find_child("list")->get_component<ns_dungeon::select::list>();
  EXPECT_EQ(list->scene_list(), (std::vector<int32_t>{6}));
  EXPECT_TRUE(popup->start_game(S::DUNGEON_BOSS, false)) << "the fixture's free key pays";
  // Starting the dungeon that is already running resets the battle once; no direct enter is marked
  // and no loading scene appears.
  EXPECT_EQ(game_resets, 1);
  EXPECT_FALSE(dungeons().is_direct_enter());
  EXPECT_FALSE(loaded("loading"));
}

TEST_F(dungeon_select_popup, without_key_or_count_the_confirm_asks_for_200_star_stones_before_the_battle) {
  dungeon_select* popup = open_ready(S::DUNGEON_SLIME);
  ASSERT_NE(popup, nullptr);
  // With the key gone and the entry count at 0 of 5, star stones are the only way left to pay.
  progress().reset_free_key();
  ns_dungeon::dungeon_cooltime_mgr::instance().set_info(0, 5, 3600);
  // Leaves the dungeon after the popup is ready, so the start enters by a scene load instead of
  // resetting a running battle.
  in_battle(S::MAP);
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, 150);
  // False here means "asking": the confirm popup appears some steps later.
  EXPECT_FALSE(popup->start_game(S::DUNGEON_SLIME, false));
  step(14);
  ASSERT_TRUE(mgr().is_show(index::COMMON_CONFIRM_POPUP));
  popup->onDirectEnter(nullptr);
  // 150 owned against a price of 200: the shortage reports the full 200, not the missing 50.
  EXPECT_EQ(shortages, (std::vector<int64_t>{200}));
  EXPECT_FALSE(loaded("loading"));
  // Exactly the price is enough.
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, 200);
  popup->onDirectEnter(nullptr);
  EXPECT_TRUE(dungeons().is_direct_enter());
  step(60);
  EXPECT_TRUE(loaded("dungeon_slime"));
}

TEST_F(dungeon_select_popup, a_forced_start_skips_the_warnings_but_an_empty_party_still_stops_it) {
  map::stage_info_mgr::instance().load_from_server(2, 2, 1, -1);  // the stage before the fire mountain
  dungeon_select* popup = open_ready(S::DUNGEON_FIRE_MOUNTAIN);
  ASSERT_NE(popup, nullptr);
  // The second argument forces the start, yet this dungeon has no party, so it ends in a popup and
  // without a reset.
  EXPECT_FALSE(popup->start_game(S::DUNGEON_FIRE_MOUNTAIN, true));
  EXPECT_TRUE(common_popup_shown()) << "the party-empty popup";
  EXPECT_EQ(game_resets, 0);
}

TEST_F(dungeon_select_popup, the_level_arrows_show_only_toward_levels_that_can_be_played) {
  // Reached level 3, last played level 1: there is nothing below 1, while 2 can be played.
  progress().load_from_server(S::DUNGEON_BOSS, 3, 1, 0);
  dungeon_select* popup = open_ready(S::DUNGEON_BOSS);
  ASSERT_NE(popup, nullptr);
  ns_dungeon::select::dungeon_start_lv* lv = chooser(popup, S::DUNGEON_BOSS);
  ASSERT_NE(lv, nullptr);
  EXPECT_FALSE(lv->is_left_shown());
  EXPECT_TRUE(lv->is_right_shown());
  // Two steps lead from 1 over 2 to the reached level 3.
  popup->onDungeonLvRightClick(S::DUNGEON_BOSS);
  popup->onDungeonLvRightClick(S::DUNGEON_BOSS);
  EXPECT_EQ(progress().get_last_play_lv(S::DUNGEON_BOSS), 3);
  // Fetched again, so the checks do not depend on the row object surviving the clicks.
  lv = chooser(popup, S::DUNGEON_BOSS);
  EXPECT_TRUE(lv->is_left_shown());
  EXPECT_FALSE(lv->is_right_shown());
  // Calls the handler although the arrow is hidden: the limit has to hold there too, not just in
  // what is shown.
  popup->onDungeonLvRightClick(S::DUNGEON_BOSS);
  EXPECT_EQ(progress().get_last_play_lv(S::DUNGEON_BOSS), 3) << "never above the reached level";
}

// Builds the counter, its mark list and its clock without the popup around them.
class entry_count_widget : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    ns_dungeon::register_dungeon_select_templates();
    engine::game_object* root = engine::create_object("free_count");
    list_ = engine::create_object("list", root)->add_component<ns_dungeon::free_count_list>();
    // Has to be the name the mark's builder is registered under, or the list could make no marks.
    list_->set_parts("prefab/popup/dungeon/free_count_item");
    engine::game_object* clock = engine::create_object("time", root);
    time_ = clock->add_component<ns_dungeon::free_count_time>();
    text_ = clock->add_component<engine::text>();
    time_->set_parts(text_);
    widget_ = root->add_component<ns_dungeon::free_count>();
    widget_->set_parts(list_, time_);
    step();
  }
  // Opacity of the marks in list order: 1 for an entry still left, 0.33 for a used one.
  std::vector<float> marks() const {
    std::vector<float> out;
    for (const auto& each : list_->items()) out.push_back(each->img()->alpha());
    return out;
  }
  // The row reads entries left, maximum and seconds already waited. It goes straight to the answer
  // handler, without a request.
  static void counter(const std::string& in_row) {
    deliver<&ns_dungeon::dungeon_connect_mgr::onRefreshAns>("0|1|end|" + in_row + "|end|end");
  }

  ns_dungeon::free_count_list* list_ = nullptr;
  ns_dungeon::free_count_time* time_ = nullptr;
  ns_dungeon::free_count* widget_ = nullptr;
  engine::text* text_ = nullptr;
};

TEST_F(entry_count_widget, marks_and_the_clock_follow_each_refresh_answer) {
  counter("3|5|1200");
  counter("3|5|1200");  // made anew, not added
  EXPECT_EQ(marks(), (std::vector<float>{1.0f, 1.0f, 1.0f, 0.33f, 0.33f}));
  // 1200 seconds of the hour have passed: 3600 - 1200 = 2400 seconds, or 40:00. With 0 passed the
  // full hour shows, in the longer format.
  EXPECT_EQ(text_->get_text(), "40:00");
  EXPECT_TRUE(time_->is_counting());
  counter("3|5|0");
  EXPECT_EQ(text_->get_text(), "01:00:00");
  counter("5|5|0");
  // At 5 of 5 there is nothing to wait for, so the clock is hidden and stopped.
  EXPECT_FALSE(time_->owner()->active_self());
  EXPECT_FALSE(time_->is_counting());
  counter("0|0|0");
  EXPECT_TRUE(marks().empty());
}

TEST_F(entry_count_widget, a_server_that_keeps_answering_zero_is_asked_once_a_second) {
  in_battle(S::DUNGEON_SLIME);  // so that the refresh can go out
  // 3600 seconds waited leaves zero on the clock, and each scripted answer says so again.
  link.server->script("dungeon_refresh_req", {.body = std::string("0|1|end|2|5|3600|end|end")}, "", 100);
  counter("2|5|3600");
  for (int i = 0; i < 130; ++i) {  // over two seconds, each answer taken in at once
    drain();
    step();
  }
  const size_t asked = sent("dungeon_refresh_req").size();
  // The lower bound proves that it asks again, the upper one that it does not ask on each of the
  // 130 steps.
  EXPECT_GE(asked, 2u) << "a zero after the wait asks again";
  EXPECT_LE(asked, 5u) << "once a second";
}

}  // namespace
}  // namespace dungeon_test

// The boss dungeon in the composed client against the devserver on
// loopback, as a returning player (boss dungeon reached to level 3, last
// played 2; the refresh answer gives one free key and 3 of 5 entries): the
// world map's dungeon node, the select popup's start, both sides made, the
// camera trip, the fight with its kill drops, the fail report for the open
// level and the fail popup; its retry button plays the dungeon again in the
// same scene, paid with an entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "abilities/tactics_info_mgr.h"
#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "world_map/map_mgr.h"
#include "arena/dungeon/screens/dungeon_select.h"
#include "arena/dungeon/screens/dungeon_select_list.h"
#include "battle/stage_battle/brain.h"
#include "engine/ui_button.h"
#include "battle/frame/result_reward_list.h"
#include "battle_modes/dungeon/dungeon_result.h"
#include "battle_modes/dungeon_boss/dungeon_boss_enums.h"
#include "battle_modes/dungeon_boss/scene_dungeon_boss.h"
#include "composed_client_fixture.h"
#include "dungeon_play.h"
#include "dungeon_player_fixture.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "hero_screens/ingame/contents.h"
#include "hero_screens/ingame/hero_bar_template.h"
#include "hero_screens/ingame/ingame_item.h"
#include "hero_screens/ingame/ingame_list.h"
#include "parties/party_info_abstract.h"
#include "parties/party_info_mgr.h"
#include "frame/scene_enum.h"
#include "stage_play.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using states = ns_scene_dungeon_boss::enums;
constexpr int32_t BOSS = ns_scene::scene_enum::DUNGEON_BOSS;
constexpr uint64_t SEED = 11;
constexpr int MAX_FRAMES = 60 * 60 * 8;
const std::set<std::string> DUNGEON_REQUESTS = {"dungeon_refresh_req", "dungeon_key_sub_req", "goods_add2_req",
                                                "dungeon_clear3_req", "dungeon_fail_req", "dungeon_cooltime_sub_req"};

class dungeon_boss : public e2e_support::composed_client_test {
 protected:
  // Reached level 3, last played level 2, clear count 3.
  bool script_returning_player() {
    e2e_support::remake_dungeons_at_the_lobby(app_);
    return script_basic_info("|6|2|2|3|", "|6|3|2|3|");
  }
  // The definitions read the monster table as it stands when they are
  // made: made again once the login has loaded it (an earlier test in this
  // process may have made them before), with the map's dungeon stages bound again.
  bool script_grown_returning_player() {
    e2e_support::remake_dungeons_at_the_lobby(app_);
    std::string heroes;
    for (const int hero : {31, 3, 4, 5, 6, 7, 8}) {
      heroes += "|" + std::to_string(hero) + "|9999999|5|2|4|10|0|0|0";
      // The server owns the same grown heroes.
      if (!server_->apply("hero_add_req", {{"idx", std::to_string(hero)}}) ||
          !server_->apply("hero_sync2_req", {{"idx", std::to_string(hero)}, {"exp", "9999999"}, {"star", "5"},
                                             {"awake", "2"}, {"trans", "4"}, {"g_awake", "10"}, {"card", "0"}}))
        return false;
    }
    return script_basic_info({{"|6|2|2|3|", "|6|3|2|3|"},
                              {std::string(SEVEN_HEROES).substr(4), heroes + "|end|"}});
  }
  bool play(int32_t in_lv) {
    play_ = std::make_unique<client::dungeon_play>(app_, BOSS, in_lv, SEED);
    play_->feed().set_state_printer([this](int in_type) { entered_.push_back(in_type); });
    const bool done = run_until([&] { return play_->is_done(); }, MAX_FRAMES, 1);
    if (!done) ADD_FAILURE() << "stuck at " << client::dungeon_play::step_name(play_->current_step());
    return done;
  }
  // The dungeon's requests in the order they were sent.
  std::vector<devserver::recorded_request> dungeon_requests() const {
    std::vector<devserver::recorded_request> out;
    for (const auto& each : server_->requests())
      if (DUNGEON_REQUESTS.contains(each.name)) out.push_back(each);
    return out;
  }
  static std::string field(const devserver::recorded_request& in_request, const std::string& in_name) {
    for (const auto& each : in_request.fields)
      if (each.name == in_name) return each.value;
    return "<missing>";
  }
  // The select popup has its refresh answer and takes clicks.
  static bool is_select_ready() {
    auto* select = dynamic_cast<ns_dungeon::dungeon_select*>(shown(index::DUNGEON_SELECT));
    return select != nullptr && select->is_refresh_packet_receive() && !select->is_clicked() && !select->did_click();
  }
  static ns_popup::popup* shown(index in_index) {
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    return popups.is_show(in_index) ? popups.get_item(in_index) : nullptr;
  }

  // The kinds of the boss ingredients dropped between the key's payment and
  // the report; each drop gives twice the level played (2).
  static std::set<std::string> ingredient_kinds(const std::vector<devserver::recorded_request>& in_sent) {
    std::set<std::string> kinds;
    for (size_t i = 2; i + 1 < in_sent.size(); ++i) {
      EXPECT_EQ(in_sent[i].name, "goods_add2_req");
      EXPECT_EQ(field(in_sent[i], "type"), "13") << "a boss ingredient";
      EXPECT_EQ(field(in_sent[i], "value"), "4") << "2 x level 2";
      kinds.insert(field(in_sent[i], "idx"));
    }
    return kinds;
  }

  std::unique_ptr<client::dungeon_play> play_;
  std::vector<int> entered_;
};

TEST_F(dungeon_boss, a_lost_fight_reports_its_drops_and_the_open_level_and_the_retry_pays_with_an_entry) {
  ASSERT_TRUE(script_returning_player());
  ASSERT_TRUE(play(2));
  // The fixture's party does not hold out against level 2's kings.
  ASSERT_EQ(play_->current_step(), client::dungeon_play::step::RESULT_FAIL);
  // Sides, trip, ready, fight, fail and its popup, in the pattern's order.
  const std::vector<int> flow = {states::MAKE_ENEMY_TEAM, states::MAKE_MY_TEAM, states::MAKE_ETC, states::CAMERA_TRIP,
                                 states::READY,           states::BATTLE,       states::FAIL,     states::FAIL_RESULT};
  EXPECT_EQ(entered_, flow);

  const auto sent = dungeon_requests();
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent.front().name, "dungeon_refresh_req");
  EXPECT_EQ(sent[1].name, "dungeon_key_sub_req") << "the free key pays at READY";
  EXPECT_EQ(field(sent[1], "dungeon_index"), "6");
  // Whatever the fight killed before it was lost dropped its ingredient.
  const std::set<std::string> kinds = ingredient_kinds(sent);
  const auto& fail = sent.back();
  ASSERT_EQ(fail.name, "dungeon_fail_req");
  EXPECT_EQ(field(fail, "idx"), "6");
  EXPECT_EQ(field(fail, "lv"), "3") << "the open level, not the level played";
  EXPECT_NE(field(fail, "exp_hero_list"), "<missing>");
  EXPECT_TRUE(server_->requests_named("dungeon_clear3_req").empty());

  // The popup names the last played level and shows the drops merged by kind.
  auto* popup = dynamic_cast<ns_scene_dungeon::dungeon_result_fail*>(shown(index::DUNGEON_RESULT_FAIL));
  ASSERT_NE(popup, nullptr);
  const std::string title = popup->txt_title()->get_text();
  EXPECT_NE(title.find("2"), std::string::npos) << title;
  engine::game_object* list_obj = client::stage_play::find_descendant(popup->owner(), "reward");
  auto* rewards = list_obj ? list_obj->get_component<ns_scene_ingame::result::reward::list>() : nullptr;
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(rewards->items().size(), kinds.size()) << "one row per ingredient";

  // Its retry opens the select popup; the start there restarts the battle
  // in this scene, and without keys an entry pays.
  devserver::scripted_answer no_keys;
  no_keys.body = "0|1|end|3|5|1200|end|7200|end";
  server_->script("dungeon_refresh_req", no_keys, "", 1);
  std::vector<int> again_states;
  ns_scene_game::brain::set_enter_listener([&again_states](int in_type) { again_states.push_back(in_type); });
  ASSERT_TRUE(run_until([popup] { return !popup->did_click(); }, 60, 1)) << "the popup has opened";
  ASSERT_TRUE(tap(index::DUNGEON_RESULT_FAIL, "btn_retry"));
  ASSERT_TRUE(run_until(is_select_ready, 300, 1));
  engine::game_object* start = client::dungeon_play::start_button_of(BOSS);
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(tap(*start));
  const bool ended =
      run_until([&] { return !again_states.empty() && again_states.back() == states::FAIL_RESULT; }, MAX_FRAMES, 1);
  ns_scene_game::brain::set_enter_listener(nullptr);
  ASSERT_TRUE(ended);
  EXPECT_EQ(app_.scene_name(), "dungeon_boss") << "the same scene, reset";
  EXPECT_EQ(again_states.front(), states::BRIDGE) << "a restart waits behind the loading screen";
  const auto again = dungeon_requests();
  ASSERT_GT(again.size(), sent.size() + 1);
  EXPECT_EQ(again[sent.size()].name, "dungeon_refresh_req");
  EXPECT_EQ(again[sent.size() + 1].name, "dungeon_cooltime_sub_req");
}

TEST_F(dungeon_boss, a_won_fight_reports_the_clear_of_the_level_played) {
  ASSERT_TRUE(script_grown_returning_player());
  const int hook = e2e_support::add_charge_order(app_);
  const bool played = play(2);
  app_.remove_tick_hook(hook);
  ns_tactics::tactics_info_mgr_my::instance().reset_tactics_all();
  ASSERT_TRUE(played);
  ASSERT_EQ(play_->current_step(), client::dungeon_play::step::RESULT_CLEAR);
  EXPECT_EQ(entered_.back(), states::CLEAR_RESULT);

  const auto sent = dungeon_requests();
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent[0].name, "dungeon_refresh_req");
  EXPECT_EQ(sent[1].name, "dungeon_key_sub_req");
  EXPECT_FALSE(ingredient_kinds(sent).empty()) << "the kings and their summons dropped ingredients";
  const auto& clear = sent.back();
  ASSERT_EQ(clear.name, "dungeon_clear3_req");
  EXPECT_EQ(field(clear, "idx"), "6");
  EXPECT_EQ(field(clear, "lv"), "2") << "the level played";
  EXPECT_EQ(field(clear, "add_clear_count"), "0");
  EXPECT_NE(field(clear, "exp_hero_list"), "<missing>");
  EXPECT_NE(field(clear, "exp_soldier_list"), "<missing>");
  EXPECT_TRUE(server_->requests_named("dungeon_fail_req").empty());

  auto* popup = dynamic_cast<ns_scene_dungeon::dungeon_result_clear*>(shown(index::DUNGEON_RESULT_CLEAR));
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(popup->txt_title()->get_text().find("2"), std::string::npos) << popup->txt_title()->get_text();
}

// A loss leaves nothing the next battle reads: the same level again from the
// map, watched with the effects off, is the same battle.
TEST_F(dungeon_boss, one_seed_traces_one_battle_twice_also_with_effects_off) {
  ASSERT_TRUE(script_returning_player());
  ASSERT_TRUE(play(2));
  ASSERT_EQ(play_->current_step(), client::dungeon_play::step::RESULT_FAIL);
  const uint64_t first_hash = play_->trace().hash();
  game_info_mgr::instance().use_effect_set(false, false);
  play_.reset();
  // The server keeps the spent key and the gained experience: back to its
  // seed, so only the client could carry something into the second battle.
  server_->reset();
  const bool again = play(2);
  game_info_mgr::instance().use_effect_set(true, false);
  ASSERT_TRUE(again);
  EXPECT_EQ(play_->current_step(), client::dungeon_play::step::RESULT_FAIL);
  EXPECT_EQ(play_->trace().hash(), first_hash);
}

// The hero bar read off the boss battle's tree: one item per hero of the
// party in slot order, the hit-point fill after the first hit, every item at
// its resting x (the party's heroes have no skill to ready), and each hero's
// death turning its portrait grey with a flip.
TEST_F(dungeon_boss, the_hero_bar_follows_the_party_through_the_fight) {
  ASSERT_TRUE(script_returning_player());
  std::vector<int32_t> party, shown;
  bool hit = false, at_rest = true;
  std::set<int32_t> grey, flipped;
  const int hook = app_.add_tick_hook(engine::tick_phase::input, [&] {
    engine::game_object* root = engine::find(ns_scene_dungeon_boss::scene_dungeon_boss::ROOT_NAME);
    engine::game_object* obj = root ? client::stage_play::find_descendant(root, ns_hero_ui::ingame::MY_LIST_NAME) : nullptr;
    auto* bar = obj ? obj->get_component<ns_hero_ui::ingame::ingame_list>() : nullptr;
    if (bar == nullptr || bar->item_count() == 0) return;
    if (shown.empty()) {
      const int32_t scene = ns_scene::scene_mgr::instance()->current_battle_scene_index_for_party();
      const auto& parties = ns_party::party_info_mgr_my::instance();
      const auto* set = parties.get_party_info(scene, parties.get_current_set_index(scene));
      for (const int32_t slot : set->party_index_list())
        if (const int32_t hero = set->get_party_hero_index(slot); hero != -1) party.push_back(hero);
      for (size_t i = 0; i < bar->item_count(); ++i) shown.push_back(bar->item_at(i)->hero_index());
    }
    for (size_t i = 0; i < bar->item_count(); ++i) {
      const ns_hero_ui::ingame::ingame_item* item = bar->item_at(i);
      if (item->img_hp_gauge()->fill_amount() < 1.0f) hit = true;
      at_rest = at_rest && item->pos_x() == ns_hero_ui::ingame::ingame_item::POS_X_NORMAL;
      if (item->img_pic()->get_color().r >= 0.5f) continue;
      grey.insert(item->hero_index());
      if (item->flip()->is_playing()) flipped.insert(item->hero_index());
    }
  });
  const bool done = play(2);
  app_.remove_tick_hook(hook);
  ASSERT_TRUE(done);
  ASSERT_EQ(play_->current_step(), client::dungeon_play::step::RESULT_FAIL);
  ASSERT_FALSE(party.empty());
  EXPECT_EQ(shown, party);
  EXPECT_TRUE(hit) << "a hit lowers a hero's fill";
  EXPECT_TRUE(at_rest);
  const std::set<int32_t> everyone(party.begin(), party.end());
  EXPECT_EQ(grey, everyone) << "the lost fight killed every hero";
  EXPECT_EQ(flipped, everyone);
}

}  // namespace

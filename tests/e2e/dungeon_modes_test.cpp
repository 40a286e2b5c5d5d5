// The slime, fire mountain and martin dungeons in the composed client
// against the devserver on loopback, as the returning player: the world
// map's dungeon node, the select popup's start, the battle, the clear
// request, then the clear reward's report, and the clear popup listing what
// was taken; the martin fight is lost with the sample content, so its path
// ends in the fail report and popup.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "arena/dungeon/dungeon_mgr.h"
#include "battle/frame/result_reward_list.h"
#include "battle_modes/dungeon/dungeon_result.h"
#include "battle_modes/dungeon_fire_mountain/dungeon_fire_mountain_enums.h"
#include "battle_modes/dungeon_martin/dungeon_martin_enums.h"
#include "battle_modes/dungeon_slime/dungeon_slime_enums.h"
#include "composed_client_fixture.h"
#include "dungeon_play.h"
#include "dungeon_player_fixture.h"
#include "frame/scene_enum.h"
#include "stage_play.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
constexpr uint64_t SEED = 11;
constexpr int MAX_FRAMES = 60 * 60 * 12;
const std::set<std::string> DUNGEON_REQUESTS = {"dungeon_refresh_req",  "dungeon_key_sub_req", "goods_add2_req",
                                                "dungeon_clear3_req",   "dungeon_fail_req",    "equipment_add2_req",
                                                "reward_box_add2_req", "dungeon_cooltime_sub_req"};

class dungeon_modes : public e2e_support::composed_client_test {
 protected:
  // Plays the level from wherever the client stands; the trace hash, empty when stuck.
  std::string play(int32_t in_scene, int32_t in_lv, uint64_t in_seed = SEED) {
    play_ = std::make_unique<client::dungeon_play>(app_, in_scene, in_lv, in_seed);
    entered_.clear();
    play_->feed().set_state_printer([this](int in_type) { entered_.push_back(in_type); });
    if (!run_until([&] { return play_->is_done(); }, MAX_FRAMES, 1)) {
      ADD_FAILURE() << "stuck at " << client::dungeon_play::step_name(play_->current_step());
      return "";
    }
    return ns_battle_trace::battle_trace::hex(play_->trace().hash());
  }
  // The dungeon's requests in the order they were sent.
  std::vector<devserver::recorded_request> dungeon_requests() const {
    std::vector<devserver::recorded_request> out;
    // From the select popup's refresh on: the login's own reports come before.
    for (const auto& each : server_->requests())
      if ((!out.empty() || each.name == "dungeon_refresh_req") && DUNGEON_REQUESTS.contains(each.name))
        out.push_back(each);
    return out;
  }
  static std::string field(const devserver::recorded_request& in_request, const std::string& in_name) {
    for (const auto& each : in_request.fields)
      if (each.name == in_name) return each.value;
    return "<missing>";
  }
  // Refresh, the entry (a free key or an entry count), the kills' drops
  // (goods of `in_drop_type`, one each), then the result request and, after a
  // clear, the clear reward's report; the drops' kinds.
  static std::set<std::string> expect_order(const std::vector<devserver::recorded_request>& in_sent, int32_t in_scene,
                                            const std::string& in_drop_type, const std::string& in_result_request,
                                            const std::string& in_reward_request) {
    std::set<std::string> kinds;
    const size_t tail = in_reward_request.empty() ? 1 : 2;
    if (in_sent.size() < 2 + tail) {
      ADD_FAILURE() << "too few requests: " << in_sent.size();
      return kinds;
    }
    EXPECT_EQ(in_sent[0].name, "dungeon_refresh_req");
    EXPECT_TRUE(in_sent[1].name == "dungeon_key_sub_req" || in_sent[1].name == "dungeon_cooltime_sub_req")
        << in_sent[1].name << ": the entry is paid at READY";
    size_t at = 2;
    for (; at < in_sent.size() && in_sent[at].name == "goods_add2_req"; ++at) {
      EXPECT_EQ(field(in_sent[at], "type"), in_drop_type);
      EXPECT_EQ(field(in_sent[at], "value"), "1");
      kinds.insert(field(in_sent[at], "idx"));
    }
    EXPECT_EQ(at + tail, in_sent.size()) << "the result request (and the clear reward) last";
    if (at + tail != in_sent.size()) return kinds;
    EXPECT_EQ(in_sent[at].name, in_result_request);
    EXPECT_EQ(field(in_sent[at], "idx"), std::to_string(in_scene));
    if (!in_reward_request.empty()) {
      EXPECT_EQ(in_sent[at + 1].name, in_reward_request);
    }
    return kinds;
  }
  // The rows of the result popup's reward list.
  static size_t result_popup_rewards(index in_popup) {
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    ns_popup::popup* popup = popups.is_show(in_popup) ? popups.get_item(in_popup) : nullptr;
    engine::game_object* list_obj = popup ? client::stage_play::find_descendant(popup->owner(), "reward") : nullptr;
    auto* rewards = list_obj ? list_obj->get_component<ns_scene_ingame::result::reward::list>() : nullptr;
    return rewards ? rewards->items().size() : 0;
  }
  std::unique_ptr<client::dungeon_play> play_;
  std::vector<int> entered_;
};

TEST_F(dungeon_modes, the_slime_dungeon_clears_and_its_levels_reward_follows_the_clear) {
  using states = ns_scene_dungeon_slime::enums;
  constexpr int32_t SLIME = ns_scene::scene_enum::DUNGEON_SLIME;
  e2e_support::remake_dungeons_at_the_lobby(app_);
  ASSERT_TRUE(e2e_support::script_strong_dungeon_player(*server_));
  // With seed 5 the line-up beats the slime giant within the 180 s.
  const std::string hash = play(SLIME, 1, 5);
  ASSERT_EQ(play_->current_step(), client::dungeon_play::step::RESULT_CLEAR);
  EXPECT_EQ(app_.scene_name(), "dungeon_slime");
  const std::vector<int> flow = {states::MAKE_ENEMY_TEAM, states::MAKE_MY_TEAM, states::MAKE_ETC, states::RESET,
                                 states::READY,           states::BATTLE,       states::CLEAR,    states::CLEAR_RESULT};
  EXPECT_EQ(entered_, flow);
  const auto sent = dungeon_requests();
  // No kill drops; the reward is goods: 2 x level 1 of upgrade ingredient 0.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[2].name, "dungeon_clear3_req");
  EXPECT_EQ(field(sent[2], "idx"), "16");
  EXPECT_EQ(field(sent[2], "lv"), "1");
  EXPECT_EQ(sent[3].name, "goods_add2_req");
  EXPECT_EQ(field(sent[3], "type"), "16");
  EXPECT_EQ(field(sent[3], "idx"), "0");
  EXPECT_EQ(field(sent[3], "value"), "2");
  EXPECT_EQ(result_popup_rewards(index::DUNGEON_RESULT_CLEAR), 1u);
  EXPECT_EQ(hash.size(), 16u);
}

// The fire mountain's twenty enemies hold their ground in five waves 18
// apart on its long field; the line-up marches through all of them well
// within the 600 s. Each boss-type kill reports its equipment ingredient,
// then the clear, then the clear reward rolled for level 1 (always reward
// box 0); the clear popup lists the drops and the box.
TEST_F(dungeon_modes, the_fire_mountain_is_cleared_wave_by_wave_and_its_rolled_box_follows_the_clear) {
  using states = ns_scene_dungeon_fire_mountain::enums;
  constexpr int32_t FIRE = ns_scene::scene_enum::DUNGEON_FIRE_MOUNTAIN;
  e2e_support::remake_dungeons_at_the_lobby(app_);
  ASSERT_TRUE(e2e_support::script_strong_dungeon_player(*server_));
  const int charge = e2e_support::add_charge_order(app_);
  const std::string hash = play(FIRE, 1);
  app_.remove_tick_hook(charge);
  ns_tactics::tactics_info_mgr_my::instance().reset_tactics_all();
  ASSERT_EQ(play_->current_step(), client::dungeon_play::step::RESULT_CLEAR);
  EXPECT_EQ(app_.scene_name(), "dungeon_fire_mountain");
  const std::vector<int> flow = {states::MAKE_ENEMY_TEAM, states::MAKE_MY_TEAM, states::MAKE_ETC, states::CAMERA_TRIP,
                                 states::READY,           states::BATTLE,       states::CLEAR,    states::CLEAR_RESULT};
  EXPECT_EQ(entered_, flow);
  const auto sent = dungeon_requests();
  const auto kinds = expect_order(sent, FIRE, "14", "dungeon_clear3_req", "reward_box_add2_req");
  for (const std::string& kind : kinds) EXPECT_TRUE(kind >= "0" && kind <= "3") << "grade " << kind;
  ASSERT_EQ(sent.size(), 2u + 20u + 2u) << "every one of the twenty is a boss-type kill with its drop";
  const auto& clear = sent[sent.size() - 2];
  EXPECT_EQ(field(clear, "lv"), "1");
  EXPECT_EQ(field(clear, "add_clear_count"), "1") << "paid with an entry, not a free key";
  EXPECT_EQ(field(sent.back(), "idx"), "0") << "level 1 always rolls box 0";
  EXPECT_EQ(field(sent.back(), "is_force"), "0");
  EXPECT_EQ(result_popup_rewards(index::DUNGEON_RESULT_CLEAR), kinds.size() + 1);
  EXPECT_EQ(hash.size(), 16u);
}

// The line-up falls to the martin dungeon's 161 attackers after killing some:
// the MARTIN drops (at most 10) are reported before the fail and listed.
TEST_F(dungeon_modes, the_martin_dungeon_reports_its_card_ingredient_drops_before_the_fail) {
  using states = ns_scene_dungeon_martin::enums;
  constexpr int32_t MARTIN = ns_scene::scene_enum::DUNGEON_MARTIN;
  e2e_support::remake_dungeons_at_the_lobby(app_);
  ASSERT_TRUE(e2e_support::script_strong_dungeon_player(*server_));
  // With seed 9 the line-up kills MARTIN units before it falls (with most seeds, since the slime card
  // summons its slimes, it falls with none killed).
  const std::string hash = play(MARTIN, 1, 9);
  ASSERT_EQ(play_->current_step(), client::dungeon_play::step::RESULT_FAIL);
  EXPECT_EQ(app_.scene_name(), "dungeon_martin");
  ASSERT_GE(entered_.size(), 4u);
  EXPECT_EQ(entered_[3], states::CAMERA_TRIP);
  const auto sent = dungeon_requests();
  const auto kinds = expect_order(sent, MARTIN, "15", "dungeon_fail_req", "");
  EXPECT_FALSE(kinds.empty()) << "MARTIN kills drop card ingredients";
  EXPECT_LE(sent.size(), 2u + 10u + 1u) << "at most 10 drops";
  EXPECT_EQ(result_popup_rewards(index::DUNGEON_RESULT_FAIL), kinds.size());
  EXPECT_EQ(hash.size(), 16u);
}

}  // namespace

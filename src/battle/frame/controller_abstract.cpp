/*
 * Applies the rules of a running battle: it turns unit deaths into kills, drops, revivals and
 * finally a clear or a failure, and answers the reset, menu, revival and back button events.
 * add_event connects these sources to the handlers; a death enters at onUnitDead and goes on to
 * the handler of its side. Both side handlers try a revival first, then a joker, and look at the
 * end of the battle last. The brain and the game data are looked up through scene_ at each use and
 * may be null.
 */
#include "battle/frame/controller_abstract.h"

#include <any>

#include "battle/frame/battle_frame_links.h"
#include "battle/frame/brain_abstract.h"
#include "battle/frame/scene_ingame_abstract.h"
#include "combat/global_buff_mgr.h"
#include "engine/analytics.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/logic_enums.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/team_abstract.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_ingame {

namespace {

using ns_team::team_enum;
using ns_unit::unit_enum;
constexpr auto EXIT_CONFIRM = ns_popup::popup_enum::index::EXIT_CONFIRM;

// The defended object of a side: its game object of unit index 0.
constexpr int32_t DEFENSE_OBJ_INDEX = 0;

// Only a side in the defence role can lose its object, so a missing team or another role answers
// false. A defending side without a util team counts as having lost it.
bool lost_defense_obj(team_enum::team_type in_team) {
  const battle_mgr& battle = battle_mgr::instance();
  const ns_team::team_abstract* team = battle.get_team(in_team);
  if (team == nullptr || team->battle_type() != side_role::DEFENSE) return false;
  const ns_team::util_team_abstract* util = battle.get_util_team(in_team);
  return util == nullptr || util->get_unit_using_type(unit_enum::GAME_OBJ, DEFENSE_OBJ_INDEX, -1) == nullptr;
}

// A side that has no team is not beaten; it needs a team with no unit left in the alive count.
bool is_beaten(team_enum::team_type in_team, bool in_is_include_dead_ing_unit) {
  const ns_team::team_abstract* team = battle_mgr::instance().get_team(in_team);
  return team != nullptr && team->get_alive_unit_count(in_is_include_dead_ing_unit, true) < 1;
}

}  // namespace

// The teams belong to battle_mgr and are only set up from here; dispose hands them back there.
void controller_abstract::init() {
  battle_mgr::instance().init_team();
  util_revival_ = std::make_unique<util_revival>();
}

bool controller_abstract::add_event() {
  if (!CustomCallback::add_event()) return false;
  battle_mgr& battle = battle_mgr::instance();
  game_event_mgr& hub = game_event_mgr::instance();
  listen(battle.event_unit_dead, this, &controller_abstract::onUnitDead);
  listen(battle.event_boss_gauge_init, this, &controller_abstract::onBossGaugeInit);
  listen(battle.event_reward_make, this, &controller_abstract::onRewardMake);
  listen(hub.event_game_start, this, &controller_abstract::onGameStart);
  listen(hub.event_game_reset, this, &controller_abstract::onGameReset);
  listen(hub.event_game_fail, this, &controller_abstract::onGameFail);
  listen(hub.event_revival_one, this, &controller_abstract::onRevivalOne);
  listen(map::map_mgr::instance().event_reward_take_succ, this, &controller_abstract::onRewardTakeSucc);
  listen(hub.event_touch_back_btn, this, &controller_abstract::onTouchBackBtn);
  listen(hub.event_menu_visible, this, &controller_abstract::onMenuVisible);
  return true;
}

bool controller_abstract::remove_event() { return CustomCallback::remove_event(); }

void controller_abstract::dispose() {
  // The listeners go before the teams, so no handler is called by these events while the teams are
  // taken down.
  remove_event();
  battle_mgr::instance().dispose_team();
}

brain_abstract* controller_abstract::brain() const { return scene_ != nullptr ? scene_->brain() : nullptr; }

game_data_abstract* controller_abstract::game_data() const {
  const brain_abstract* owner = brain();
  return owner != nullptr ? owner->game_data() : nullptr;
}

// Gives no drop here; on_enemy_unit_dead ignores the answer and goes on either way.
bool controller_abstract::take_dead_reward(const ns_unit::unit_dead_data&) { return false; }

bool controller_abstract::onUnitDead(const ns_unit::unit_dead_data& in_unit_dead_data) {
  // Deaths that arrive while no game is running change nothing: no mission count, no kill, no
  // second ending.
  if (scene_ == nullptr || !game_info_mgr::instance().is_game_ing()) return false;
  // Counted before the wipe check, so the monster whose death comes with a wipe still reaches its
  // mission.
  count_mission(in_unit_dead_data);
  // When a whole side is reported dead, the battle ends here without trying revivals, jokers or
  // single drops. Any other value falls through to the handler of the dead unit's side.
  const team_enum::team_type wiped = battle_mgr::instance().dead_all_team();
  if (wiped == team_enum::ENEMY_TEAM) {
    ++enemy_kill_count_;
    // The clear drop carries the level's first-clear rewards: it must not be lost on this path.
    if (set_clear()) {
      const ns_frame::vec2 center = in_unit_dead_data.unit_center_pos();
      take_clear_reward(center.x, center.y);
    }
    return true;
  }
  if (wiped == team_enum::MY_TEAM) {
    set_fail();
    return true;
  }
  if (in_unit_dead_data.team() == team_enum::ENEMY_TEAM) on_enemy_unit_dead(in_unit_dead_data);
  else if (in_unit_dead_data.team() == team_enum::MY_TEAM) on_my_unit_dead(in_unit_dead_data);
  return true;
}

// Reports 1 under the monster's unit index. Heroes, game objects, the player's own units and
// battles between players are left out, and an empty link skips the count.
void controller_abstract::count_mission(const ns_unit::unit_dead_data& in_dead_data) const {
  if (in_dead_data.team() != team_enum::ENEMY_TEAM || in_dead_data.unit_type() != unit_enum::MONSTER) return;
  if (battle_mgr::instance().in_pvp_scene()) return;
  if (const auto& count = battle_frame_links::instance().mission_count_monster) count(in_dead_data.unit_index(), 1);
}

// A revival or a joker that takes the dead unit's place returns early, so the failure check does
// not see the gap the death left. The joker steps in only for heroes and only under automatic
// control. The answer is true in each case and does not tell whether the battle was lost.
bool controller_abstract::on_my_unit_dead(const ns_unit::unit_dead_data& in_dead_data) {
  if (check_revival_skill_use(in_dead_data)) return true;
  if (game_info_mgr::instance().is_joker_control_auto() && in_dead_data.unit_type() == unit_enum::HERO &&
      joker_use_auto(in_dead_data))
    return true;
  if (!is_failed(true)) return true;
  if (set_fail()) take_fail_reward(in_dead_data.unit_center_pos().x, in_dead_data.unit_center_pos().y);
  return true;
}

// A revived enemy is neither a kill nor a drop. The count and the drop come before the joker, so a
// hero that a joker replaces still counts, but the clear check is then skipped. Unlike the
// player's side, the enemy joker does not depend on the automatic control setting; it needs a
// battle between players.
bool controller_abstract::on_enemy_unit_dead(const ns_unit::unit_dead_data& in_dead_data) {
  if (check_revival_skill_use(in_dead_data)) return true;
  ++enemy_kill_count_;
  take_dead_reward(in_dead_data);
  if (battle_mgr::instance().in_pvp_scene() && in_dead_data.unit_type() == unit_enum::HERO &&
      joker_use_auto(in_dead_data))
    return true;
  check_clear(in_dead_data.unit_center_pos().x, in_dead_data.unit_center_pos().y);
  return true;
}

// The wipe report is asked first, as it holds even without a team object. After that a missing
// team means not failed, and a lost defence object fails the battle even with units left.
bool controller_abstract::is_failed(bool in_is_include_dead_ing_unit) const {
  if (battle_mgr::instance().dead_all_team() == team_enum::MY_TEAM) return true;
  if (battle_mgr::instance().my_team() == nullptr) return false;
  if (lost_defense_obj(team_enum::MY_TEAM)) return true;
  return is_beaten(team_enum::MY_TEAM, in_is_include_dead_ing_unit);
}

bool controller_abstract::is_clear(bool in_is_include_dead_ing_unit) const {
  const battle_mgr& battle = battle_mgr::instance();
  if (battle.dead_all_team() == team_enum::ENEMY_TEAM) return true;
  if (battle.enemy_team() == nullptr) return false;
  // Only between players does a fallen defence object end the battle by itself.
  if (battle.in_pvp_scene() && lost_defense_obj(team_enum::ENEMY_TEAM)) return true;
  return is_beaten(team_enum::ENEMY_TEAM, in_is_include_dead_ing_unit);
}

bool controller_abstract::check_clear(float in_reward_pos_x, float in_reward_pos_y) {
  const brain_abstract* owner = brain();
  if (owner == nullptr || !owner->is_battle_mode()) return false;
  // Failure goes before clear: if the last units of both sides are down at once, is_failed answers
  // true and no clear is given.
  if (is_failed(true) || !is_clear(true)) return false;
  // The reward follows only when set_clear accepts the clear, so a refused clear gives no drop.
  if (!set_clear()) return false;
  take_clear_reward(in_reward_pos_x, in_reward_pos_y);
  return true;
}

bool controller_abstract::check_fail() { return is_failed(true) && set_fail(); }

// Without a reward helper the answer is false. The game data is passed on as it is and may be
// null.
bool controller_abstract::take_clear_reward(float in_x, float in_y) {
  return util_reward_ && util_reward_->take_clear_reward(in_x, in_y, game_data());
}

bool controller_abstract::take_fail_reward(float in_x, float in_y) {
  return util_reward_ && util_reward_->take_fail_reward(in_x, in_y);
}

bool controller_abstract::check_revival_skill_use(const ns_unit::unit_dead_data& in_dead_data) {
  return util_revival_ && util_revival_->check_revival_skill_use(scene_, &in_dead_data);
}

bool controller_abstract::joker_use_auto(const ns_unit::unit_dead_data& in_dead_data) {
  if (battle_mgr::instance().get_util_team(in_dead_data.team()) == nullptr) return false;
  const auto& joker_use = battle_frame_links::instance().joker_use;
  // The link is tested before the call because calling an empty std::function throws.
  return joker_use && joker_use(in_dead_data.team(), in_dead_data);
}

bool controller_abstract::reset() {
  // Without a reward helper nothing is reset, the kill count included, and the caller gets false.
  if (!util_reward_) return false;
  util_reward_->reset();
  enemy_kill_count_ = 0;
  return true;
}

// The player's side is refreshed in every scene, the enemy's only in battles between players.
// False means there is no scene manager; the results of the two refreshes are not passed on.
bool controller_abstract::refresh_global_buff() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr) return false;
  const int32_t scene_index = scenes->current_battle_scene_index_for_party();
  refresh_global_buff_internal(scene_index, team_enum::MY_TEAM);
  if (scenes->is_current_scene_pvp()) refresh_global_buff_internal(scene_index, team_enum::ENEMY_TEAM);
  return true;
}

bool controller_abstract::refresh_global_buff_internal(int32_t in_scene_index, int32_t in_team) {
  // Stays -1 unless the scene is a guild scene and the guild link is filled.
  int32_t guild_stage_index = -1;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const auto& guild_stage = battle_frame_links::instance().guild_last_played_stage_index;
  if (scenes != nullptr && scenes->is_guild_scene(in_scene_index) && guild_stage) guild_stage_index = guild_stage();
  return ns_global_buff::global_buff_mgr::instance().refresh_all(in_scene_index, in_team, true, guild_stage_index);
}

bool controller_abstract::refresh_game_data_after_global_buff_setting() {
  game_data_abstract* data = game_data();
  return data != nullptr && data->refresh_after_global_buff_setting();
}

int controller_abstract::go_world_map() {
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr) return 0;
  return scenes->change_scene(ns_scene::scene_enum::MAP, true, true, true);
}

void controller_abstract::onGameReset() {
  // When the scene cannot be reset, the player is taken to the world map instead of staying in the
  // old battle.
  if (scene_ != nullptr && !scene_->reset(true)) go_world_map();
}

void controller_abstract::onRevivalOne(team_enum::team_type in_team, float in_hp_ratio, ns_frame::vec2 in_pos,
                                       int32_t in_unit_id, float in_invincible_time) {
  if (util_revival_) util_revival_->revival_one(scene_, in_team, in_hp_ratio, in_pos, in_unit_id, in_invincible_time);
}

void controller_abstract::onRewardTakeSucc(const std::shared_ptr<ns_reward::reward_full_data>& in_reward_data) {
  game_data_abstract* data = game_data();
  // Rewards that arrive without data or before the brain has its game data are dropped silently.
  if (in_reward_data && data != nullptr) data->add_take_reward(in_reward_data);
}

void controller_abstract::onMenuVisible(bool in_is_visible) {
  if (scene_ != nullptr) scene_->set_visible_menu(in_is_visible);
}

// Works as a toggle. The first press pauses and opens the popup; a second press while it is open
// acts as No, lifting the pause and hiding the popup.
void controller_abstract::onTouchBackBtn() {
  game_info_mgr::instance().set_is_pause(true);
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  if (popups.is_show(EXIT_CONFIRM)) {
    onExitNo();
    popups.hide(EXIT_CONFIRM, true);
    return;
  }
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback yes;
  logic::enums::callback no;
  // The popup's copies keep the handlers; these handles only leave the local events.
  const std::shared_ptr<const bool> alive = listener_life().state();
  subscription on_yes = yes.connect([this, alive] {
    if (*alive) onExitYes();
  });
  subscription on_no = no.connect([this, alive] {
    if (*alive) onExitNo();
  });
  // std::any stores copies of yes and no, so the handlers have to be connected before this array
  // is built. The popup receives the entries by position: title, question, the Yes label and the
  // two callbacks.
  const std::any params[] = {lang.get_text("GIVE_UP"), lang.get_text("GIVE_UP_CONFIRM"), lang.get_text("YES"), yes,
                             no};
  popups.show_using_params(EXIT_CONFIRM, params);
}

void controller_abstract::onExitNo() { game_info_mgr::instance().set_is_pause(false); }

void controller_abstract::onExitYes() {
  // The stage and its level are read and reported before the scene change starts.
  const int32_t stage_index = map::map_mgr::instance().last_played_stage_index();
  const int32_t lv = map::stage_info_mgr::instance().get_lv(stage_index, true, false);
  engine::analytics_service().level_quit(stage_index, "lv", lv);
  go_world_map();
}

}  // namespace ns_scene_ingame

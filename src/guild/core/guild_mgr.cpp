/*
 * Moves the game between story and guild mode and keeps the guild map's data fresh meanwhile.
 * set_mode sets the mode flag, tells the listeners and, on entering, sends the basic queries and
 * begins polling for battle results. The two timers renew themselves: each completion calls the
 * method that sent the query, and that method arms the timer again, so a refused call ends the
 * cycle. The failure hooks lead back to the map or to story mode. The dispatch methods here raise
 * the manager's own event and the world map's event together.
 */
#include "guild/core/guild_mgr.h"

#include "combat/global_buff_mgr.h"
#include "engine/diagnostics.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/loading_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/shared_enums.h"
#include "frame/timer.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_links.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "guild/rules/guild_season_end_cooltime_info_mgr.h"
#include "heroes/hero_connect_mgr.h"
#include "network/game_connect_mgr.h"
#include "network/session.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_data_mgr.h"

namespace ns_guild {

namespace {

using ns_scene::scene_enum;
using ns_timer::timer_enum;

ns_timer::timer* timers() { return ns_timer::timer::instance(); }

// Both guild battle scenes count, so the ownership test and the failure handling treat them alike.
bool is_guild_battle_scene(int32_t in_scene_index) {
  return in_scene_index == scene_enum::GUILD_BATTLE || in_scene_index == scene_enum::GUILD_BATTLE_MONSTER;
}

// The scene loaded now. Not the scene as the player sees it: in guild mode
// that names the guild battle on the world map too.
int32_t loaded_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager this gives NONE, so set_fail_ingame treats it as being outside a guild
  // battle.
  return scenes ? scenes->current_origin_scene_index() : scene_enum::NONE;
}

}  // namespace

guild_mgr& guild_mgr::instance() {
  static guild_mgr mgr;
  return mgr;
}

guild_mgr::guild_mgr() : util_stage_reward_(std::make_unique<util_stage_reward>()) {}

// --- mode ---------------------------------------------------------------------------------

int guild_mgr::set_mode(bool in_is_guild_mode, bool in_is_process, bool in_is_after_login) {
  game_info_mgr& info = game_info_mgr::instance();
  // A second request for guild mode stops here with 0, so the queries and timers are not started
  // again. After a login the request goes through even though the flag is already set. Leaving
  // guild mode has no such guard and runs in full each time.
  if (in_is_guild_mode && !in_is_after_login && info.is_guild_mode()) return 0;
  // The flag must change before the rest: send_basic_query refuses to run while guild mode is off,
  // and listeners of the mode event that read the flag should find the new mode.
  info.set_is_guild_mode(in_is_guild_mode);
  // Without in_is_process only the flag changes: no event, no map rebuild, no query and no timer.
  if (!in_is_process) return 1;
  dispatch_mode_change(in_is_guild_mode);
  map::map_mgr& world = map::map_mgr::instance();
  world.dispatch_filter_make();
  world.refresh_map_filter();
  world.dispatch_unload();
  if (in_is_guild_mode) {
    // Both calls refuse a negative grade. Guild mode then stays on without queries or timers, and
    // set_mode still returns 1.
    send_basic_query(true, true);
    start_battle_result_get_timer();
    ns_global_buff::global_buff_mgr::instance().refresh_all(scene_enum::GUILD_BATTLE, ns_team::team_enum::MY_TEAM,
                                                            false, -1);
    ns_tutorial::tutorial_mgr::instance().start(ns_tutorial::tutorial_enum::GUILD_BATTLE, false);
  } else {
    // The battle result poll is not among the timers stopped here: it depends on the player's
    // grade, not on the mode.
    guild_season_end_cooltime_info_mgr::instance().stop_timer();
    stop_map_refresh_timer();
    world.dispatch_map_refresh(-1);
    world.dispatch_loaded(true);
  }
  return 1;
}

int guild_mgr::send_basic_query(bool in_is_mode_change, bool in_is_send_battle_cooltime_get) {
  const guild_info_mgr& state = guild_info_mgr::instance();
  const int32_t grade = state.my_grade();
  // Grade 0 is a real grade; only a negative one means there is nothing to ask for. The 0 returned
  // here is what ends the map refresh cycle in onMapRefreshTimerComplete.
  if (!game_info_mgr::instance().is_guild_mode() || grade < 0) return 0;
  guild_connect_mgr& connect = guild_connect_mgr::instance();
  connect.stage_get(grade, in_is_mode_change);
  connect.score_my_record_get(grade, state.my_team());
  connect.board_count_get();
  // The region parties are optional: when the link is empty the remaining queries still go out.
  if (const guild_links& links = guild_links::instance(); links.party_get)
    links.party_get(grade, -1);
  else
    engine::report(TAG, "send_basic_query: no region defence link, the region parties are not asked");
  ns_unit::hero::hero_connect_mgr::instance().hero_get();
  // Asked for on a mode change only; the periodic refresh passes false and leaves the battle
  // cooltime alone.
  if (in_is_send_battle_cooltime_get) connect.battle_cooltime_get();
  start_map_refresh_timer();
  return 1;
}

// --- timers ---------------------------------------------------------------------------------

int guild_mgr::start_battle_result_get_timer() {
  // Since the timer's completion calls this method again, a grade that has become negative also
  // ends the poll here.
  if (guild_info_mgr::instance().my_grade() < 0) return 0;
  // The first request goes out at once and the timer only spaces the following ones, so a new poll
  // does not wait 180 seconds for its first answer.
  guild_connect_mgr::instance().battle_result_get();
  ns_timer::timer* t = timers();
  if (!t) return 0;
  // The callback captures this, which stays valid because the manager is a static object that
  // lives until the program ends.
  return t->start_using_sec(timer_enum::GUILD_BATTLE_RESULT_GET, BATTLE_RESULT_GET_SEC, true,
                            [this](const ns_timer::timer_obj_list&) { onBattleResultGetTimerComplete(); }, {}, true);
}

int guild_mgr::stop_battle_result_get_timer() {
  ns_timer::timer* t = timers();
  return t ? t->remove_items(timer_enum::GUILD_BATTLE_RESULT_GET) : 0;
}

int guild_mgr::start_map_refresh_timer() {
  ns_timer::timer* t = timers();
  if (!t) return 0;
  return t->start_using_sec(timer_enum::GUILD_MAP_REFRESH, MAP_REFRESH_SEC, true,
                            [this](const ns_timer::timer_obj_list&) { onMapRefreshTimerComplete(); }, {}, true);
}

int guild_mgr::stop_map_refresh_timer() {
  ns_timer::timer* t = timers();
  return t ? t->remove_items(timer_enum::GUILD_MAP_REFRESH) : 0;
}

void guild_mgr::onBattleResultGetTimerComplete() { start_battle_result_get_timer(); }

void guild_mgr::onMapRefreshTimerComplete() {
  // The query restarts the timer itself; a refused one ends the cycle.
  if (send_basic_query(false, false) == 0) return;
  // Shown once the queries have been sent; it does not wait for their answers.
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("GUILD_REFRESH_NOTICE"));
}

// --- regions --------------------------------------------------------------------------------

void guild_mgr::set_last_played_stage_index(int32_t in_index) {
  // Negative and unchanged indices are dropped, so the server hears only of real changes. Starting
  // from -1, a call with 5 stores and sends 5, a second call with 5 does nothing, and a call with
  // -1 leaves 5 in place.
  if (in_index < 0 || in_index == last_played_stage_index_) return;
  last_played_stage_index_ = in_index;
  game_connect_mgr::instance().guild_stage_current_set(in_index);
}

// Sets the index without reporting it to the server. Unlike the setter it takes a negative value
// too, which puts the manager back to having no last played region.
bool guild_mgr::load_last_played_stage_index(int32_t in_index) {
  last_played_stage_index_ = in_index;
  return true;
}

map::stage_data_ptr guild_mgr::last_played_stage_data() const {
  if (last_played_stage_index_ < 0) return nullptr;
  return map::stage_data_mgr::instance().get_item(last_played_stage_index_);
}

int32_t guild_mgr::viewing_stage_index() const {
  if (!game_info_mgr::instance().is_guild_mode()) return -1;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // In battle the region being fought over counts, not the one last looked at. With 7 viewed and 3
  // last played, this gives 3 in a battle scene and 7 on the map.
  if (scenes && scenes->is_current_scene_battle()) return last_played_stage_index_;
  return viewing_stage_index_;
}

bool guild_mgr::is_my_region(int32_t in_scene_index, int32_t in_stage_index) const {
  // The region table is asked only when the scene is a guild battle; for other scenes the answer
  // is false whoever holds the region.
  return is_guild_battle_scene(in_scene_index) && guild_stage_info_mgr::instance().is_guild_my_region(in_stage_index);
}

int32_t guild_mgr::convert_stage_index_using_my_region(int32_t in_scene_index, int32_t in_stage_index) const {
  // Region 0 is valid, so callers must test for a negative result and not for zero.
  return is_my_region(in_scene_index, in_stage_index) ? in_stage_index : -1;
}

// --- battle hooks ---------------------------------------------------------------------------

int guild_mgr::set_battle_result(int32_t in_result, int32_t in_grade, int32_t in_stage,
                                 const std::string& in_enemy_uid, const map::stage_exp_data* in_stage_exp) {
  ns_network::session::instance().check_exception();
  // The opponent stores are emptied only after battle_end has accepted the report. If it refuses,
  // the loaded enemy stays and the caller gets 0.
  if (!guild_connect_mgr::instance().battle_end(in_result, in_grade, in_stage, in_enemy_uid, in_stage_exp)) return 0;
  if (const guild_links& links = guild_links::instance(); links.reset_enemy_info)
    links.reset_enemy_info();
  else
    engine::report(TAG, "set_battle_result: no opponent store link, the loaded enemy stays");
  return 1;
}

int guild_mgr::set_fail_ingame(const std::string& in_reason, int32_t in_code) {
  if (!is_guild_battle_scene(loaded_scene())) return 0;
  game_info_mgr::instance().set_is_pause(true);
  // Sent while the last played region is still known and before leaving the scene. Its result is
  // ignored, so a report that cannot be sent does not keep the player from the map.
  send_battle_start_error(in_code);
  bool shown = false;
  if (!in_reason.empty()) {
    logic::enums::callback_with_obj on_ok;
    on_ok.subscribe(this, &guild_mgr::onMoveMapObj);
    shown = ns_popup::popup_mgr::instance().show_common_popup(lang_mgr::instance().get_text("GUILD_BATTLE"), in_reason,
                                                              on_ok, nullptr, {}, nullptr, true, false);
  }
  // With a popup on screen, its OK button leads to the map through onMoveMapObj. Without a reason
  // text, or when the popup could not be shown, the move happens at once; otherwise the player
  // would be left in a paused battle with no way on.
  if (!shown) onMoveMap();
  return 1;
}

int guild_mgr::set_fail_outgame(guild_enum::ERROR in_error, bool in_is_after_login) {
  game_event_mgr::instance().dispatch_click_reset();
  ns_notice::notice_mgr::instance().hide_notice();
  ns_tutorial::tutorial_mgr::instance().end(false);
  loading_mgr::instance().hide_loading(true);
  show_error_popup(in_error);
  // Runs whatever show_error_popup returned, so an error that shows no popup still brings the
  // player back to story mode.
  set_mode(false, true, in_is_after_login);
  return 1;
}

int guild_mgr::send_battle_start_error(int32_t in_code) {
  const map::stage_data_ptr stage = last_played_stage_data();
  // Without stage data for the last played region there is no battle to report, and the result is
  // 0.
  if (!stage) return 0;
  return guild_connect_mgr::instance().battle_start_error(guild_info_mgr::instance().my_grade(),
                                                          last_played_stage_index_, in_code)
             ? 1
             : 0;
}

void guild_mgr::onMoveMap() {
  if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance())
    scenes->change_scene(scene_enum::MAP, true, true, false);
}

// --- events ---------------------------------------------------------------------------------

bool guild_mgr::dispatch_mode_change(bool in_is_guild_mode) {
  // Both events are dispatched into locals before the results are joined. Writing the two calls
  // directly around || would skip the map's listeners whenever the manager's own event returned
  // true.
  const bool mine = event_mode_change.dispatch(in_is_guild_mode);
  const bool map = ns_scene_map::scene_map_events::instance().event_mode_change.dispatch(in_is_guild_mode);
  return mine || map;
}

bool guild_mgr::dispatch_score_my_record_refresh(int32_t in_team, const score_ranking_data* in_record) {
  if (!in_record) return false;
  const bool mine = event_score_my_record_refresh.dispatch(in_team, *in_record);
  // The map's event carries plain score, rank and attack values instead of the record, and leaves
  // out the team.
  const bool map = ns_scene_map::scene_map_events::instance().event_score_my_record_refresh.dispatch(
      in_record->score(), in_record->rank(), in_record->attack());
  return mine || map;
}

bool guild_mgr::dispatch_battle_cooltime_refresh(int32_t in_remain_sec) {
  const bool mine = event_battle_cooltime_refresh.dispatch(in_remain_sec);
  const bool map = ns_scene_map::scene_map_events::instance().event_battle_cooltime_refresh.dispatch(in_remain_sec);
  return mine || map;
}

bool guild_mgr::dispatch_map_stat_refresh(guild_enum::stat_type in_type) {
  const bool mine = event_map_stat_refresh.dispatch(in_type);
  const bool map =
      ns_scene_map::scene_map_events::instance().event_guild_stat_refresh.dispatch(guild_enum::to_int(in_type));
  return mine || map;
}

bool guild_mgr::dispatch_board_count_refresh(int32_t in_count) {
  const bool mine = event_board_count_refresh.dispatch(in_count);
  const bool map = ns_scene_map::scene_map_events::instance().event_board_count_refresh.dispatch(in_count);
  return mine || map;
}

// --- rule forwarding ------------------------------------------------------------------------

int32_t guild_mgr::calc_stage_reward_period(int32_t in_stage_index) const {
  // A result of -1 means there is no calculator; the two calc_stage_reward overloads answer the
  // same way, while the take methods answer false.
  return util_stage_reward_ ? util_stage_reward_->calc_stage_reward_period(in_stage_index) : -1;
}
int32_t guild_mgr::calc_stage_reward(int32_t in_stage_index, int32_t in_period) const {
  return util_stage_reward_ ? util_stage_reward_->calc_stage_reward(in_stage_index, in_period) : -1;
}
int32_t guild_mgr::calc_stage_reward(int32_t in_stage_index) const {
  return util_stage_reward_ ? util_stage_reward_->calc_stage_reward(in_stage_index) : -1;
}
bool guild_mgr::take_stage_reward(int32_t in_stage_index) const {
  return util_stage_reward_ && util_stage_reward_->take_stage_reward(in_stage_index);
}
bool guild_mgr::take_stage_reward_all() const { return util_stage_reward_ && util_stage_reward_->take_stage_reward_all(); }
bool guild_mgr::is_enable_take_stage_reward() const {
  return util_stage_reward_ && util_stage_reward_->is_enable_take_reward();
}

}  // namespace ns_guild

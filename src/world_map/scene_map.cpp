/*
 * Runs the world map scene from its start until the player leaves it. On awake it finds its
 * canvases, attaches its listeners and starts a routine that waits for the map, then shows the
 * HUD, hands over the results of the scene before and sends the refresh requests. Which of these
 * happen depends on the previous scene, which the routine stores early and the later steps read.
 * Tutorials take precedence over the requests, and their end, the closing of a reward card or a
 * timer leads back to the search for the next one. Other features are reached through links that
 * may be empty, and an empty link is skipped.
 */
#include "world_map/scene_map.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/loading_mgr.h"
#include "frame/log_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "goods/reward_connect_mgr.h"
#include "network/session.h"
#include "ui/exit_confirm.h"
#include "ui/popup_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_raycast_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_map {

namespace {

using tuto = ns_tutorial::tutorial_enum;
using scene = ns_scene::scene_enum;

scene_map_links& links() { return scene_map_links::instance(); }

// An empty link makes the call do nothing, and a result the link returns is dropped. Code that
// needs the result must test the link and call it directly, as is_dungeon_tuto_due does.
template <class F, class... Args>
void call(const F& in_link, Args&&... in_args) {
  if (in_link) in_link(std::forward<Args>(in_args)...);
}

// The name may be a path such as "obj_canvas_hud/hud". A missing object is logged and comes back
// as null, so the users of these references test them before use.
engine::game_object* find_ref(const engine::game_object* in_root, std::string_view in_name) {
  engine::game_object* found = in_root->find_child(in_name);
  if (!found) log_mgr::instance().log_error(scene_map::TAG, in_name);
  return found;
}

// Follow-ups tried after the tutorial that ran last.
struct follow_up {
  tuto::index last;
  tuto::index next;
};
constexpr follow_up FOLLOW_UPS[] = {
    {tuto::CROSSROADS, tuto::CROSSROADS2},       {tuto::NEXT_LV, tuto::NEXT_LV_2},
    {tuto::DUNGEON_BOSS, tuto::DUNGEON_BOSS_2},  {tuto::PVP_BASIC, tuto::PVP_BASIC_2},
    {tuto::OBJ_MAKE, tuto::OBJ_MAKE_2},          {tuto::GUILD_REGISTER, tuto::GUILD_REGISTER_2},
};
// The order matters: next_tuto takes the first entry that is not finished, so a later guide waits
// for the ones before it.
constexpr tuto::index NORMAL_ORDER[] = {tuto::STORY_MAP_INTRO, tuto::HERO_PICK, tuto::SOLDIER_BUY, tuto::STAGE_FIRST};
// The map's guides whose first step closes every open popup; the others
// would point at the map under one.
constexpr tuto::index CLOSING_POPUPS[] = {tuto::HERO_PICK, tuto::SOLDIER_BUY, tuto::STAGE_FIRST, tuto::NEXT_LV_2};

bool is_any_tuto_playing() { return ns_tutorial::tutorial_mgr::instance().is_playing({tuto::NONE}); }

}  // namespace

scene_map_links& scene_map_links::instance() {
  static scene_map_links links;
  return links;
}

scene_map_events& scene_map_events::instance() {
  static scene_map_events events;
  return events;
}

void scene_map::awake() {
  const engine::game_object* root = owner();
  obj_canvas_hud_ = find_ref(root, "obj_canvas_hud");
  obj_canvas_menu_ = find_ref(root, "obj_canvas_menu");
  obj_canvas_goods_ = find_ref(root, "obj_canvas_goods");
  hud_ = find_ref(root, "obj_canvas_hud/hud");
  hud_guild_ = find_ref(root, "obj_canvas_hud/hud_guild");
  // The flag is cleared and the listeners are attached before the routine starts. Otherwise a map
  // that loads early could go unnoticed, or have its flag wiped, and init would wait without end.
  did_map_loaded_ = false;
  add_event();
  start_routine(init());
}

bool scene_map::add_event() {
  // When the base refuses, no listener is attached and the caller gets false.
  if (!ComponentCustomCallback::add_event()) return false;
  map::map_mgr& maps = map::map_mgr::instance();
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  listen(maps.event_loaded, this, &scene_map::onMapLoaded);
  listen(game_event_mgr::instance().event_reward_card_hide, this, &scene_map::onRewardCardHide);
  listen(tutorials.event_end, this, &scene_map::onTutoEnd);
  listen(tutorials.event_start_check, this, &scene_map::onTutoStartCheck);
  listen(tutorials.event_state_change, this, &scene_map::onTutoStateChange);
  listen(game_event_mgr::instance().event_touch_back_btn, this, &scene_map::onTouchBackBtn);
  listen(scene_map_events::instance().event_mode_change, this, &scene_map::onGuildModeChange);
  return true;
}

bool scene_map::remove_event() { return ComponentCustomCallback::remove_event(); }

int scene_map::check_exception() {
  scene_abstract::check_exception();
  ns_network::session::instance().check_exception();
  return 1;
}

// One of the two HUDs is shown and the other hidden, by the current mode; one that was not found
// is skipped.
int scene_map::refresh_hud() {
  const bool guild = game_info_mgr::instance().is_guild_mode();
  if (engine::game_object* hud = hud_.get()) hud->set_active(!guild);
  if (engine::game_object* hud = hud_guild_.get()) hud->set_active(guild);
  return 1;
}

int scene_map::refresh_map_stat() {
  refresh_map_stat_story_note();
  refresh_map_stat_dungeon();
  refresh_map_stat_holly();
  refresh_map_stat_dark_eye();
  return 1;
}

// Holds good once init_step_2 has stored the previous scene; the steps after it rely on that.
bool scene_map::from_login_or_lobby() const {
  return prev_scene_index_ == scene::LOGIN || prev_scene_index_ == scene::LOBBY;
}

// --- the start-up routine ---------------------------------------------------------

engine::routine scene_map::init() {
  co_await engine::next_frame();
  // A needed login or a held error ends the routine here, before the map is waited for, so none of
  // the later steps runs, the hiding of the loading screen included.
  if (ns_network::session::instance().need_relogin()) {
    game_mgr::instance().relogin();
    co_return;
  }
  // What went wrong during the battle is told now, over the map.
  if (ns_network::session::instance().tell_held_error()) co_return;
  // This step runs before the wait for the map, because the steps that follow the wait need the
  // previous scene it stores.
  init_step_2();
  while (!did_map_loaded_) co_await engine::next_frame();
  // The pauses count real time, so a slowed or stopped game clock does not stretch them.
  co_await engine::wait_seconds_realtime(STEP_WAIT);
  init_step_4();
  co_await engine::wait_seconds_realtime(STEP_WAIT);
  init_step_5();
  co_await engine::wait_seconds_realtime(STEP_5_WAIT);
  init_step_6();
}

void scene_map::init_step_2() {
  loading_mgr::instance().refresh_camera();
  ns_raycast::ui_raycast_mgr::instance().reset();
  check_exception();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the previous scene is NONE, which counts as neither login nor lobby.
  prev_scene_index_ = scenes ? scenes->prev_scene_index() : scene::NONE;
  if (!from_login_or_lobby())
    if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
      sound->play_bgm(ns_sound::sound_enum::group_type::WORLD, -1, true);
  // The rest concerns guild mode. Coming from the lobby, one request with its own mode is enough;
  // from elsewhere, login included, the state is refreshed and the basic query and team buffs
  // follow.
  if (!game_info_mgr::instance().is_guild_mode()) return;
  if (prev_scene_index_ == scene::LOBBY) {
    call(links().guild_enable_get, guild_enable::MODE_ON_AFTER_LOGIN, -1);
    return;
  }
  call(links().guild_enable_get, guild_enable::REFRESH, -1);
  call(links().guild_send_basic_query);
  call(links().refresh_guild_team_buffs);
}

void scene_map::init_step_4() {
  call(links().ad_init);
  refresh_hud();
  refresh_map_stat();
  // This comes back to the scene through its own listener onTutoStateChange, which switches the
  // three canvases on.
  ns_tutorial::tutorial_mgr::instance().dispatch_state_change(tuto::state::UI_VISIBLE, true);
  game_event_mgr::instance().dispatch_goods_visible(false);
  game_info_mgr::instance().set_is_scroll_enable(true);
  // Comes last because it may start a tutorial, which should find the HUD, the stats and the
  // scrolling already set.
  next_step_after_init();
}

void scene_map::init_step_5() {
  const game_info_mgr& info = game_info_mgr::instance();
  loading_mgr& loading = loading_mgr::instance();
  const auto pvp_result = static_cast<int32_t>(info.pvp_basic_result_reserved());
  const auto guild_result = static_cast<int32_t>(info.guild_battle_result_reserved());
  // From login or lobby both reserved results go to their end links. After a battle the previous
  // scene picks the one link that fits, and a scene without a branch, such as a dungeon, just has
  // its loading screen hidden.
  if (from_login_or_lobby()) {
    call(links().pvp_end, pvp_result);
    call(links().guild_battle_end, guild_result);
    loading.hide_loading(false);
  } else {
    if (prev_scene_index_ == scene::PVP_BASIC) {
      call(links().pvp_set_result, pvp_result);
      call(links().pvp_show_select_popup, -1);
    } else if (prev_scene_index_ == scene::GUILD_BATTLE || prev_scene_index_ == scene::GUILD_BATTLE_MONSTER) {
      call(links().guild_set_battle_result, guild_result);
    } else if (prev_scene_index_ == scene::INFINITY_TOWER) {
      call(links().infinity_tower_show_select_popup);
    }
    loading.hide_loading(true);
  }
  loading.hide_transition_tween(TRANSITION_HIDE_TIME);
}

void scene_map::init_step_6() {
  call(links().guild_start_battle_result_get_timer);
  // The kept rewards are fetched when coming from the lobby, and may have to wait for a guide.
  // From other scenes just the message count is asked for.
  if (prev_scene_index_ == scene::LOBBY)
    reserve_get_after_guide();
  else
    call(links().message_box_count_get);
}

// --- after the map came up ------------------------------------------------------------

int scene_map::next_step_after_init() {
  // A tutorial that is playing or starts now holds back both groups of requests. The result is 1
  // either way, so it does not tell the two cases apart.
  if (is_any_tuto_playing() || check_tuto() == 1) return 1;
  // From the lobby the time away is claimed among the lobby requests; from other scenes the held
  // stage is sent to the server again instead.
  if (prev_scene_index_ == scene::LOBBY)
    send_lobby_requests();
  else
    call(links().offline_mode_set, game_info_mgr::instance().offline_mode_stage_index(), 1);
  send_refresh_requests();
  return 1;
}

void scene_map::send_lobby_requests() {
  game_mgr::instance().show_plug();
  call(links().guild_season_result_get);
  call(links().pvp_reward_get);
  map::map_mgr::instance().check_not_received_reward();
  if (!game_info_mgr::instance().is_guild_mode()) call(links().guild_board_count_get);
  call(links().offline_take_reward);
}

void scene_map::send_refresh_requests() {
  call(links().shop_purchase_info_get);
  call(links().ad_refresh);
  call(links().guild_reward_daily_refresh);
  call(links().attendance_refresh);
  call(links().mission_daily_refresh);
  call(links().shop_goods_period_refresh);
  call(links().review_check_show_request);
}

// --- tutorials ---------------------------------------------------------------------------

int scene_map::check_tuto() {
  // Returns 1 when a tutorial was started here. Guild mode and a tutorial already playing both
  // give 0 and set no timer.
  if (game_info_mgr::instance().is_guild_mode() || is_any_tuto_playing()) return 0;
  const tuto::index next = next_tuto();
  if (next == tuto::NONE) return 0;
  // A guide that would point under an open popup waits until it closes.
  if (ns_popup::popup_mgr::instance().is_show_real_popup() && !closes_popups_first(next)) {
    // The timer ends in onTutoCheck, which calls this method again, so the check repeats after
    // each delay for as long as the popup stays open.
    start_tuto_check_timer(tuto::NONE);
    return 0;
  }
  return check_tuto(next);
}

// Looks in three places in order: the follow-up of the last tutorial, the normal order, then the
// slime dungeon. After CROSSROADS an unfinished CROSSROADS2 wins even over an open HERO_PICK; once
// it is finished the search goes on with the normal order.
tuto::index scene_map::next_tuto() const {
  const ns_tutorial::tutorial_info_mgr& finished = ns_tutorial::tutorial_info_mgr::instance();
  const tuto::index last = ns_tutorial::tutorial_mgr::instance().prev_index();
  for (const follow_up& row : FOLLOW_UPS)
    if (row.last == last && !finished.is_exist(row.next)) return row.next;
  for (tuto::index index : NORMAL_ORDER)
    if (!finished.is_exist(index)) return index;
  // Reached when the whole normal order is finished, so the dungeon guide does not come before the
  // basic ones.
  return is_dungeon_tuto_due(scene::DUNGEON_SLIME, tuto::DUNGEON_SLIME) ? tuto::DUNGEON_SLIME : tuto::NONE;
}

bool scene_map::closes_popups_first(tuto::index in_index) {
  return std::find(std::begin(CLOSING_POPUPS), std::end(CLOSING_POPUPS), in_index) != std::end(CLOSING_POPUPS);
}

int scene_map::check_tuto(tuto::index in_index) {
  return ns_tutorial::tutorial_mgr::instance().start(in_index, false) ? 1 : 0;
}

int scene_map::check_tuto_dungeon(int32_t in_scene_index, tuto::index in_index) {
  return is_dungeon_tuto_due(in_scene_index, in_index) ? check_tuto(in_index) : 0;
}

// A dungeon guide is due once the stage before the dungeon's own stage has passed level 1: at
// level 1 it is not due, at level 2 it is. An unknown stage or one with nothing before it gives
// false.
bool scene_map::is_dungeon_tuto_due(int32_t in_scene_index, tuto::index in_index) const {
  if (in_index == tuto::NONE || ns_tutorial::tutorial_info_mgr::instance().is_exist(in_index)) return false;
  // Calling an empty std::function throws, so the link is tested before its result is needed.
  if (!links().dungeon_stage_index) return false;
  const int32_t stage_index = links().dungeon_stage_index(in_scene_index);
  if (stage_index < 0) return false;
  const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(stage_index);
  if (!stage) return false;
  const int32_t prev = stage->get_stage_prev(0);
  return prev >= 0 && map::stage_info_mgr::instance().get_lv(prev, true, false) > 1;
}

// The index given is the tutorial that just ended, or NONE when the check has another cause; it is
// not the one to start. Without a timer the result is 0 and no check follows.
int scene_map::start_tuto_check_timer(tuto::index in_index) {
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return 0;
  // The index travels as the first entry of the list, where onTutoCheck reads it back.
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_index});
  // The timer may fire after the scene is gone. The callback therefore holds the shared life flag
  // and tests it before it touches the scene.
  return timers->start_using_sec(
      ns_timer::timer_enum::TUTORIAL_CHECK, TUTORIAL_CHECK_DELAY, true,
      [alive = listener_life().state(), this](const logic::enums::obj_list& in_list) {
        if (*alive) onTutoCheck(in_list);
      },
      list, true);
}

void scene_map::onTutoCheck(const logic::enums::obj_list& in_list) {
  if (!in_list || in_list->empty()) return;
  const auto index = util_mgr::instance().convert_to_type<tuto::index>(in_list, 0, tuto::NONE);
  // BATTLE_START stands in neither table of next_tuto, so it is tried here, right after
  // STAGE_FIRST. If it does not start, the usual search runs.
  if (index == tuto::STAGE_FIRST && check_tuto(tuto::BATTLE_START) == 1) return;
  check_tuto();
}

// The rewards kept for the player open their take result: a guide that
// plays would have it over the control it points at, so they wait for its end.
void scene_map::reserve_get_after_guide() {
  // The flag remembers that the fetch is still owed. onTutoEnd comes back here, and if another
  // guide is playing by then, the flag stays set and the wait goes on.
  is_reserve_get_waiting_ = is_any_tuto_playing();
  if (!is_reserve_get_waiting_) ns_reward::reward_connect_mgr::instance().reserve_get();
}

void scene_map::onTutoEnd(tuto::index in_index, bool) {
  // The owed rewards are seen to before the timer for the next guide starts; a guide started first
  // would hold them back again.
  if (is_reserve_get_waiting_) reserve_get_after_guide();
  start_tuto_check_timer(in_index);
}

void scene_map::onTutoStartCheck() { start_tuto_check_timer(tuto::NONE); }

// Checks at once and without the timer, so the STAGE_FIRST case of onTutoCheck does not apply on
// this path.
void scene_map::onRewardCardHide() { check_tuto(); }

void scene_map::onTutoStateChange(tuto::state::value in_state, const std::any& in_info) {
  if (!is_active_and_enabled() || in_state != tuto::state::UI_VISIBLE) return;
  // The pointer form of any_cast gives null for another type instead of throwing, so a payload
  // that is not a bool hides the canvases.
  const bool* visible = std::any_cast<bool>(&in_info);
  set_canvases_visible(visible && *visible);
}

void scene_map::set_canvases_visible(bool in_visible) {
  for (engine::game_object* canvas : {obj_canvas_hud_.get(), obj_canvas_menu_.get(), obj_canvas_goods_.get()})
    if (canvas) canvas->set_active(in_visible);
}

// --- mode change and back key -----------------------------------------------------------

void scene_map::onGuildModeChange(bool) { refresh_hud(); }

// The first load just releases the waiting init routine, even when it is flagged as a mode change.
// Later loads matter when they come from a mode change, and these finish after a delay.
void scene_map::onMapLoaded(bool in_is_mode_change) {
  if (!did_map_loaded_) {
    did_map_loaded_ = true;
    return;
  }
  if (!in_is_mode_change) return;
  if (ns_timer::timer* timers = ns_timer::timer::instance())
    timers->start_using_sec(
        ns_timer::timer_enum::MODE_CHANGE, MODE_CHANGE_DELAY, true,
        [alive = listener_life().state(), this](const logic::enums::obj_list&) {
          if (*alive) onModeChangeComplete();
        },
        nullptr, true);
}

void scene_map::onModeChangeComplete() {
  loading_mgr::instance().hide_transition_tween(MODE_CHANGE_TRANSITION_HIDE_TIME);
  // The mode is read when the delay has run out, so the notice names the mode that is active then.
  const bool guild = game_info_mgr::instance().is_guild_mode();
  ns_notice::notice_mgr::instance().show_notice(
      lang_mgr::instance().get_text(guild ? "GUILD_ENTER_NOTICE" : "STORY_MODE_ENTER_NOTICE"));
  game_event_mgr::instance().dispatch_move_tween_start(false, true);
  game_event_mgr::instance().dispatch_move_tween_start(true, false);
}

void scene_map::onTouchBackBtn() { ::exit_confirm::toggle_quit_question([] { game_mgr::instance().quit(); }); }

void scene_map::onExitYes(const logic::enums::obj_list&) { game_mgr::instance().quit(); }

}  // namespace ns_scene_map

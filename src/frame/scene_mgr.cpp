/*
 * Carries out scene changes and answers questions about the scene table. A request is checked, may
 * wait behind a transition, then loads either its target or the loading scene, with the target
 * held in reserved_scene_index_ until the loading scene asks for it. The stored current index
 * moves when the target itself is loaded, not while the loading scene is up. A failed load sets
 * is_error_, which refuses further changes until reset_scene. The public current_scene_index can
 * differ from the stored index, because guild mode and open select popups count too.
 */
#include "frame/scene_mgr.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "frame/battle_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/loading_mgr.h"
#include "frame/log_mgr.h"
#include "frame/scene_countdown_owners.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_links.h"
#include "frame/sound_mgr.h"

namespace ns_scene {

namespace {

const scene_links& links() { return scene_links::instance(); }

template <class R, class F>
R ask(const F& in_link, R in_absent) {
  return in_link ? in_link() : in_absent;
}

std::string replace_first(std::string in_text, std::string_view in_from, std::string_view in_to) {
  const auto at = in_text.find(in_from);
  if (at != std::string::npos) in_text.replace(at, in_from.size(), in_to);
  return in_text;
}

std::string change_reason(int in_index) {
  return "scene change. index : " + std::string(scene_enum::str_index(in_index));
}

}  // namespace

void scene_mgr::awake() {
  if (instance_ && instance_ != this) {
    engine::destroy(owner());
    return;
  }
  instance_ = this;
  owner()->keep_across_loads();
  // Filled before the loop below, since look-ups find no row until init has run.
  util_scene_info_.init();
  set_current_scene_index(current_scene_index_);
  battle_scene_index_list_.clear();
  for (int i = 0; i < scene_enum::END; ++i)
    if (is_battle_scene(i)) battle_scene_index_list_.push_back(i);
}

void scene_mgr::on_destroy() {
  // A duplicate being destroyed must not clear the pointer to the manager that stays.
  if (instance_ == this) instance_ = nullptr;
}

// --- changes -----------------------------------------------------------------

int scene_mgr::change_scene(int in_index, bool in_use_loading_scene, bool in_use_transition_tween,
                            bool in_is_init_load_time) {
  const int result = change_scene_request(in_index, in_use_loading_scene, in_use_transition_tween, in_is_init_load_time);
  // Counts accepted requests, retargets included. The hand-over from the loading scene bypasses
  // this method, so a trip through that scene counts once.
  if (result == 1) ++change_request_count_;
  return result;
}

int scene_mgr::change_scene_request(int in_index, bool in_use_loading_scene, bool in_use_transition_tween,
                                    bool in_is_init_load_time) {
  if (is_error_ || in_index == current_scene_index_) return 0;
  // Checked before the pause, the timer or a pending target is touched, so an unknown index is
  // logged but sets no error state.
  if (get_scene_filename(in_index).empty()) {
    log_mgr::instance().log_error(TAG, "change_scene: no scene " + std::to_string(in_index));
    return 0;
  }
  game_info_mgr::instance().set_is_pause(false);
  if (in_is_init_load_time) {
    loading_start_time_ = static_cast<float>(engine::realtime_since_startup());
    is_timing_ = true;
  }

  // One wait, one load: a request during the wait only retargets it.
  if (is_waiting_transition()) {
    // Asking for LOBBY while a change to MAP waits leaves one wait that ends in LOBBY.
    pending_index_ = in_index;
    pending_use_loading_scene_ = in_use_loading_scene;
    return 1;
  }
  // If the tween cannot be shown or the wait does not start, the change falls through and is made
  // at once.
  if (in_use_transition_tween && loading_mgr::instance().show_transition_tween(-1.0f) == 1) {
    pending_index_ = in_index;
    pending_use_loading_scene_ = in_use_loading_scene;
    transition_handle_ = start_routine(transition_wait(loading_mgr::instance().transition_time()));
    if (transition_handle_.running()) return 1;
  }
  if (change_scene_internal(in_index, in_use_loading_scene) == 1) return 1;
  set_error(change_reason(in_index));
  return 0;
}

engine::routine scene_mgr::transition_wait(float in_duration) {
  loading_mgr::instance().show_indicator();
  co_await engine::wait_seconds(std::clamp(in_duration, MIN_TRANSITION_WAIT, MAX_TRANSITION_WAIT));
  // The wait is over: a change asked for from here on starts a new one.
  transition_handle_ = engine::routine_handle{};
  const int index = pending_index_;
  pending_index_ = scene_enum::NONE;
  // The caller got its 1 before the wait, so a failure here can only be reported through
  // set_error.
  if (change_scene_internal(index, pending_use_loading_scene_) != 1) set_error(change_reason(index));
}

// Passes false for the timer, so the measure begun by the first request goes on through the
// loading scene. With nothing reserved the index is -1, which has no file name, and the result is
// 0.
int scene_mgr::change_scene_from_loading() {
  return change_scene_request(reserved_scene_index_, false, false, false);
}

// From MAP (1) to DUNGEON_BOSS (6) by way of the loading scene, the first call loads "loading",
// reserves 6 and leaves the current index at 1. The second, made without the loading scene, loads
// "dungeon_boss", sets the previous index to 1 and the current one to 6, and clears the
// reservation.
int scene_mgr::change_scene_internal(int in_index, bool in_use_loading_scene) {
  if (in_index == current_scene_index_) return 0;
  const std::string filename = get_scene_filename(in_index);
  if (filename.empty()) return 0;

  loading_mgr& overlays = loading_mgr::instance();
  if (!overlays.is_transsition_visible() && !game_info_mgr::instance().is_new_user())
    overlays.show_loading(current_scene_index_ != scene_enum::LOGIN, 0.0f);
  overlays.show_indicator();
  // Runs before the load, so the old scene's battle and countdowns end first; a load that then
  // fails does not bring them back.
  reset_obj();

  const std::string loading_file = get_scene_filename(scene_enum::LOADING);
  if (in_use_loading_scene && !loading_file.empty()) {
    if (load_scene(loading_file) != 1) return 0;
    reserved_scene_index_ = in_index;
    return 1;
  }
  if (load_scene(filename) != 1) return 0;
  game_mgr::instance().gc_collect();
  // The previous index must take the old value before it is overwritten, and both wait until the
  // load has been accepted.
  prev_scene_index_ = current_scene_index_;
  set_current_scene_index(in_index);
  reserved_scene_index_ = scene_enum::NONE;
  return 1;
}

int scene_mgr::load_scene(const std::string& in_name) {
  if (in_name.empty()) {
    set_error("scene_load. str_scene null");
    return 0;
  }
  // An index whose scene the build lacks fails the change instead of leaving
  // the indices naming a scene that never loads.
  if (engine::load_scene(in_name) != 1) {
    log_mgr::instance().log_error(TAG, "scene_load: not in the build: " + in_name);
    return 0;
  }
  return 1;
}

int scene_mgr::reset_obj() {
  game_info_mgr::instance().battle_end();
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance()) sound->stop_effect();
  scene_countdown_owners::instance().stop_all();
  if (const auto& reset_back_key = links().reset_back_key) reset_back_key();
  battle_mgr::instance().set_is_sleep_mode(false);
  return 1;
}

// Sets the indices without loading anything, and is the way out of the error state. With the
// previous index at NONE, a login scene that starts next takes its cold-start path.
int scene_mgr::reset_scene(int in_type) {
  set_current_scene_index(in_type);
  prev_scene_index_ = scene_enum::NONE;
  is_error_ = false;
  return 1;
}

int scene_mgr::set_error(std::string_view in_reason) {
  if (is_error_) return 0;
  // Raised before the relogin link is called, so a failure inside that call returns 0 and does not
  // start a second relogin.
  is_error_ = true;
  log_mgr::instance().log_error(TAG, in_reason);
  if (const auto& relogin = links().server_error) relogin(in_reason);
  loading_mgr::instance().hide_transition();
  return 1;
}

// --- table and predicates ----------------------------------------------------

std::string scene_mgr::get_scene_filename(int in_scene_index) const {
  const scene_info* info = get_scene_info(in_scene_index);
  return info ? info->filename() : std::string();
}

bool scene_mgr::is_dungeon(int in_scene_index) const {
  return get_scene_type(in_scene_index) == scene_enum::type::DUNGEON;
}
bool scene_mgr::is_pvp_scene(int in_scene_index) const {
  return get_scene_type(in_scene_index) == scene_enum::type::PVP;
}
bool scene_mgr::is_cinema_battle_scene(int in_scene_index) const {
  return get_scene_type(in_scene_index) == scene_enum::type::CINEMA_BATTLE;
}
// Cinema battles count as story: STORY_CINEMA_INTRO (4) passes here and in is_cinema_battle_scene,
// STORY (3) only here.
bool scene_mgr::is_story_scene(int in_scene_index) const {
  const int type = get_scene_type(in_scene_index);
  return type == scene_enum::type::CINEMA_BATTLE || type == scene_enum::type::STORY;
}
bool scene_mgr::is_dark_eye(int in_scene_index) const {
  return get_scene_type(in_scene_index) == scene_enum::type::DARK_EYE;
}
bool scene_mgr::is_infinity_tower(int in_scene_index) const {
  return get_scene_type(in_scene_index) == scene_enum::type::INFINITY_TOWER;
}
// Compared by index because the types differ: GUILD_BATTLE is PVP, GUILD_BATTLE_MONSTER is GAME.
bool scene_mgr::is_guild_scene(int in_scene_index) const {
  return in_scene_index == scene_enum::GUILD_BATTLE || in_scene_index == scene_enum::GUILD_BATTLE_MONSTER;
}
bool scene_mgr::is_use_injury_scene(int in_scene_index) const { return is_guild_scene(in_scene_index); }
bool scene_mgr::is_holly_scene(int in_scene_index) const { return in_scene_index == scene_enum::PVP_BASIC; }

// --- the scene the player sees -----------------------------------------------

int scene_mgr::get_current_dungeon_index() const { return ask(links().dungeon_select_scene, -1); }
int scene_mgr::get_current_pvp_index() const {
  return ask(links().is_pvp_select_shown, false) ? scene_enum::PVP_BASIC : -1;
}
int scene_mgr::get_current_dark_eye_index() const { return ask(links().dark_eye_select_scene, -1); }
int scene_mgr::get_current_infinity_tower_index() const {
  return ask(links().is_infinity_tower_select_shown, false) ? scene_enum::INFINITY_TOWER : -1;
}

// The order of the tests is the priority. Login, loading and story scenes come first, then guild
// mode, then the select popups, then the loaded scene. On MAP (1) with the dungeon popup showing
// 16 the answer is 16; in guild mode it is 8.
int scene_mgr::current_scene_index() const {
  const int loaded = current_scene_index_;
  if (loaded == scene_enum::LOGIN || loaded == scene_enum::LOADING) return loaded;
  if (is_story_scene(loaded)) return loaded;
  if (game_info_mgr::instance().is_guild_mode()) return is_guild_scene(loaded) ? loaded : scene_enum::GUILD_BATTLE;
  if (const int dungeon = get_current_dungeon_index(); is_dungeon(dungeon)) return dungeon;
  if (get_current_pvp_index() != -1) return scene_enum::PVP_BASIC;
  if (const int dark_eye = get_current_dark_eye_index(); is_dark_eye(dark_eye)) return dark_eye;
  if (get_current_infinity_tower_index() != -1) return scene_enum::INFINITY_TOWER;
  return loaded;
}

// The list ascends by index; DUNGEON gives 6, 16, 20, 21.
std::vector<int> scene_mgr::index_list_of_type(int in_type) const {
  std::vector<int> list;
  for (int i = 0; i < scene_enum::END; ++i)
    if (get_scene_type(i) == in_type) list.push_back(i);
  return list;
}

std::vector<int> scene_mgr::dungeon_index_list() const { return index_list_of_type(scene_enum::type::DUNGEON); }
std::vector<int> scene_mgr::dark_eye_index_list() const { return index_list_of_type(scene_enum::type::DARK_EYE); }
std::vector<int> scene_mgr::holly_index_list() const { return {scene_enum::PVP_BASIC}; }

float scene_mgr::wait_delay() {
  // Untimed, the formula would ask for a wait during the first 1.5 s of a run.
  if (!is_timing_) return NOT_TIMED_DELAY;
  // Gives what is left of the minimum loading time: started at 10.0 and asked at 10.4, a minimum
  // of 1.5 s leaves 1.1. A late call gives a negative number. The timer is then used up, so a
  // second call gets NOT_TIMED_DELAY.
  const float delay =
      loading_start_time_ + MIN_LOADING_TIME - static_cast<float>(engine::realtime_since_startup());
  loading_start_time_ = 0.0f;
  is_timing_ = false;
  return delay;
}

// --- names -------------------------------------------------------------------

std::string scene_mgr::str_name(int in_scene_index) const {
  const lang_mgr& lang = lang_mgr::instance();
  if (is_dungeon(in_scene_index) || is_dark_eye(in_scene_index)) {
    const auto& name = links().battle_scene_table_name;
    return name ? name(in_scene_index) : std::string();
  }
  switch (in_scene_index) {
    case scene_enum::GAME:
      return lang.get_text("STORY_DUNGEON");
    case scene_enum::PVP_BASIC:
      return lang.get_text("PVP_BASIC");
    case scene_enum::GUILD_BATTLE:
    case scene_enum::GUILD_BATTLE_MONSTER:
      return lang.get_text("GUILD_BATTLE");
    case scene_enum::INFINITY_TOWER:
      return lang.get_text("INFINITY_TOWER");
    default:
      return {};
  }
}

std::string scene_mgr::str_set(int in_scene_index, int in_set_index, bool in_is_card) const {
  if (in_scene_index == scene_enum::NONE || in_set_index < 0 || is_guild_scene(in_scene_index)) return {};
  if (in_scene_index == scene_enum::PVP_BASIC) {
    const auto& label = links().pvp_set_label;
    return label ? label(in_set_index) : std::string();
  }
  const std::string& format = lang_mgr::instance().get_text(in_is_card ? "TAB_CARD" : "TAB_TEAM");
  // Sets count from 0 but are shown from 1: with a text such as "Team {0}", set 2 becomes "Team
  // 3".
  return replace_first(format, "{0}", std::to_string(in_set_index + 1));
}

std::string scene_mgr::str_name(int in_scene_index, int in_set_index, bool in_is_card) const {
  if (in_scene_index == scene_enum::NONE || in_set_index < 0) return {};
  // str_set is empty for guild scenes, so adding it would leave bare brackets.
  if (is_guild_scene(in_scene_index)) return str_name(in_scene_index);
  return str_name(in_scene_index) + "(" + str_set(in_scene_index, in_set_index, in_is_card) + ")";
}

}  // namespace ns_scene

/*
 * Holds the player's settings, identity and session state, and passes each change on to whoever
 * depends on it. A typical setter stores the value, raises a hub event, then sends it to the
 * server or schedules a local save, depending on where the value is kept. Local saves are delayed
 * by a timer, which calls onSave and through it the save registry; loading writes the fields back
 * without echoing them. Game speed and the normal, slow and paused states together decide the
 * engine's time scale. Higher subsystems are reached through optional links, so an empty one has
 * to be tested before it is called.
 */
#include "frame/game_info_mgr.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/app_services.h"
#include "engine/time.h"
#include "frame/game_event_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/save_data_mgr.h"
#include "frame/serializer.h"
#include "frame/sound_mgr.h"
#include "frame/timer.h"
#include "frame/timer_clock.h"

namespace {

game_event_mgr& hub() { return game_event_mgr::instance(); }

float clamp_speed(float in_speed) {
  return std::clamp(in_speed, game_enum::GAME_SPEED_MIN, game_enum::GAME_SPEED_MAX);
}

// The labels of the auto-progress types: group key, type key, help key.
struct auto_type_text_row {
  game_enum::auto_type type;
  const char* group_key;
  const char* type_key;
  const char* help_key;
};

// Rows are found by type, so their order is free. The size is written out and must follow the
// number of rows: too small does not compile, too large adds a zeroed row with null keys.
constexpr std::array<auto_type_text_row, 5> AUTO_TYPE_TEXTS = {{
    {game_enum::NEXT_LV_LAST_LV_REPEAT, "AUTO_NEXT_LV", "AUTO_NEXT_LV_TYPE1", "AUTO_NEXT_LV_REPEAT_HELP"},
    {game_enum::NEXT_LV_NEXT_STAGE_MOVE, "AUTO_NEXT_LV", "AUTO_NEXT_LV_TYPE2", "AUTO_NEXT_LV_MOVE_HELP"},
    {game_enum::NEXT_LV_NEXT_STAGE_MOVE_WHEN_FAIL, "AUTO_NEXT_LV", "AUTO_NEXT_LV_TYPE3",
     "AUTO_NEXT_LV_MOVE_HELP_WHEN_FAIL"},
    {game_enum::NEXT_STAGE_BRANCH_STOP, "AUTO_NEXT_STAGE", "AUTO_NEXT_STAGE_BRANCH_STOP",
     "AUTO_NEXT_STAGE_BRANCH_STOP_HELP"},
    {game_enum::NEXT_STAGE_BRANCH_MOVE, "AUTO_NEXT_STAGE", "AUTO_NEXT_STAGE_BRANCH_MOVE",
     "AUTO_NEXT_STAGE_BRANCH_MOVE_HELP"},
}};

// The result points into the static table and stays valid for the whole run; null means the type
// has no label.
const auto_type_text_row* auto_type_text(game_enum::auto_type in_type) {
  for (const auto_type_text_row& row : AUTO_TYPE_TEXTS) {
    if (row.type == in_type) return &row;
  }
  return nullptr;
}

}  // namespace

game_info_mgr& game_info_mgr::instance() {
  static game_info_mgr mgr;
  return mgr;
}

game_info_mgr::game_info_mgr() {
  init();
  // Both sources fetch the instance when they are called, not here. They must not run before this
  // constructor returns, because entering instance() again while its static is being built is
  // undefined behaviour.
  ns_timer::set_game_pause_source([] { return game_info_mgr::instance().is_pause(); });
  lang_mgr::instance().set_lang_type_source([] { return static_cast<int>(game_info_mgr::instance().lang_type()); });
}

// Reduces the outcome to 1 or 0 and remembers it: exactly 1 from the sender counts as success,
// while a missing sender or any other answer gives 0. The template body lives here, so other
// source files cannot instantiate it.
template <class F>
int game_info_mgr::send(F&& in_call) {
  last_send_result_ = (sender_ && in_call(*sender_) == 1) ? 1 : 0;
  return last_send_result_;
}

void game_info_mgr::apply_time_scale(float in_scale) const { engine::set_time_scale(in_scale); }

// --- creation and persistence ---

void game_info_mgr::init() {
  // -1 differs from both values send() can store, so it marks that nothing has been sent since the
  // last init.
  last_send_result_ = -1;
  current_state_ = NORMAL;
  prev_state_ = NORMAL;
  is_game_ing_ = false;
  is_pause_but_time_passed_ = false;
  is_skill_control_auto_ = false;
  is_joker_control_auto_ = true;
  is_camera_control_auto_ = true;
  game_speed_ = 1.0f;
  game_speed_battle_ = 1.0f;
  map_filter_type_ = map::map_enum::DEFAULT;
  zoom_ = 0.8f;
  uid_e_ = encrypt_obj_string("");
  platform_id_e_ = encrypt_obj_string("");
  platform_id_new_e_ = encrypt_obj_string("");
  platform_id_common_e_ = encrypt_obj_string("");
  advertising_id_e_ = encrypt_obj_string("");
  nickname_.clear();
  use_sound_bgm_ = true;
  use_sound_effect_ = true;
  use_effect_ = true;
  did_survey_ = false;
  is_scrolling_ = false;
  is_scroll_enable_ = true;
  pvp_basic_result_reserved_e_ = encrypt_obj_int(ns_pvp::pvp_enum::LOSE);
  guild_battle_result_reserved_e_ = encrypt_obj_int(ns_pvp::pvp_enum::LOSE);
  is_guild_mode_ = false;
  // Starts from a resolved language, never NONE, so load_lang_type can compare a loaded value with
  // a real one.
  lang_type_ = system_lang_type();
  need_show_update_minor_popup_ = false;
  did_show_review_popup_ = false;
  reward_ios_version_server_ = -1;
  maintenance_reserve_str_.clear();
  offline_mode_stage_index_ = -1;
  offline_mode_time_ = -1;
  guild_board_count_ = 0;
  // Resetting the fields alone would leave the engine at the scale of an earlier pause or speed.
  apply_time_scale(1.0f);
}

// init() only changes memory; without the save the old record would come back at the next load.
bool game_info_mgr::reset() {
  init();
  save();
  return true;
}

namespace {

// True only if a timer service exists and accepts the request. First attempts and retries share
// the id SAVE_GAME_INFO and differ only in the delay.
bool start_save_timer(float in_seconds) {
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return false;
  return timer->start_using_sec(
             ns_timer::timer_enum::SAVE_GAME_INFO, in_seconds, true,
             [](const logic::enums::obj_list& in_objects) { game_info_mgr::instance().onSave(in_objects); },
             nullptr, true) == 1;
}

}  // namespace

// Schedules the write instead of doing it at once. False means that no timer was started and the
// change is so far held in memory only.
bool game_info_mgr::save() {
  ns_save_data::save_data_mgr::instance();
  return start_save_timer(SAVE_DELAY);
}

void game_info_mgr::onSave(const logic::enums::obj_list& /*objects*/) {
  ns_save_data::save_data_mgr& registry = ns_save_data::save_data_mgr::instance();
  // Read before saving, because the attempt itself may change the failing state and the notices
  // depend on the transition.
  const bool was_failing = registry.file_utility().is_failing();
  if (registry.save(ns_save_data::save_data_enum::GAME)) {
    if (was_failing && links_.show_save_ok_notice) links_.show_save_ok_notice();
    return;
  }
  // A failed save that the file utility does not count as failing ends here, with neither notice
  // nor retry.
  if (!registry.file_utility().is_failing()) return;
  // Told once per failing streak. For fail, fail, success the player sees the failure notice at
  // the first attempt, nothing at the second and the recovery notice at the third.
  if (!was_failing && links_.show_save_fail_notice) links_.show_save_fail_notice();
  start_save_timer(SAVE_RETRY_DELAY);
}

// Picks the values that live in the local record. Settings such as zoom, map filter and the
// automatic controls are left out because load_from_server supplies them.
game_info_mgr::saved_data game_info_mgr::make_saved_data() const {
  saved_data record;
  record.uid = uid();
  record.platform_id = platform_id();
  record.nickname = nickname_;
  record.use_sound_bgm = use_sound_bgm_;
  record.use_sound_effect = use_sound_effect_;
  record.pvp_basic_result_reserved = pvp_basic_result_reserved();
  record.guild_battle_result_reserved = guild_battle_result_reserved();
  record.lang_type = lang_type_;
  record.guild_board_count = guild_board_count_;
  return record;
}

std::vector<uint8_t> game_info_mgr::save_to_data() {
  std::vector<uint8_t> bytes;
  // An empty result stands for failure, so a partly written buffer is never handed on;
  // load_from_data refuses empty input in turn.
  if (make_saved_data().to_bytes(bytes) != 1) bytes.clear();
  return bytes;
}

bool game_info_mgr::load_from_data(const std::vector<uint8_t>& in_bytes) {
  if (in_bytes.empty()) return false;
  // The whole record is decoded before any field is touched, so damaged input leaves the current
  // state as it was.
  const std::optional<saved_data> record = serializer::Deserialize<saved_data>(in_bytes);
  if (!record) return false;
  uid_e_ = encrypt_obj_string(record->uid);
  platform_id_e_ = encrypt_obj_string(record->platform_id);
  nickname_ = record->nickname;
  use_sound_bgm_ = record->use_sound_bgm;
  use_sound_effect_ = record->use_sound_effect;
  // The sound manager may not exist yet; the stored flags are set either way. The false keeps a
  // loaded setting from being sent to the server.
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance()) {
    sound->bgm_set(use_sound_bgm_, false);
    sound->effect_set(use_sound_effect_, false);
  }
  // A stored NONE is resolved to the system language here, without sending it, saving it or
  // rebuilding the texts.
  load_lang_type(record->lang_type, false, false);
  guild_board_count_ = record->guild_board_count;
  pvp_basic_result_reserved_e_.set_value(record->pvp_basic_result_reserved, true);
  guild_battle_result_reserved_e_.set_value(record->guild_battle_result_reserved, true);
  return true;
}

// --- server-kept settings ---

bool game_info_mgr::is_battle_speed(float in_speed) {
  return in_speed == game_enum::GAME_SPEED_1X || in_speed == game_enum::GAME_SPEED_2X ||
         in_speed == game_enum::GAME_SPEED_3X;
}

bool game_info_mgr::load_from_server(bool in_is_skill_control_auto, bool in_is_joker_control_auto,
                                     bool in_is_camera_control_auto, float in_game_speed,
                                     map::map_enum::filter_type in_map_filter_type, float in_zoom,
                                     lang_enum::lang_type in_lang_type, bool in_did_show_review_popup,
                                     bool in_use_effect) {
  // Only the speeds a battle offers are kept; any other stored value (an old client's, a damaged
  // record's) would run battles at a speed no button shows or sets back.
  game_speed_battle_ = is_battle_speed(in_game_speed) ? in_game_speed : game_enum::GAME_SPEED_1X;
  // Fields are assigned directly because the setters would send the values straight back. The
  // battle speed above is likewise only stored and takes effect at the next battle_start.
  map_filter_type_ = in_map_filter_type;
  zoom_ = in_zoom;
  is_skill_control_auto_ = in_is_skill_control_auto;
  is_joker_control_auto_ = in_is_joker_control_auto;
  is_camera_control_auto_ = in_is_camera_control_auto;
  did_show_review_popup_ = in_did_show_review_popup;
  use_effect_ = in_use_effect;
  // Unlike the local load, this one rebuilds the texts and reports a language resolved from NONE
  // back to the server.
  load_lang_type(in_lang_type, true, true);
  return true;
}

bool game_info_mgr::load_lang_type(lang_enum::lang_type in_lang_type, bool in_is_init,
                                   bool in_need_process_after_exception) {
  // Compared before NONE is resolved. With KR current on a Korean system, an incoming NONE
  // therefore still passes, resolves to KR and raises the event.
  if (in_lang_type == lang_type_) return false;
  lang_type_ = in_lang_type;
  if (lang_type_ == lang_enum::NONE) {
    lang_type_ = system_lang_type();
    if (in_need_process_after_exception) {
      // Copied to a local so that the lambda can capture it by value.
      const lang_enum::lang_type resolved = lang_type_;
      send([resolved](game_info_sender& s) { return s.lang_set(resolved); });
      save();
    }
  }
  hub().dispatch_lang_type_set();
  if (in_is_init) {
    lang_mgr::instance().init(true);
    game_mgr::instance().reset_str();
  }
  return true;
}

// --- speed and time state ---

float game_info_mgr::time_scale_for_state() const {
  switch (current_state_) {
    case SLOW: return TIME_SCALE_SLOW;
    case PAUSE: return TIME_SCALE_PAUSE;
    // Only the normal state follows the chosen game speed; slow and pause override it with fixed
    // scales.
    default: return game_speed_;
  }
}

bool game_info_mgr::refresh_time_scale() {
  apply_time_scale(time_scale_for_state());
  return true;
}

// During slow or pause the new speed is stored but the engine keeps that state's scale until the
// state ends. Listeners of the refresh event run before the engine scale changes.
void game_info_mgr::set_game_speed(float in_speed) {
  const float speed = clamp_speed(in_speed);
  if (speed == game_speed_) return;
  game_speed_ = speed;
  hub().dispatch_game_speed_refresh();
  refresh_time_scale();
}

// The player's choice for battles: refused while paused, and clamped before the comparison, so a
// request beyond the maximum counts as unchanged when the maximum is already set.
bool game_info_mgr::game_speed_battle_set(float in_speed) {
  if (is_pause()) return false;
  const float speed = clamp_speed(in_speed);
  if (speed == game_speed_battle_) return false;
  game_speed_battle_ = speed;
  set_game_speed(speed);
  send([speed](game_info_sender& s) { return s.speed_set(speed); });
  return true;
}

// Leaves the battle speed alone, so the next battle_start brings the player's choice back.
bool game_info_mgr::game_speed_reset() {
  set_game_speed(game_enum::GAME_SPEED_1X);
  return true;
}

// Also overwrites the battle speed, so later battles start at 1X until it is chosen again. The
// server is not told.
bool game_info_mgr::game_speed_reset_tuto() {
  game_speed_battle_ = game_enum::GAME_SPEED_1X;
  set_game_speed(game_enum::GAME_SPEED_1X);
  return true;
}

void game_info_mgr::set_is_pause(bool in_is_pause) {
  if (in_is_pause) {
    if (current_state_ == PAUSE) return;
    // Remembered so that resuming returns to the state before the pause: SLOW, then pause, then
    // resume ends in SLOW with the slow scale, not at game speed. The early return above keeps a
    // second pause from storing PAUSE here.
    prev_state_ = current_state_;
    current_state_ = PAUSE;
    if (links_.stop_camera_shake) links_.stop_camera_shake();
    apply_time_scale(TIME_SCALE_PAUSE);
    return;
  }
  if (current_state_ != PAUSE) return;
  current_state_ = prev_state_;
  prev_state_ = PAUSE;
  refresh_time_scale();
}

void game_info_mgr::set_is_slow(bool in_is_slow) {
  if (in_is_slow) {
    if (current_state_ == SLOW) return;
    prev_state_ = current_state_;
    current_state_ = SLOW;
    apply_time_scale(TIME_SCALE_SLOW);
    return;
  }
  if (current_state_ != SLOW) return;
  // Slow motion ends in NORMAL whatever came before it, so the scale is the game speed itself.
  current_state_ = NORMAL;
  prev_state_ = SLOW;
  apply_time_scale(game_speed_);
}

// Records the state only; the engine scale stays as it is until refresh_time_scale or another
// scale change runs.
void game_info_mgr::set_current_state(game_state in_state) {
  prev_state_ = current_state_;
  current_state_ = in_state;
}

bool game_info_mgr::battle_start() {
  set_game_speed(game_speed_battle_);
  is_game_ing_ = true;
  is_scroll_enable_ = true;
  if (links_.hide_notice) links_.hide_notice();
  return true;
}

bool game_info_mgr::battle_end() {
  // Set before the pause is lifted: while paused it is only stored, and resuming to the normal
  // state then goes directly to 1X instead of passing through the battle speed.
  set_game_speed(game_enum::GAME_SPEED_1X);
  is_game_ing_ = false;
  is_scroll_enable_ = false;
  set_is_pause(false);
  hub().dispatch_battle_end();
  if (links_.hide_notice) links_.hide_notice();
  return true;
}

// --- automatic battle controls ---

bool game_info_mgr::is_skill_control_auto() const {
  // An arena scene forces automatic control without touching the stored choice, which applies
  // again once the scene is left.
  return (links_.is_pvp_scene && links_.is_pvp_scene()) || is_skill_control_auto_;
}

bool game_info_mgr::is_joker_control_auto() const {
  return (links_.is_pvp_scene && links_.is_pvp_scene()) || is_joker_control_auto_;
}

bool game_info_mgr::is_camera_control_auto() const {
  return (links_.is_pvp_scene && links_.is_pvp_scene()) || is_camera_control_auto_;
}

void game_info_mgr::set_is_skill_control_auto(bool in_value) {
  is_skill_control_auto_ = in_value;
  hub().dispatch_skill_control_refresh();
  send([in_value](game_info_sender& s) { return s.skill_control_set(in_value); });
}

void game_info_mgr::set_is_joker_control_auto(bool in_value) {
  is_joker_control_auto_ = in_value;
  hub().dispatch_joker_control_refresh();
  send([in_value](game_info_sender& s) { return s.joker_control_set(in_value); });
}

void game_info_mgr::set_is_camera_control_auto(bool in_value) {
  is_camera_control_auto_ = in_value;
  hub().dispatch_scroll_control_refresh();
  send([in_value](game_info_sender& s) { return s.camera_control_set(in_value); });
}

bool game_info_mgr::skill_control_toggle() {
  if (is_pause()) return false;
  // Flips the stored choice, not the getter's answer. In an arena with false stored, the getter
  // says true, yet the toggle stores true.
  set_is_skill_control_auto(!is_skill_control_auto_);
  return true;
}

bool game_info_mgr::joker_control_toggle() {
  if (is_pause()) return false;
  set_is_joker_control_auto(!is_joker_control_auto_);
  return true;
}

bool game_info_mgr::camera_control_toggle() {
  if (is_pause()) return false;
  set_is_camera_control_auto(!is_camera_control_auto_);
  return true;
}

// --- account identity ---

void game_info_mgr::set_uid(const std::string& in_uid) {
  // Skipping an unchanged id avoids a needless save request.
  if (uid() == in_uid) return;
  uid_e_.set_value(in_uid, false);
  save();
}

std::string game_info_mgr::uid_seperate() const {
  // Without the link the plain uid is returned, so callers always get text they can show.
  return links_.uid_seperate ? links_.uid_seperate(uid()) : uid();
}

void game_info_mgr::set_platform_id(const std::string& in_id) {
  if (platform_id() == in_id) return;
  platform_id_e_.set_value(in_id, false);
  save();
}

// Kept for the session only: the local record has no field for it, so no save is requested. The
// common id works the same way.
void game_info_mgr::set_platform_id_new(const std::string& in_id) {
  if (platform_id_new() != in_id) platform_id_new_e_.set_value(in_id, false);
}

void game_info_mgr::set_platform_id_common(const std::string& in_id) {
  if (platform_id_common() != in_id) platform_id_common_e_.set_value(in_id, false);
}

void game_info_mgr::set_advertising_id(const std::string& in_id) { advertising_id_e_.set_value(in_id, false); }

void game_info_mgr::set_nickname(const std::string& in_nickname) {
  if (nickname_ == in_nickname) return;
  nickname_ = in_nickname;
  save();
}

// Clears the account's identity and reserved results but keeps device settings such as sound and
// language.
bool game_info_mgr::reset_user_info() {
  for (encrypt_obj_string* holder :
       {&uid_e_, &platform_id_e_, &platform_id_new_e_, &platform_id_common_e_, &advertising_id_e_}) {
    holder->set_value("", false);
  }
  nickname_.clear();
  set_pvp_basic_result_reserved(ns_pvp::pvp_enum::LOSE);
  set_guild_battle_result_reserved(ns_pvp::pvp_enum::LOSE);
  save();
  return true;
}

// --- switches and map settings ---

bool game_info_mgr::use_sound_bgm_set(bool in_is_use, bool in_is_send_server) {
  if (use_sound_bgm_ == in_is_use) return false;
  use_sound_bgm_ = in_is_use;
  save();
  // The flag is passed on because the sound manager decides about telling the server, whereas
  // use_effect_set below sends by itself.
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance()) sound->bgm_set(in_is_use, in_is_send_server);
  return true;
}

bool game_info_mgr::use_sound_effect_set(bool in_is_use, bool in_is_send_server) {
  if (use_sound_effect_ == in_is_use) return false;
  use_sound_effect_ = in_is_use;
  save();
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance()) {
    sound->effect_set(in_is_use, in_is_send_server);
  }
  return true;
}

// No local save is requested, because this switch comes from the server and is not part of the
// saved record.
bool game_info_mgr::use_effect_set(bool in_is_use, bool in_is_send_server) {
  if (use_effect_ == in_is_use) return false;
  use_effect_ = in_is_use;
  hub().dispatch_use_effect_refresh();
  if (in_is_send_server) send([in_is_use](game_info_sender& s) { return s.effect_set(in_is_use); });
  return true;
}

// Any system language other than Korean gives English, so the result is never NONE.
lang_enum::lang_type game_info_mgr::system_lang_type() {
  return engine::services().system_language() == "Korean" ? lang_enum::KR : lang_enum::ENG;
}

void game_info_mgr::set_lang_type(lang_enum::lang_type in_lang_type) {
  if (in_lang_type == lang_type_) return;
  lang_type_ = in_lang_type == lang_enum::NONE ? system_lang_type() : in_lang_type;
  hub().dispatch_lang_type_set();
  // A language resolved from NONE is applied and saved locally but not sent; only an explicit
  // choice reaches the server.
  if (in_lang_type != lang_enum::NONE) {
    send([in_lang_type](game_info_sender& s) { return s.lang_set(in_lang_type); });
  }
  save();
}

// Replaces NONE silently: no event, save or send follows. True tells the caller that the language
// was changed.
bool game_info_mgr::check_exception_lang_type() {
  if (lang_type_ != lang_enum::NONE) return false;
  lang_type_ = system_lang_type();
  return true;
}

void game_info_mgr::set_did_survey(bool in_value) {
  did_survey_ = in_value;
  hub().dispatch_survey_refresh();
}

void game_info_mgr::set_zoom(float in_zoom) {
  if (zoom_ == in_zoom) return;
  // Stored at once, while sending waits for the timer, as zooming can change the value many times
  // in a row. Without a timer service the new zoom is kept but not sent.
  zoom_ = in_zoom;
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return;
  timer->start_using_sec(
      ns_timer::timer_enum::ZOOM_SAVE_TO_SERVER, ZOOM_SAVE_DELAY, true,
      [](const logic::enums::obj_list& in_objects) { game_info_mgr::instance().onZoomSaveToServer(in_objects); },
      nullptr, true);
}

void game_info_mgr::onZoomSaveToServer(const logic::enums::obj_list& /*objects*/) {
  // Reads the zoom when the timer fires. If it went from 0.8 to 0.9 and then 1.0 during the delay,
  // 1.0 is sent.
  const float zoom = zoom_;
  send([zoom](game_info_sender& s) { return s.zoom_set(zoom); });
}

void game_info_mgr::set_map_filter_type(map::map_enum::filter_type in_type) {
  if (map_filter_type_ == in_type) return;
  map_filter_type_ = in_type;
  if (links_.select_map_filter) links_.select_map_filter(in_type);
  send([in_type](game_info_sender& s) { return s.map_filter_set(in_type); });
}

// --- reserved battle results ---

ns_pvp::pvp_enum::battle_result game_info_mgr::pvp_basic_result_reserved() const {
  return static_cast<ns_pvp::pvp_enum::battle_result>(pvp_basic_result_reserved_e_.get_value());
}

// Saves even when the result is unchanged, unlike the setters that compare first. LOSE is the
// resting value that init and the resets restore.
void game_info_mgr::set_pvp_basic_result_reserved(ns_pvp::pvp_enum::battle_result in_result) {
  pvp_basic_result_reserved_e_.set_value(in_result, true);
  save();
}

ns_pvp::pvp_enum::battle_result game_info_mgr::guild_battle_result_reserved() const {
  return static_cast<ns_pvp::pvp_enum::battle_result>(guild_battle_result_reserved_e_.get_value());
}

void game_info_mgr::set_guild_battle_result_reserved(ns_pvp::pvp_enum::battle_result in_result) {
  guild_battle_result_reserved_e_.set_value(in_result, true);
  save();
}

bool game_info_mgr::reset_pvp_reserved() {
  set_pvp_basic_result_reserved(ns_pvp::pvp_enum::LOSE);
  return true;
}

bool game_info_mgr::reset_guild_battle_reserved() {
  set_guild_battle_result_reserved(ns_pvp::pvp_enum::LOSE);
  return true;
}

// --- other values ---

bool game_info_mgr::is_scrolling() const {
  // Either source is enough: the flag held here or a list scroll reported through the link.
  return is_scrolling_ || (links_.is_list_scrolling && links_.is_list_scrolling());
}

void game_info_mgr::set_maintenance_reserve_str(const std::string& in_text) {
  maintenance_reserve_str_ = in_text;
  hub().dispatch_mainternance_reserve_refresh();
}

void game_info_mgr::set_offline_mode_stage_index(int in_index) {
  offline_mode_stage_index_ = in_index;
  hub().dispatch_offline_mode_refresh();
}

// Restores the values init() gives, where -1 stands for unset. It raises no refresh event, unlike
// the index setter.
bool game_info_mgr::reset_offline_mode() {
  offline_mode_stage_index_ = -1;
  offline_mode_time_ = -1;
  return true;
}

void game_info_mgr::set_guild_board_count(int in_count) {
  if (guild_board_count_ == in_count) return;
  guild_board_count_ = in_count;
  save();
}

// --- texts and ratios ---

std::string game_info_mgr::str_auto_type(game_enum::auto_type in_type, bool in_need_new_line) const {
  const lang_mgr& lang = lang_mgr::instance();
  const auto_type_text_row* row = auto_type_text(in_type);
  if (!row) return lang.get_text("AUTO_STAGE_NONE");
  // Builds group text and type text in brackets. For NEXT_STAGE_BRANCH_STOP that is the text of
  // AUTO_NEXT_STAGE, then the text of AUTO_NEXT_STAGE_BRANCH_STOP in brackets, on a second line if
  // asked.
  return lang.get_text(row->group_key) + (in_need_new_line ? "\n(" : "(") + lang.get_text(row->type_key) + ")";
}

std::string game_info_mgr::str_auto_type_help(game_enum::auto_type in_type) const {
  const auto_type_text_row* row = auto_type_text(in_type);
  // An unknown type gives an empty help text, while str_auto_type falls back to a label of its
  // own.
  return row ? lang_mgr::instance().get_text(row->help_key) : std::string();
}

float game_info_mgr::calc_gold_add_ratio(int in_scene_index) const {
  if (!links_.team_gold_add_ratio) return 0.0f;
  // The lower bound turns a negative team ratio into 0, so the bonus can never reduce the gold.
  return std::clamp(links_.team_gold_add_ratio(in_scene_index), 0.0f, game_enum::GOLD_ADD_RATIO_MAX);
}

float game_info_mgr::gold_add_ratio() const {
  if (!links_.current_scene_party_index) return 0.0f;
  return calc_gold_add_ratio(links_.current_scene_party_index());
}

float game_info_mgr::gold_add_ratio_when_fail() const {
  // Both links are needed: one names the battle scene, the other gives its ratio. This ratio has
  // its own upper limit.
  if (!links_.team_gold_add_when_fail_ratio || !links_.current_scene_party_index) return 0.0f;
  return std::clamp(links_.team_gold_add_when_fail_ratio(links_.current_scene_party_index()), 0.0f,
                    game_enum::GOLD_ADD_WHEN_FAIL_RATIO_MAX);
}

#pragma once
// game_info_mgr: what the client knows about the player's session and
// settings, and the game's time state. Its values come from the defaults,
// the settings file (it is the save registry's provider of GAME: nine values,
// read once at start-up, written 0.5 s of unscaled time after the last change
// of any of them, paused time not counting) and the server's settings record
// at login.
//
// It is the only code that sets the engine's time scale:
//   state SLOW -> 0.2, state PAUSE -> 0, otherwise the game speed (1 to 3).
//
// Setters of server-kept settings send the new value through the
// `game_info_sender` (none set: every send is refused, see last_send_result);
// several setters raise events of the hub so that buttons and panels refresh.
// Setters given the value already held do nothing, except the three
// automatic-control setters (always raise and send) and `set_did_survey`
// (always raises). Results are true when the operation acted.
// Main thread only; the single instance lives as long as the program.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/encrypt_obj.h"
#include "frame/game_enum.h"
#include "frame/game_info_links.h"
#include "frame/game_info_saved_data.h"
#include "frame/game_info_sender.h"
#include "frame/lang_enum.h"
#include "frame/logic_enums.h"
#include "frame/save_data_interface.h"
#include "frame/shared_enums.h"

class game_info_mgr final : public ns_save_data::save_data_interface {
 public:
  enum game_state : int { NORMAL = 0, SLOW = 1, PAUSE = 2 };
  using saved_data = game_info_saved_data;

  static constexpr const char* TAG = "game_info_mgr";
  static constexpr float TIME_SCALE_SLOW = 0.2f;
  static constexpr float TIME_SCALE_PAUSE = 0.0f;
  // Unscaled seconds after the last change before the settings file is written.
  static constexpr float SAVE_DELAY = 0.5f;
  // Unscaled seconds between tries of a write that failed (a full disk).
  static constexpr float SAVE_RETRY_DELAY = 5.0f;
  // Unscaled seconds after the last zoom change before the zoom is sent.
  static constexpr float ZOOM_SAVE_DELAY = 1.0f;
  // is_reward_ios_enable is true above this version.
  static constexpr int REWARD_IOS_VERSION_MIN = 28;

  // The single instance; the first call creates it (running `init`) and
  // registers it as the timer service's pause source and the language
  // table's language source.
  static game_info_mgr& instance();

  game_info_mgr(const game_info_mgr&) = delete;
  game_info_mgr& operator=(const game_info_mgr&) = delete;

  // --- higher subsystems ---
  void set_links(game_info_links in_links) { links_ = std::move(in_links); }
  const game_info_links& links() const { return links_; }
  // The transport's settings requests (not owned); null: every send refused.
  void set_sender(game_info_sender* in_sender) { sender_ = in_sender; }
  // The result of the last settings request: 1 accepted, 0 refused, -1 none since init.
  int last_send_result() const { return last_send_result_; }

  // --- creation and persistence ---
  // Every default of the field table, and the engine's time scale 1.
  void init();
  // init, then save; true.
  bool reset() override;
  // Schedules a write of the settings file: restarts the unique unscaled
  // timer SAVE_GAME_INFO of SAVE_DELAY seconds. The timer's start result;
  // false while the timer service does not exist.
  bool save() override;
  // The timer's completion: the save registry saves GAME. A write that
  // fails keeps the values (the new uid among them) and is tried again
  // every SAVE_RETRY_DELAY seconds until one succeeds; the first failure of
  // a run of them tells the player (links' save-fail notice).
  void onSave(const logic::enums::obj_list& objects);
  // The current nine saved values, serialised; empty when they cannot be.
  std::vector<uint8_t> save_to_data() override;
  // Applies a serialised record as a whole; false (nothing changes) for
  // empty bytes or bytes that are not a record. Schedules no write.
  bool load_from_data(const std::vector<uint8_t>& in_bytes) override;
  // The record of the current values (what save_to_data serialises).
  saved_data make_saved_data() const;

  // --- server-kept settings ---
  // Stores the battle speed, map filter, zoom, the three automatic controls,
  // the review flag and the visual-effects switch as given (no clamping, no
  // events, no requests, no save), then load_lang_type(lang, true, true); true.
  // A battle speed other than x1, x2 or x3 loads as x1.
  // x1, x2 or x3: the speeds the speed button and its popup offer.
  static bool is_battle_speed(float in_speed);
  bool load_from_server(bool in_is_skill_control_auto, bool in_is_joker_control_auto,
                        bool in_is_camera_control_auto, float in_game_speed,
                        map::map_enum::filter_type in_map_filter_type, float in_zoom,
                        lang_enum::lang_type in_lang_type, bool in_did_show_review_popup, bool in_use_effect);
  // False when equal to the current language. Otherwise stores it (NONE
  // resolves by the system language, then with in_need_process_after_exception
  // sends "lang_set_req" and saves), raises lang_type_set, and with
  // in_is_init reloads the language table and the cached texts; true.
  bool load_lang_type(lang_enum::lang_type in_lang_type, bool in_is_init, bool in_need_process_after_exception);

  // --- speed and time state ---
  float game_speed() const { return game_speed_; }
  // Clamps to 1..3; when it differs: stores, raises game_speed_refresh and
  // applies the time-scale rule (a change while slowed or paused waits for NORMAL).
  void set_game_speed(float in_speed);
  float game_speed_battle() const { return game_speed_battle_; }
  // False while paused or when the clamped value is the current battle speed;
  // otherwise stores it, sets the game speed to it and sends it; true.
  bool game_speed_battle_set(float in_speed);
  bool game_speed_reset();
  bool game_speed_reset_tuto();
  bool is_pause() const { return current_state_ == PAUSE; }
  // true: from any other state to PAUSE (the state before is kept), camera
  // shake stopped, time scale 0. false: from PAUSE back to the state before.
  void set_is_pause(bool in_is_pause);
  bool is_slow() const { return current_state_ == SLOW; }
  // true: from any state (PAUSE included) to SLOW, time scale 0.2. false:
  // only from SLOW, to NORMAL (not the state before), time scale the game speed.
  void set_is_slow(bool in_is_slow);
  game_state current_state() const { return current_state_; }
  game_state prev_state() const { return prev_state_; }
  // previous := current, current := value; the time scale is not touched.
  void set_current_state(game_state in_state);
  bool refresh_time_scale();
  // The time scale the rule gives for the current state.
  float time_scale_for_state() const;
  bool battle_start();
  bool battle_end();
  bool is_game_ing() const { return is_game_ing_; }
  bool is_pause_but_time_passed() const { return is_pause_but_time_passed_; }
  void set_is_pause_but_time_passed(bool in_value) { is_pause_but_time_passed_ = in_value; }

  // --- automatic battle controls ---
  // Reads true in an arena scene, else the stored flag.
  bool is_skill_control_auto() const;
  bool is_joker_control_auto() const;
  bool is_camera_control_auto() const;
  // Store, raise the control's refresh event and send, even when unchanged.
  void set_is_skill_control_auto(bool in_value);
  void set_is_joker_control_auto(bool in_value);
  void set_is_camera_control_auto(bool in_value);
  // False while paused; otherwise the opposite of the stored flag; true.
  bool skill_control_toggle();
  bool joker_control_toggle();
  bool camera_control_toggle();

  // --- account identity ---
  std::string uid() const { return uid_e_.get_value(); }
  // Stores and saves when it differs.
  void set_uid(const std::string& in_uid);
  std::string uid_seperate() const;
  std::string platform_id() const { return platform_id_e_.get_value(); }
  void set_platform_id(const std::string& in_id);
  std::string platform_id_new() const { return platform_id_new_e_.get_value(); }
  void set_platform_id_new(const std::string& in_id);
  std::string platform_id_common() const { return platform_id_common_e_.get_value(); }
  void set_platform_id_common(const std::string& in_id);
  std::string advertising_id() const { return advertising_id_e_.get_value(); }
  void set_advertising_id(const std::string& in_id);
  const std::string& nickname() const { return nickname_; }
  void set_nickname(const std::string& in_nickname);
  bool is_guest() const { return platform_id().empty(); }
  bool is_connected_common() const { return !platform_id_common().empty(); }
  bool is_new_user() const { return uid().empty(); }
  // Empties the uid, the platform ids, the advertising id and the nickname,
  // puts both reserved results to LOSE, saves; true.
  bool reset_user_info();

  // --- switches and map settings ---
  bool use_sound_bgm_set(bool in_is_use, bool in_is_send_server);
  bool use_sound_effect_set(bool in_is_use, bool in_is_send_server);
  bool use_effect_set(bool in_is_use, bool in_is_send_server);
  bool use_sound_bgm() const { return use_sound_bgm_; }
  bool use_sound_effect() const { return use_sound_effect_; }
  bool use_effect() const { return use_effect_; }
  lang_enum::lang_type lang_type() const { return lang_type_; }
  // Nothing when equal; otherwise stores it (NONE resolved), raises
  // lang_type_set, sends "lang_set_req" unless the given value was NONE, saves.
  void set_lang_type(lang_enum::lang_type in_lang_type);
  // KR when the device's system language is Korean, else ENG.
  static lang_enum::lang_type system_lang_type();
  bool check_exception_lang_type();
  bool did_survey() const { return did_survey_; }
  void set_did_survey(bool in_value);
  float zoom() const { return zoom_; }
  // When it differs: stores and restarts the unique unscaled timer
  // ZOOM_SAVE_TO_SERVER of ZOOM_SAVE_DELAY seconds, which sends the zoom then.
  void set_zoom(float in_zoom);
  void onZoomSaveToServer(const logic::enums::obj_list& objects);
  map::map_enum::filter_type map_filter_type() const { return map_filter_type_; }
  void set_map_filter_type(map::map_enum::filter_type in_type);

  // --- reserved battle results ---
  ns_pvp::pvp_enum::battle_result pvp_basic_result_reserved() const;
  void set_pvp_basic_result_reserved(ns_pvp::pvp_enum::battle_result in_result);
  ns_pvp::pvp_enum::battle_result guild_battle_result_reserved() const;
  void set_guild_battle_result_reserved(ns_pvp::pvp_enum::battle_result in_result);
  bool reset_pvp_reserved();
  bool reset_guild_battle_reserved();

  // --- other values ---
  bool is_scrolling() const;
  void set_is_scrolling(bool in_value) { is_scrolling_ = in_value; }
  bool is_scroll_enable() const { return is_scroll_enable_; }
  void set_is_scroll_enable(bool in_value) { is_scroll_enable_ = in_value; }
  bool is_guild_mode() const { return is_guild_mode_; }
  void set_is_guild_mode(bool in_value) { is_guild_mode_ = in_value; }
  bool need_show_update_minor_popup() const { return need_show_update_minor_popup_; }
  void set_need_show_update_minor_popup(bool in_value) { need_show_update_minor_popup_ = in_value; }
  bool did_show_review_popup() const { return did_show_review_popup_; }
  void set_did_show_review_popup(bool in_value) { did_show_review_popup_ = in_value; }
  int offline_mode_time() const { return offline_mode_time_; }
  void set_offline_mode_time(int in_value) { offline_mode_time_ = in_value; }
  void set_reward_ios_version_server(int in_value) { reward_ios_version_server_ = in_value; }
  bool is_reward_ios_enable() const { return reward_ios_version_server_ > REWARD_IOS_VERSION_MIN; }
  // List items need a double click only on builds whose platform reports a
  // non-mobile device; this client's platform always reports a mobile one,
  // so a second single click on the selected item acts. Settable so that
  // tests can take either path; not saved.
  bool use_double_click() const { return use_double_click_; }
  void set_use_double_click(bool in_value) { use_double_click_ = in_value; }
  const std::string& maintenance_reserve_str() const { return maintenance_reserve_str_; }
  void set_maintenance_reserve_str(const std::string& in_text);
  int offline_mode_stage_index() const { return offline_mode_stage_index_; }
  void set_offline_mode_stage_index(int in_index);
  bool reset_offline_mode();
  int guild_board_count() const { return guild_board_count_; }
  void set_guild_board_count(int in_count);

  // --- texts and ratios ---
  std::string str_auto_type(game_enum::auto_type in_type, bool in_need_new_line) const;
  std::string str_auto_type_help(game_enum::auto_type in_type) const;
  float calc_gold_add_ratio(int in_scene_index) const;
  float gold_add_ratio() const;
  float gold_add_ratio_when_fail() const;

 private:
  game_info_mgr();

  void apply_time_scale(float in_scale) const;
  // Sends through the sender and records the result; 0 without a sender.
  template <class F>
  int send(F&& in_call);

  game_info_links links_;
  game_info_sender* sender_ = nullptr;
  int last_send_result_ = -1;

  game_state current_state_ = NORMAL;
  game_state prev_state_ = NORMAL;
  bool is_game_ing_ = false;
  bool is_pause_but_time_passed_ = false;
  bool is_skill_control_auto_ = false;
  bool is_joker_control_auto_ = true;
  bool is_camera_control_auto_ = true;
  bool use_double_click_ = false;
  float game_speed_ = 1.0f;
  float game_speed_battle_ = 1.0f;
  map::map_enum::filter_type map_filter_type_ = map::map_enum::DEFAULT;
  float zoom_ = 0.8f;
  encrypt_obj_string uid_e_;
  encrypt_obj_string platform_id_e_;
  encrypt_obj_string platform_id_new_e_;
  encrypt_obj_string platform_id_common_e_;
  encrypt_obj_string advertising_id_e_;
  std::string nickname_;
  bool use_sound_bgm_ = true;
  bool use_sound_effect_ = true;
  bool use_effect_ = true;
  bool did_survey_ = false;
  bool is_scrolling_ = false;
  bool is_scroll_enable_ = true;
  encrypt_obj_int pvp_basic_result_reserved_e_{ns_pvp::pvp_enum::LOSE};
  encrypt_obj_int guild_battle_result_reserved_e_{ns_pvp::pvp_enum::LOSE};
  bool is_guild_mode_ = false;
  lang_enum::lang_type lang_type_ = lang_enum::ENG;
  bool need_show_update_minor_popup_ = false;
  bool did_show_review_popup_ = false;
  int reward_ios_version_server_ = -1;
  std::string maintenance_reserve_str_;
  int offline_mode_stage_index_ = -1;
  int offline_mode_time_ = -1;
  int guild_board_count_ = 0;
};

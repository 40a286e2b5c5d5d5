#pragma once
// game_connect_mgr: the player's state download at login and the small
// requests that write the player's settings back to the server.
//
// "basic_info_get15_req" answers with the whole player state: field 1 the
// result, then the row lists of BASIC_INFO_STEPS, walked once with one shared
// read position (basic_info_walk). This class reads the settings row (step
// 59) and clears the idle-mode values (step 69) itself; every other step is
// plugged in by its owner through the registry.
//
// A refused answer (field 1 not 1, or no fields) and a damaged one (a list
// cut short or of the wrong width) go to the session's server-error path:
// the stores stay as they were, the player-state count is not counted down,
// so the start-up does not enter the game and the relogin popup shows.
//
// Every request goes through the session's transport; results are 1 when
// it was queued or sent, 0 when refused or not sent. Main thread only.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/game_info_sender.h"
#include "frame/lang_enum.h"
#include "frame/shared_enums.h"
#include "network/basic_info_walk.h"
#include "network/packet_types.h"
#include "network/util_packet_retrieve.h"
#include "ui/pic_enums.h"

namespace ns_network {
class session;
}

// What the end of the download needs of stores built by later subsystems;
// each may stay empty.
struct game_connect_links {
  // The player's hero store: whether a hero is owned, and adding one (saved
  // and reported to the server). Empty: no hero store, nothing is added.
  std::function<bool(int in_hero_index)> has_hero;
  std::function<void(int in_hero_index)> add_hero;
  // The player's guild team, -1 for none. Empty: none.
  std::function<int()> guild_my_team;
  // The display text of a reward (reward type, index, value). Empty, or an
  // empty text: the survey reward shows no notice and nothing is fetched.
  std::function<std::string(int in_reward_type, int in_index, int64_t in_value)> str_reward;
  // Asks the server again for the player's count of one goods entry. Empty: not asked.
  std::function<int(int in_goods_type, int in_goods_index)> goods_each_get;
};

class game_connect_mgr final : public game_info_sender {
 public:
  static constexpr std::string_view TAG = "game_connect_mgr";
  // Answers slower than this (real seconds) are reported with "packet_slow_req".
  static constexpr double SLOW_ANSWER_SECONDS = 5.0;
  // The slow-answer report is not sent for less than this.
  static constexpr double SLOW_REPORT_MIN_SECONDS = 0.1;
  // The hero every player owns after the download.
  static constexpr int TIRN_HERO_INDEX = 31;
  // The survey's reward: goods (reward type 0), star stones (index 1), 1000.
  static constexpr int SURVEY_REWARD_TYPE = ns_reward::reward_enum::SURVEY_REWARD_TYPE;
  static constexpr int SURVEY_REWARD_INDEX = ns_reward::reward_enum::SURVEY_REWARD_INDEX;
  static constexpr int64_t SURVEY_REWARD_VALUE = ns_reward::reward_enum::SURVEY_REWARD_VALUE;

  using real_clock = std::function<double()>;

  // The client's one, over session::instance(), the engine's wall time and
  // the client's step registry.
  static game_connect_mgr& instance();
  // Null clock: the engine's wall time since start-up. Plugs its own two
  // steps into the registry.
  game_connect_mgr(ns_network::session& in_session, ns_game::basic_info_registry& in_registry,
                   real_clock in_clock = nullptr);
  game_connect_mgr(const game_connect_mgr&) = delete;
  game_connect_mgr& operator=(const game_connect_mgr&) = delete;
  // Plugs the settings row (step 59) and the offline-mode reset (step 69)
  // into the registry again; each composed client does, as it plugs every
  // other step, so a registry emptied since the first one still reads them.
  void plug_basic_info();

  void set_links(game_connect_links in_links) { links_ = std::move(in_links); }
  const game_connect_links& links() const { return links_; }
  // The links in place, for compositions that fill single entries.
  game_connect_links& links() { return links_; }

  // --- basic info ---
  // Notes the send time, counts one player-state request in, and queues
  // "basic_info_get15_req" ("uid", "db_idx"), unique; a refused send gives
  // the count back, since no answer will.
  int basic_info_get();
  // The answer: slow report when late; then the walk, the hero TIRN, the
  // guild mode check and the count down, or the server-error path.
  void onBasicInfoGetAns(const lib_network::packet* in_fields);
  // The settings row reader of step 59.
  int etc_retrieve(const lib_network::packet* in_fields, int& in_index) const;
  // The wall time of the last basic-info send.
  double packet_time() const { return packet_time_; }
  // How the last answer's walk went.
  const ns_game::basic_info_walk_result& last_walk() const { return last_walk_; }

  // "packet_slow_req" ("uid", "time" in seconds as decimal text, "db_idx"),
  // queued, not unique. 0 for less than SLOW_REPORT_MIN_SECONDS.
  int packet_slow(double in_time);

  // --- settings writes: "uid", the value field(s), "db_idx"; queued, not
  // unique, no answer handler. ---
  int stage_current_set(int in_index);        // 0 for an index below 0
  int guild_stage_current_set(int in_index);  // 0 for an index below 0
  int skill_control_set(bool in_value) override;   // 0 without a uid
  int joker_control_set(bool in_value) override;   // 0 without a uid
  int camera_control_set(bool in_value) override;  // 0 without a uid
  int review_set(bool in_value);                   // 0 without a uid
  int effect_set(bool in_value) override;          // 0 without a uid
  int speed_set(float in_value) override;          // x 100 rounded; 0 without a uid
  int map_filter_set(map::map_enum::filter_type in_type) override;  // sent even without a uid
  int zoom_set(float in_value) override;                            // x 100 rounded; sent even without a uid
  int sound_set(float in_bgm, float in_effect);                     // "bgm", "fx" x 100; 0 without a uid
  int lang_set(lang_enum::lang_type in_lang_type) override;         // "lang"; 0 for NONE or without a uid

  // --- survey reward ---
  // "survey_set_req" ("uid", "reward_type" 0, "reward_index" 1,
  // "reward_value" 1000, "db_idx"), queued, not unique; 0 once the survey
  // was done.
  int survey_set();
  // Fewer than 2 fields: nothing. Else the survey is marked done; result 1
  // also shows "REWARD_GACHA_DESC" with the reward's text and fetches the
  // star stones again.
  void onSurveySetAns(const lib_network::packet* in_fields);
  // "survey_get_req" ("uid", "db_idx"), queued, unique.
  int survey_get();
  // More than 1 field: the survey is done exactly when field 1 is above 0.
  void onSurveyGetAns(const lib_network::packet* in_fields);

  // --- debug log: "debug_log_req" ("uid", "str", "db_idx"), not unique, no
  // answer handler; direct (outside the queue, no retry, also in the error
  // state) or queued. 0 for an empty text or without a uid. ---
  int debug_log(const std::string& in_text, bool in_is_direct);

  // Not sent by this client: 0.
  int reward_ios_version_get() { return 0; }
  // Stores field 1 as the settings' reward version when it is above 0.
  void onRewardIosVersionGet(const lib_network::packet* in_fields);

 private:
  // One settings write of the table in the source: "uid" (held back when
  // the write needs one and there is none), the values, "db_idx".
  int send_setting(int in_write, std::initializer_list<lib_network::form_section> in_values);
  void finish_download();

  ns_network::session& session_;
  real_clock clock_;
  ns_game::basic_info_registry& registry_;
  ns_game::util_packet_retrieve util_retrieve_;
  game_connect_links links_;
  double packet_time_ = 0.0;
  ns_game::basic_info_walk_result last_walk_;
};

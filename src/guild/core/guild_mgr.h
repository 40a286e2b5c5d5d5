/*
 * Gives the guild screens and the world map one object to call and to listen to. Callers reach it
 * through instance(); requests go on to the connect manager or to the rule objects held as
 * members, and changes come back as multicast events. The shared state is small: two region
 * indices, of which the last played one also names the region in a failed battle's report. Methods
 * returning int answer 0 when they refuse, and popup methods answer false when they refuse to
 * show.
 */
#pragma once
// The guild war manager: switches the world map between story and guild
// mode, sends the queries that fill the guild map, runs the map refresh and
// the defence result poll, raises the guild events, keeps the last played and
// the viewed region, opens the guild popups, handles a guild battle's failure
// inside and outside the battle scene, reports a finished battle, and gives
// the screens the texts and pictures of teams, grades and season states. It
// owns the region reward calculator, the two guild buff makers and the
// mining rules, and forwards the rule calls.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/logic_enums.h"
#include "frame/multicast_event.h"
#include "goods/reward_data.h"
#include "guild/core/guild_board_data.h"
#include "guild/core/guild_enum.h"
#include "guild/rules/guild_buffs.h"
#include "guild/rules/guild_season_records.h"
#include "guild/rules/util_mining.h"
#include "guild/rules/util_stage_reward.h"
#include "world_map/stage_data.h"

namespace map {
// A declaration is enough, because set_battle_result takes only a pointer to it.
class stage_exp_data;
}

namespace ns_guild {

// There is one instance, and timers, popup callbacks and one of its own members keep pointers into
// it, so it must neither move nor be copied.
class guild_mgr {
 public:
  static constexpr std::string_view TAG = "ns_guild.guild_mgr";
  // Seconds between two refreshes of the guild map, that is three minutes, counted from the last
  // query sent.
  static constexpr float MAP_REFRESH_SEC = 180.0f;
  // Seconds between two battle result requests. It equals the map refresh interval, but the two
  // timers run and stop separately.
  static constexpr float BATTLE_RESULT_GET_SEC = 180.0f;

  // Carries the stage index whose reward changed.
  multicast_event<void(int32_t)> event_stage_reward_refresh;
  multicast_event<void(bool)> event_mode_change;
  multicast_event<void(int32_t)> event_guild_select_tab_select;
  multicast_event<void(const std::vector<score_ranking_data>&)> event_score_ranking_refresh;
  // Carries the team first, then that team's record.
  multicast_event<void(int32_t, const score_ranking_data&)> event_score_my_record_refresh;
  // Carries the seconds that remain, as do the season end and daily reward events below.
  multicast_event<void(int32_t)> event_battle_cooltime_refresh;
  multicast_event<void(int32_t)> event_season_end_cooltime_refresh;
  multicast_event<void(int32_t)> event_reward_daily_cooltime_refresh;
  multicast_event<void()> event_standard_refresh;
  multicast_event<void(guild_enum::stat_type)> event_map_stat_refresh;
  multicast_event<void()> event_board_set_complete;
  multicast_event<void(const std::vector<guild_board_data>&)> event_board_refresh;
  multicast_event<void(int32_t)> event_board_count_refresh;
  multicast_event<void()> event_stage_each_packet_receive;
  // Stage, mining value, did scan, seconds mined, is mining already.
  multicast_event<void(int32_t, int64_t, bool, int32_t, bool)> event_mining_refresh;

  static guild_mgr& instance();
  // A copy would also carry over the pointer that util_buff_connect_ holds, which would still lead
  // to the first object's connect rule.
  guild_mgr(const guild_mgr&) = delete;
  guild_mgr& operator=(const guild_mgr&) = delete;

  // --- mode ---
  int set_mode(bool in_is_guild_mode, bool in_is_process, bool in_is_after_login);
  // Needs guild mode to be on and a grade of 0 or more; otherwise nothing is sent and the result
  // is 0. A successful call also arms the map refresh timer.
  int send_basic_query(bool in_is_mode_change, bool in_is_send_battle_cooltime_get);

  // --- timers ---
  int start_battle_result_get_timer();
  // Has to be called by whoever wants the poll to end, since set_mode does not do it.
  int stop_battle_result_get_timer();
  int start_map_refresh_timer();
  int stop_map_refresh_timer();
  void onBattleResultGetTimerComplete();
  void onMapRefreshTimerComplete();

  // --- regions ---
  int32_t last_played_stage_index() const { return last_played_stage_index_; }
  // A new index of 0 or more is stored and reported to the server.
  void set_last_played_stage_index(int32_t in_index);
  bool load_last_played_stage_index(int32_t in_index);
  map::stage_data_ptr last_played_stage_data() const;
  // Gives -1 outside guild mode, the last played region in a battle scene, and the viewed region
  // elsewhere.
  int32_t viewing_stage_index() const;
  // Stored unchecked and without telling the server; -1 stands for no region.
  void set_viewing_stage_index(int32_t in_index) { viewing_stage_index_ = in_index; }
  bool is_my_region(int32_t in_scene_index, int32_t in_stage_index) const;
  int32_t convert_stage_index_using_my_region(int32_t in_scene_index, int32_t in_stage_index) const;

  // --- battle hooks ---
  int set_battle_result(int32_t in_result, int32_t in_grade, int32_t in_stage, const std::string& in_enemy_uid,
                        const map::stage_exp_data* in_stage_exp);
  // Works only while a guild battle scene is loaded and returns 0 elsewhere; failures outside the
  // battle go through set_fail_outgame.
  int set_fail_ingame(const std::string& in_reason, int32_t in_code);
  // Clears notice, tutorial and loading screen, shows the error and then leaves guild mode
  // completely.
  int set_fail_outgame(guild_enum::ERROR in_error, bool in_is_after_login);
  int send_battle_start_error(int32_t in_code);
  void onMoveMap();

  // --- popups ---
  bool show_select_popup(int32_t in_stage_index, int32_t in_layer, int32_t in_select_type, int32_t in_hero_index);
  bool show_overview();
  bool show_my_region();
  bool show_ranking();
  bool show_board();
  bool show_buff_stage_overview(int32_t in_team);
  bool show_reward_standard(bool in_is_reward_score);
  bool show_battle_result(int32_t in_stage_index, int32_t in_score, int32_t in_score_prev,
                          const std::string& in_enemy_name, int32_t in_rank);
  bool show_season_start_popup();
  bool show_season_result(const guild_score_reward_ptr& in_score, const guild_team_reward_ptr& in_team,
                          const guild_team_reward_sub_ptr& in_team_sub, const guild_new_team_ptr& in_new_team);
  bool show_reward_daily_result(const ns_reward::reward_data* in_reward);
  // False for the VERSION error, which has no popup here.
  bool show_error_popup(guild_enum::ERROR in_error);
  // Only asks. The request to the server follows from onGiveUp, once the player has confirmed.
  bool show_give_up_confirm(int32_t in_stage_index);
  void onGiveUp(int32_t in_stage_index);
  void onGiveUpCancel();
  bool show_battle_help_popup();

  // --- texts and pictures ---
  static std::string str_name(int32_t in_team);
  // Grades run from 0 to 2; a number outside gives an empty string, as it does for the team
  // lookups around it.
  static std::string str_grade(int32_t in_grade);
  static std::string str_state(guild_enum::state in_state, bool in_use_brief);
  static std::string get_flag_path(int32_t in_team);
  static std::string get_symbol(int32_t in_team);
  static std::string get_symbol_buff(int32_t in_team);

  // --- rule forwarding ---
  int32_t calc_stage_reward_period(int32_t in_stage_index) const;
  // This overload takes the period from the caller; the next one passes on the stage index alone.
  int32_t calc_stage_reward(int32_t in_stage_index, int32_t in_period) const;
  int32_t calc_stage_reward(int32_t in_stage_index) const;
  bool take_stage_reward(int32_t in_stage_index) const;
  bool take_stage_reward_all() const;
  bool is_enable_take_stage_reward() const;
  float calc_stage_connect_buff(int32_t in_team, int32_t in_stage_index) const {
    return util_stage_connect_buff_.calc_buff(in_team, in_stage_index);
  }
  // The single argument is a count of connected regions, not a stage index. Both are int32_t, so
  // the compiler does not notice a mix-up with the overload above.
  float calc_stage_connect_buff(int32_t in_count) const { return util_stage_connect_buff::calc_buff(in_count); }
  int32_t find_stage_connect_count(int32_t in_team, int32_t in_stage_index) const {
    return util_stage_connect_buff_.find_connect_count(in_team, in_stage_index);
  }
  bool refresh_global_buff_connect(int32_t in_side, int32_t in_stage_index, bool in_is_force) const {
    return util_buff_connect_.refresh_global_buff(in_side, in_stage_index, in_is_force);
  }
  bool refresh_global_buff_stage(int32_t in_side, int32_t in_stage_index, bool in_is_force) const {
    return util_buff_stage_.refresh_global_buff(in_side, in_stage_index, in_is_force);
  }
  stage_buff_items make_stage_buff_items(int32_t in_team) const { return util_buff_stage_.make_buff_items(in_team); }
  // Points at a member, so it is not null, stays owned by the manager and must not be deleted.
  const util_buff_stage* buff_stage() const { return &util_buff_stage_; }
  ns_reward::reward_data_ptr calc_mining_reward(int32_t in_stage_index, int32_t in_passed_sec,
                                                int64_t in_already_value) const {
    return util_mining_.calc_mining_reward(in_stage_index, in_passed_sec, in_already_value);
  }
  int32_t calc_mining_period(int32_t in_passed_sec) const { return util_mining_.calc_period(in_passed_sec); }
  int64_t calc_mining_value_per_period(int64_t in_value) const { return util_mining_.calc_value_per_period(in_value); }
  guild_enum::mining_state find_mining_state(bool in_did_scan, int32_t in_passed_sec) const {
    return util_mining_.find_state(in_did_scan, in_passed_sec);
  }
  std::string str_mining_info(int32_t in_stage_index, int64_t in_already_value) const {
    return util_mining_.str_mining_info(in_stage_index, in_already_value);
  }

  // --- events (false when nobody listens or the guard refuses) ---
  bool dispatch_stage_reward_refresh(int32_t in_stage_index) { return event_stage_reward_refresh.dispatch(in_stage_index); }
  bool dispatch_mode_change(bool in_is_guild_mode);
  bool dispatch_guild_select_tab_select(int32_t in_type) { return event_guild_select_tab_select.dispatch(in_type); }
  bool dispatch_score_ranking_refresh(const std::vector<score_ranking_data>& in_list) {
    return event_score_ranking_refresh.dispatch(in_list);
  }
  bool dispatch_score_my_record_refresh(int32_t in_team, const score_ranking_data* in_record);
  bool dispatch_battle_cooltime_refresh(int32_t in_remain_sec);
  // Raises only the manager's own event; unlike the battle cooltime, it does not reach the world
  // map's events from here.
  bool dispatch_season_end_cooltime_refresh(int32_t in_remain_sec) {
    return event_season_end_cooltime_refresh.dispatch(in_remain_sec);
  }
  bool dispatch_reward_daily_cooltime_refresh(int32_t in_remain_sec) {
    return event_reward_daily_cooltime_refresh.dispatch(in_remain_sec);
  }
  bool dispatch_standard_refresh() { return event_standard_refresh.dispatch(); }
  bool dispatch_map_stat_refresh(guild_enum::stat_type in_type);
  bool dispatch_board_set_complete() { return event_board_set_complete.dispatch(); }
  bool dispatch_board_refresh(const std::vector<guild_board_data>& in_list) { return event_board_refresh.dispatch(in_list); }
  bool dispatch_board_count_refresh(int32_t in_count);
  bool dispatch_stage_each_packet_receive() { return event_stage_each_packet_receive.dispatch(); }
  // A negative stage index is refused before the event: -1 gives false and no listener is called,
  // while 0 is a valid region and passes.
  bool dispatch_mininig_refresh(int32_t in_stage_index, int64_t in_value, bool in_did_scan, int32_t in_passed_sec,
                                bool in_is_mining_already) {
    return in_stage_index >= 0 &&
           event_mining_refresh.dispatch(in_stage_index, in_value, in_did_scan, in_passed_sec, in_is_mining_already);
  }

 private:
  // Private, so instance() is the only way to get a manager.
  guild_mgr();
  // The popups' callbacks carry their parameters as an object list.
  void onMoveMapObj(const logic::enums::obj_list&) { onMoveMap(); }
  // Unpacks the region index that show_give_up_confirm put into the list and hands it to onGiveUp.
  void onGiveUpObj(const logic::enums::obj_list& in_list);
  void onGiveUpCancelObj(const logic::enums::obj_list&) { onGiveUpCancel(); }

  // Both indices start at -1, meaning no region yet, because 0 is already a real one.
  int32_t last_played_stage_index_ = -1;
  int32_t viewing_stage_index_ = -1;
  // Created in the constructor; the forwarding methods still test it before use.
  std::unique_ptr<util_stage_reward> util_stage_reward_;
  util_stage_connect_buff util_stage_connect_buff_;
  // Keeps the address of the member above. Members are built in the order of declaration and
  // destroyed in reverse, so util_stage_connect_buff_ has to stay declared first for the pointer
  // to be valid throughout.
  util_buff_connect util_buff_connect_{&util_stage_connect_buff_};
  util_buff_stage util_buff_stage_;
  util_mining util_mining_;
};

}  // namespace ns_guild

#pragma once
// The guild war's 26 requests and their answers: entering guild mode, the
// region owner lists, registration, a guild battle's start, end and error
// report, the defence results, the battle cooldown, giving up a region and
// taking region rewards; then standards, season results, the daily team
// reward, the team board, mining, the score ranking and the player's record.
// Row lists are measured whole before a store changes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "goods/reward_data.h"
#include "guild/core/guild_enum.h"
#include "guild/core/util_packet_retrieve.h"
#include "guild/core/util_str.h"
#include "guild/rules/guild_stage_reward_data.h"
#include "network/packet_types.h"

namespace map {
class stage_exp_data;
}

namespace ns_guild {

class guild_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_guild.guild_connect_mgr";
  static constexpr int32_t PAGE_COUNT = 20;
  static constexpr float MODE_CHANGE_SEC = 0.3f;

  static guild_connect_mgr& instance();
  guild_connect_mgr(const guild_connect_mgr&) = delete;
  guild_connect_mgr& operator=(const guild_connect_mgr&) = delete;

  // --- entry, regions, registration and battles ---
  bool enable_get(guild_enum::ENABLE_SEND_TYPE in_send_type, int32_t in_stage_index);
  bool stage_get(int32_t in_grade, bool in_is_mode_change);
  bool stage_each_get(int32_t in_grade, int32_t in_stage);
  bool register_info_get();
  bool register_team(int32_t in_team);
  bool battle_start(int32_t in_grade, int32_t in_stage, const std::string& in_enemy_uid);
  bool battle_end(int32_t in_result, int32_t in_grade, int32_t in_stage, const std::string& in_enemy_uid,
                  const map::stage_exp_data* in_stage_exp);
  bool battle_start_error(int32_t in_grade, int32_t in_stage, int32_t in_code);
  bool battle_result_get();
  bool battle_result_clean();
  bool battle_cooltime_get();
  bool stage_give_up(int32_t in_grade, int32_t in_stage);
  bool stage_reward_take(int32_t in_grade, const std::vector<guild_stage_reward_data_ptr>* in_list);

  // --- standards, seasons, board, mining and rankings ---
  bool standard_get();
  bool season_result_get();
  bool reward_daily_refresh();
  bool board_set(const std::string& in_text);
  bool board_get(bool in_is_reset, const std::string& in_str_time);
  bool board_count_get();
  bool mining_get(int32_t in_grade, int32_t in_stage);
  bool mining_scan(int32_t in_grade, int32_t in_stage);
  bool mining_start(int32_t in_grade, int32_t in_stage);
  bool mining_cancel(int32_t in_grade, int32_t in_stage);
  bool mining_reward_take(int32_t in_grade, int32_t in_stage, const ns_reward::reward_data* in_reward);
  bool score_ranking_get(int32_t in_grade, int32_t in_team, int32_t in_start_rank, bool in_is_reset);
  bool score_my_record_get(int32_t in_grade, int32_t in_team);

  // --- answers ---
  void onEnableGetAns(const lib_network::packet* in_fields);
  void onStageGetAns(const lib_network::packet* in_fields);
  void onStageEachGetAns(const lib_network::packet* in_fields);
  void onRegisterInfoGetAns(const lib_network::packet* in_fields);
  void onRegisterAns(const lib_network::packet* in_fields);
  void onBattleStartAns(const lib_network::packet* in_fields);
  void onBattleEndAns(const lib_network::packet* in_fields);
  void onBattleResultGetAns(const lib_network::packet* in_fields);
  void onBattleCooltimeGetAns(const lib_network::packet* in_fields);
  void onStageGiveUpAns(const lib_network::packet* in_fields);
  using reward_list_ptr = std::shared_ptr<const std::vector<guild_stage_reward_data_ptr>>;
  // Each take's answer gets the list that take sent, even when a second
  // take went out before the first one's answer came back.
  void onStageRewardTakeAns(const lib_network::packet* in_fields, const reward_list_ptr& in_list);
  void onStandardGetAns(const lib_network::packet* in_fields);
  void onSeasonResultGetAns(const lib_network::packet* in_fields);
  void onRewardDailyRefreshAns(const lib_network::packet* in_fields);
  void onBoardSetAns(const lib_network::packet* in_fields);
  void onBoardGetAns(const lib_network::packet* in_fields);
  void onBoardCountGetAns(const lib_network::packet* in_fields);
  void onMiningGetAns(const lib_network::packet* in_fields);
  void onMiningScanAns(const lib_network::packet* in_fields);
  void onMiningStartAns(const lib_network::packet* in_fields);
  void onMiningCancelAns(const lib_network::packet* in_fields);
  void onMiningRewardTakeAns(const lib_network::packet* in_fields);
  void onScoreRankingGetAns(const lib_network::packet* in_fields);
  void onScoreMyRecordGetAns(const lib_network::packet* in_fields);
  // The register answer's delayed entry into guild mode.
  void onGuildModeEnter();

  // The login's guild team rows (width 2); 1 when a row was read.
  int my_team_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.my_team_retrieve(in_fields, io_index);
  }
  std::string make_str_guild_stage_reward_data(const guild_stage_reward_data* in_data) const {
    return util_str_.make_str_guild_stage_reward_data(in_data);
  }
  // The taken regions refilled, the goods asked again, the toast or popup.
  bool do_after_stage_reward_take_ans(const reward_list_ptr& in_list);
  bool show_register_succ_notice(int32_t in_team) const;
  bool show_stage_reward_take_notice(const ns_reward::reward_data& in_reward) const;

  int32_t board_count_server() const { return board_count_server_; }
  bool is_score_ranking_get_end() const { return is_score_ranking_get_end_; }
  bool is_board_get_end() const { return is_board_get_end_; }
  bool is_mode_change() const { return is_mode_change_; }
  // The rewards of the last take sent, until its answer; none then.
  const reward_list_ptr& guild_stage_reward_list() const { return guild_stage_reward_list_; }

 private:
  guild_connect_mgr() = default;
  bool send_mining(std::string_view in_name, int32_t in_grade, int32_t in_stage, bool in_with_scan_cost,
                   void (guild_connect_mgr::*in_handler)(const lib_network::packet*));

  bool is_mode_change_ = false;
  bool is_score_ranking_get_end_ = false;
  bool is_board_get_end_ = false;
  int32_t board_count_server_ = -1;
  reward_list_ptr guild_stage_reward_list_;
  util_packet_retrieve util_retrieve_;
  util_str util_str_;
};

}  // namespace ns_guild

// The answers of the guild war's standards, season, board, mining and ranking requests.
#include "goods/goods_connect_mgr.h"
#include "goods/reward_mgr.h"
#include "guild/core/guild_answer_fields.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_links.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_season_end_cooltime_info_mgr.h"
#include "guild/rules/standard_data_mgr.h"
#include "network/session.h"

namespace ns_guild {

namespace {

using namespace answer_fields;
using R = util_packet_retrieve;

guild_info_mgr& state() { return guild_info_mgr::instance(); }
guild_mgr& mgr() { return guild_mgr::instance(); }

// Links are filled in from outside and may be empty, so an absent one is reported and the caller
// carries on with its own work.
void ask_mail_count() {
  if (const guild_links& links = guild_links::instance(); links.mail_count_get)
    links.mail_count_get();
  else
    engine::report(guild_connect_mgr::TAG, "no mail link, the mail count is not asked");
}

}  // namespace

// Replaces the held standards as a whole. The answer is checked for completeness before the reset,
// because after it there would be nothing to fall back on.
void guild_connect_mgr::onStandardGetAns(const lib_network::packet* in_fields) {
  if (result_of(in_fields) != 1) {
    ns_network::session::instance().server_error("guild_standard_get");
    return;
  }
  // A cut answer keeps the standards held.
  if (!is_whole(in_fields, TAG, "guild_standard_get",
                {R::SCORE_STANDARD_WIDTH, R::SCORE_MONSTER_STANDARD_WIDTH, R::REWARD_STANDARD_WIDTH,
                 R::REWARD_STANDARD_WIDTH}))
    return;
  standard_data_mgr::instance().reset();
  int index = 1;
  // The four readers share index, and each starts where the one before it stopped. Their order is
  // the order of the lists in the answer; swapping two would read one list's rows as another's.
  util_retrieve_.score_standard_retrieve(in_fields, index);
  util_retrieve_.score_monster_standard_retrieve(in_fields, index);
  util_retrieve_.reward_score_standard_retrieve(in_fields, index);
  util_retrieve_.reward_team_standard_retrieve(in_fields, index);
  // Announced after the last list is in, so listeners do not see a half-filled store.
  mgr().dispatch_standard_refresh();
}

// Applies a team change and shows the season's rewards. A failed or cut answer leaves the team as
// it was and shows nothing.
void guild_connect_mgr::onSeasonResultGetAns(const lib_network::packet* in_fields) {
  if (result_of(in_fields) != 1) return;
  if (!is_whole(in_fields, TAG, "guild_season_result_get",
                {R::SCORE_REWARD_WIDTH, R::TEAM_REWARD_WIDTH, R::TEAM_REWARD_SUB_WIDTH, R::NEW_TEAM_WIDTH}))
    return;
  // Position 1 for the list readers is the first field after the result, the same place int_at
  // calls 2: "0|1|end|end|end|end" is four empty lists.
  int index = 1;
  const guild_score_reward_ptr score = util_retrieve_.score_reward_retrieve(in_fields, index);
  const guild_team_reward_ptr team = util_retrieve_.team_reward_retrieve(in_fields, index);
  const guild_team_reward_sub_ptr team_sub = util_retrieve_.team_reward_sub_retrieve(in_fields, index);
  guild_new_team_ptr new_team = util_retrieve_.new_team_retrieve(in_fields, index);
  // The team is changed before the result is shown, so whatever the popup reads from the state is
  // already the new team. Without a new team row the current team is passed as both old and new,
  // which keeps the pointer non-null for the popup.
  if (new_team)
    state().set_my_team(new_team->new_team());
  else
    new_team = std::make_shared<guild_new_team_data>(state().my_team(), state().my_team());
  mgr().show_season_result(score, team, team_sub, new_team);
  ask_mail_count();
}

void guild_connect_mgr::onRewardDailyRefreshAns(const lib_network::packet* in_fields) {
  if (result_of(in_fields) != 1) return;
  guild_reward_daily_cooltime_info_mgr& countdown = guild_reward_daily_cooltime_info_mgr::instance();
  // The countdown restarts before the reward check, so an answer without a reward still renews it:
  // "0|1|0|0|0|100|3600" sets 3600 s and then returns because field 2 is 0.
  countdown.set_cooltime_remain_sec(int_at(in_fields, 6));
  countdown.check_start_timer();
  if (int_at(in_fields, 2) <= 0) return;
  ask_mail_count();
  // The reward lives on this stack frame and is passed by address, so the receiver must copy
  // whatever it needs after the call.
  const ns_reward::reward_data reward(int_at(in_fields, 3), int_at(in_fields, 4), long_at(in_fields, 5));
  mgr().show_reward_daily_result(&reward);
}

void guild_connect_mgr::onBoardSetAns(const lib_network::packet* in_fields) {
  if (result_of(in_fields) != 1) {
    ns_network::session::instance().server_error("guild_board_set");
    return;
  }
  mgr().dispatch_board_set_complete();
}

// A cut page returns before the empty check, so it does not end paging. An empty whole page does,
// and listeners are not told about it.
void guild_connect_mgr::onBoardGetAns(const lib_network::packet* in_fields) {
  if (result_of(in_fields) != 1) {
    ns_network::session::instance().server_error("guild_board_get_ans " + std::to_string(result_of(in_fields)));
    return;
  }
  if (!is_whole(in_fields, TAG, "guild_board_get", {R::BOARD_WIDTH})) return;
  int index = 1;
  const std::vector<guild_board_data> list = util_retrieve_.board_retrieve(in_fields, index);
  if (list.empty()) {
    is_board_get_end_ = true;
    return;
  }
  mgr().dispatch_board_refresh(list);
}

void guild_connect_mgr::onBoardCountGetAns(const lib_network::packet* in_fields) {
  if (result_of(in_fields) != 1) return;
  board_count_server_ = int_at(in_fields, 2);
  mgr().dispatch_board_count_refresh(board_count_server_);
}

// An answer for another grade is dropped, as the player may have changed grade since asking. In
// "0|1|0|4|100|1|60|1" the grade is 0, the stage 4, the amount 100, the flag true, the next number
// 60 and the last flag true.
void guild_connect_mgr::onMiningGetAns(const lib_network::packet* in_fields) {
  if (result_of(in_fields) != 1 || int_at(in_fields, 2) != state().my_grade()) return;
  const int32_t stage = int_at(in_fields, 3);
  if (stage < 0) return;
  mgr().dispatch_mininig_refresh(stage, long_at(in_fields, 4), int_at(in_fields, 5) == 1, int_at(in_fields, 6),
                                 int_at(in_fields, 7) > 0);
}

// Carries no mining state of its own. It asks for the state of the same grade and stage again, and
// the panel is refreshed when onMiningGetAns handles that reply; goods are asked again as well.
void guild_connect_mgr::onMiningScanAns(const lib_network::packet* in_fields) {
  if (result_of(in_fields) != 1) return;
  mining_get(int_at(in_fields, 2), int_at(in_fields, 3));
  ns_goods::goods_connect_mgr::instance().goods_get();
}

void guild_connect_mgr::onMiningStartAns(const lib_network::packet* in_fields) {
  if (result_of(in_fields) == 1) mining_get(int_at(in_fields, 2), int_at(in_fields, 3));
}

void guild_connect_mgr::onMiningCancelAns(const lib_network::packet* in_fields) {
  if (result_of(in_fields) == 1) mining_get(int_at(in_fields, 2), int_at(in_fields, 3));
}

void guild_connect_mgr::onMiningRewardTakeAns(const lib_network::packet* in_fields) {
  if (result_of(in_fields) != 1) return;
  // The reward starts at field 4, because fields 2 and 3 are the grade and stage passed to
  // mining_get below.
  auto reward = std::make_shared<ns_reward::reward_data>(int_at(in_fields, 4), int_at(in_fields, 5), long_at(in_fields, 6));
  ns_reward::reward_mgr::instance().show_take_result_popup(reward, false);
  mining_get(int_at(in_fields, 2), int_at(in_fields, 3));
  ns_goods::goods_connect_mgr::instance().goods_get();
}

void guild_connect_mgr::onScoreRankingGetAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < 3 || result_of(in_fields) != 1) return;
  // The rows start one field later than in the other lists, past a leading value, so the check is
  // given the same start 2 as index. The two must stay equal, or the check would cover other
  // fields than the loop reads.
  if (!is_whole(in_fields, TAG, "guild_score_ranking_get", {R::RANKING_WIDTH}, 2)) return;
  int index = 2;
  std::vector<score_ranking_data> list;
  // The eighth argument is a fixed 0 because a ranking row has no field for it; the player's own
  // record fills it from field 10.
  for (const lib_network::packet_row& r : R::rows(in_fields, R::RANKING_WIDTH, index))
    list.emplace_back(text_of(r, 0), text_of(r, 6), int_of(r, 1), int_of(r, 2), int_of(r, 3), int_of(r, 4),
                      int_of(r, 5), 0, int_of(r, 7));
  // Stops further pages until a request with the reset argument; a cut page has already returned
  // and leaves paging open.
  if (list.empty()) {
    is_score_ranking_get_end_ = true;
    return;
  }
  mgr().dispatch_score_ranking_refresh(list);
}

void guild_connect_mgr::onScoreMyRecordGetAns(const lib_network::packet* in_fields) {
  // Both grade and team must still be the player's, so a reply that comes after a team change is
  // not shown as the current record.
  if (result_of(in_fields) != 1 || int_at(in_fields, 2) != state().my_grade() ||
      int_at(in_fields, 9) != state().my_team())
    return;
  const score_ranking_data record(text_at(in_fields, 4), text_at(in_fields, 11), int_at(in_fields, 5),
                                  int_at(in_fields, 6), int_at(in_fields, 7), int_at(in_fields, 8),
                                  int_at(in_fields, 9), int_at(in_fields, 10), int_at(in_fields, 12));
  mgr().dispatch_score_my_record_refresh(int_at(in_fields, 3), &record);
}

}  // namespace ns_guild

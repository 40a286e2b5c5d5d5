/*
 * Looks up and walks one table of region records to answer who owns a region, how many a player or
 * team holds and how teams rank. The same records carry the reward countdown.
 * check_start_stage_reward_timer takes the shortest positive time as the timer's length, each
 * update lowers the records and notifies the screens, and completion requests the region list
 * through guild_connect_mgr. The lookups treat a negative index as no region.
 */
#include "guild/rules/guild_stage_info_mgr.h"

#include <limits>

#include "frame/game_info_mgr.h"
#include "frame/timer.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "network/session.h"

namespace ns_guild {

guild_stage_info_mgr& guild_stage_info_mgr::instance() {
  static guild_stage_info_mgr mgr;
  return mgr;
}

bool guild_stage_info_mgr::init_items() {
  items_ = {};
  return true;
}

void guild_stage_info_mgr::reset() { items_.reset(); }

// The index check comes before the add flag, so a negative index never creates a record. Without
// the flag an unknown region gives nullptr, which callers have to test.
guild_stage_info_ptr guild_stage_info_mgr::get_item(int32_t in_stage_index, bool in_is_add) {
  if (in_stage_index < 0) return nullptr;
  if (guild_stage_info_ptr found = find(in_stage_index)) return found;
  if (!in_is_add) return nullptr;
  auto made = std::make_shared<guild_stage_info>(in_stage_index);
  items_.add(in_stage_index, made);
  return made;
}

bool guild_stage_info_mgr::is_guild_my_team_region(int32_t in_stage_index) const {
  const guild_stage_info_ptr item = in_stage_index < 0 ? nullptr : find(in_stage_index);
  return item && item->is_my_team_region();
}

bool guild_stage_info_mgr::is_guild_my_region(int32_t in_stage_index) const {
  const guild_stage_info_ptr item = in_stage_index < 0 ? nullptr : find(in_stage_index);
  return item && item->is_my_region();
}

// Makes the player the owner locally, adding the record if the region is new. Only the owner
// fields are written; the reward cooltime keeps the value it had.
bool guild_stage_info_mgr::set_guild_my_region(int32_t in_stage_index) {
  const guild_stage_info_ptr item = get_item(in_stage_index, true);
  if (!item) return false;
  const game_info_mgr& info = game_info_mgr::instance();
  item->set_guild_type(guild_info_mgr::instance().my_team());
  item->set_uid(info.uid());
  item->set_name(info.nickname());
  item->set_db_index(ns_network::session::instance().db_index());
  return true;
}

int32_t guild_stage_info_mgr::get_guild_region_count(const std::string& in_uid) const {
  if (in_uid.empty()) return 0;
  int32_t count = 0;
  for (const int32_t key : items_.index_list())
    if (const guild_stage_info_ptr item = find(key); item && item->uid() == in_uid) ++count;
  return count;
}

int32_t guild_stage_info_mgr::get_guild_region_count(int32_t in_team) const {
  // Unowned records hold team -1, so without this exit they would be counted as the regions of a
  // team.
  if (in_team == -1) return 0;
  int32_t count = 0;
  for (const int32_t key : items_.index_list())
    if (const guild_stage_info_ptr item = find(key); item && item->guild_type() == in_team) ++count;
  return count;
}

// The rank is 1 plus the number of other teams with strictly more regions, so equal teams share a
// rank: counts of 5, 3 and 3 give ranks 1, 2 and 2. Each count walks the whole table again.
int32_t guild_stage_info_mgr::get_rank(int32_t in_team) const {
  const int32_t mine = get_guild_region_count(in_team);
  int32_t rank = 1;
  for (int32_t team = 0; team < guild_enum::to_int(guild_enum::type::END); ++team)
    if (team != in_team && get_guild_region_count(team) > mine) ++rank;
  return rank;
}

int32_t guild_stage_info_mgr::get_guild_type(int32_t in_stage_index) const {
  const guild_stage_info_ptr item = in_stage_index < 0 ? nullptr : find(in_stage_index);
  return item ? item->guild_type() : -1;
}

int32_t guild_stage_info_mgr::my_region_count() const {
  int32_t count = 0;
  for (const int32_t key : items_.index_list())
    if (const guild_stage_info_ptr item = key < 0 ? nullptr : find(key); item && item->is_my_region()) ++count;
  return count;
}

// Only positive times are lowered, so a full region stays as it is. A step larger than the rest
// goes below zero, 3 less 5 giving -2, which still reads as full. The result is true even if no
// record changed.
bool guild_stage_info_mgr::stage_reward_reduce_cooltime(int32_t in_sec) {
  if (in_sec <= 0 || items_.count() == 0) return false;
  for (const int32_t key : items_.index_list())
    if (const guild_stage_info_ptr item = find(key); item && item->reward_cooltime_sec() > 0)
      item->set_reward_cooltime_sec(item->reward_cooltime_sec() - in_sec);
  return true;
}

int32_t guild_stage_info_mgr::reward_cooltime_remain_sec_min() const {
  if (items_.count() == 0) return -1;
  // The largest int32_t stands for "nothing found yet" and is turned into 0 at the end.
  int32_t least = std::numeric_limits<int32_t>::max();
  for (const int32_t key : items_.index_list()) {
    const guild_stage_info_ptr item = key < 0 ? nullptr : find(key);
    if (item && item->reward_cooltime_sec() > 0 && item->reward_cooltime_sec() < least)
      least = item->reward_cooltime_sec();
  }
  return least == std::numeric_limits<int32_t>::max() ? 0 : least;
}

bool guild_stage_info_mgr::check_start_stage_reward_timer() {
  const int32_t least = reward_cooltime_remain_sec_min();
  // Covers both the empty table (-1) and no region counting down (0); a timer left from an earlier
  // call is stopped too.
  if (least < 1) {
    stop_stage_reward_timer();
    return false;
  }
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return false;
  // The callbacks hold this pointer, which stays usable because the manager is a function-local
  // static. With times of 40, 0 and 90 the timer runs for 40 seconds.
  return timers->start_using_sec(
             ns_timer::timer_enum::GUILD_STAGE_REWARD, static_cast<float>(least), true,
             [this](const ns_timer::timer_obj_list&) { onStageRewardTimerComplete(); },
             [this](const ns_timer::timer_obj_list&) { onStageRewardTimerUpdate(); }, {}, true) == 1;
}

void guild_stage_info_mgr::stop_stage_reward_timer() {
  if (ns_timer::timer* timers = ns_timer::timer::instance()) timers->remove_items(ns_timer::timer_enum::GUILD_STAGE_REWARD);
}

void guild_stage_info_mgr::onStageRewardTimerUpdate() {
  // One second is taken per call, so the records stay right only while the timer updates once a
  // second. They are lowered before the refresh so that listeners read the new times.
  stage_reward_reduce_cooltime(1);
  guild_mgr::instance().dispatch_stage_reward_refresh(-1);
}

void guild_stage_info_mgr::onStageRewardTimerComplete() {
  guild_connect_mgr::instance().stage_get(guild_info_mgr::instance().my_grade(), false);
}

}  // namespace ns_guild

/*
 * Works out what a region has gathered since its last take and asks the server for it. The
 * remaining cooldown gives a number of periods, the periods give a value, and
 * make_guild_stage_reward_data packs both with the goods type and index. The two take methods
 * differ in how many such records they collect; both hand them to send, which makes one request
 * with the player's grade.
 */
#include "guild/rules/util_stage_reward.h"

#include <algorithm>
#include <cmath>

#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_enum.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace ns_guild {

namespace {

map::stage_guild_data_ptr guild_data_of(int32_t in_stage_index) {
  if (in_stage_index < 0) return nullptr;
  const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(in_stage_index);
  return stage ? stage->guild_data() : nullptr;
}

}  // namespace

int32_t util_stage_reward::calc_stage_reward_period(int32_t in_stage_index) const {
  if (!guild_data_of(in_stage_index)) return -1;
  const guild_stage_info_ptr item = guild_stage_info_mgr::instance().get_item(in_stage_index, false);
  if (!item) return -1;
  // The cooldown counts down, so the time gathered is the maximum less what remains: 39600 s left
  // of 43200 is 3600 s gathered, or 2 periods of 1800 s. The division drops a started period, and
  // a cooldown above the maximum is clamped to 0.
  const int32_t elapsed = guild_enum::STAGE_REWARD_MAX_SEC - item->reward_cooltime_sec();
  return std::clamp(elapsed / guild_enum::STAGE_REWARD_PERIOD_SEC, 0, guild_enum::STAGE_REWARD_MAX_PERIOD);
}

int32_t util_stage_reward::calc_stage_reward(int32_t in_stage_index, int32_t in_period) const {
  if (in_stage_index < 0 || in_period <= 0) return -1;
  const map::stage_guild_data_ptr data = guild_data_of(in_stage_index);
  if (!data) return -1;
  const int32_t full = data->reward_value();
  // Single precision in this order, then halves to even (nearbyint under the
  // default rounding mode).
  const float value = static_cast<float>(full) / static_cast<float>(guild_enum::STAGE_REWARD_MAX_PERIOD) *
                      static_cast<float>(in_period);
  // A full value of 60 is 2.5 per period: one period gives 2 and three give 7.5, rounded to 8.
  // Rounding comes after the multiplication, so the error does not grow with the periods.
  const auto rounded = static_cast<int32_t>(std::nearbyint(value));
  // A period count above the maximum still gives no more than the full value. The inner max keeps
  // the bounds in order when the full value is negative.
  return std::clamp(rounded, 0, std::max(full, 0));
}

int32_t util_stage_reward::calc_stage_reward(int32_t in_stage_index) const {
  const int32_t period = calc_stage_reward_period(in_stage_index);
  return period < 1 ? -1 : calc_stage_reward(in_stage_index, period);
}

guild_stage_reward_data_ptr util_stage_reward::make_guild_stage_reward_data(int32_t in_stage_index) const {
  const map::stage_guild_data_ptr data = guild_data_of(in_stage_index);
  if (!data) return nullptr;
  const int32_t period = calc_stage_reward_period(in_stage_index);
  if (period < 1) return nullptr;
  const int32_t value = calc_stage_reward(in_stage_index, period);
  // A small reward can round to nothing although a period has passed: 10 in full gives 0.42 after
  // one period, so no record is made; after two it gives 0.83, rounded to 1.
  if (value < 1) return nullptr;
  return std::make_shared<guild_stage_reward_data>(in_stage_index, data->reward_type(), data->reward_index(), value,
                                                   period);
}

bool util_stage_reward::take_stage_reward(int32_t in_stage_index) const {
  const guild_stage_reward_data_ptr data = make_guild_stage_reward_data(in_stage_index);
  return data && send({data});
}

// Regions with nothing to take are left out, and no request is sent when none remains; the result
// is then false.
bool util_stage_reward::take_stage_reward_all() const {
  guild_stage_info_mgr& table = guild_stage_info_mgr::instance();
  std::vector<guild_stage_reward_data_ptr> list;
  for (const int32_t key : table.index_list())
    if (const guild_stage_info_ptr item = table.get_item(key, false); item && item->is_my_region())
      if (guild_stage_reward_data_ptr data = make_guild_stage_reward_data(key)) list.push_back(std::move(data));
  return !list.empty() && send(list);
}

// Applies the same limits as take_stage_reward_all, a region of the player and a value of at least
// 1, but stops at the first hit and builds no records.
bool util_stage_reward::is_enable_take_reward() const {
  guild_stage_info_mgr& table = guild_stage_info_mgr::instance();
  for (const int32_t key : table.index_list())
    if (const guild_stage_info_ptr item = table.get_item(key, false); item && item->is_my_region())
      if (calc_stage_reward(key) > 0) return true;
  return false;
}

bool util_stage_reward::send(const std::vector<guild_stage_reward_data_ptr>& in_list) const {
  // The list goes by address; from take_stage_reward it is a temporary that ends with the call.
  return guild_connect_mgr::instance().stage_reward_take(guild_info_mgr::instance().my_grade(), &in_list);
}

}  // namespace ns_guild

/*
 * Turns the seconds since the start of mining and the amount already mined into a state, a reward
 * to take and a display line. calc_mining_reward multiplies the hours from calc_period by the rate
 * from calc_value_per_period and cuts the product to what is left; str_mining_info shows the same
 * rate. Both reach the reward through season_mining_reward, which reads the current mining type on
 * every call.
 */
#include "guild/rules/util_mining.h"

#include <algorithm>
#include <cmath>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "guild/core/guild_info_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace ns_guild {

namespace {

// The stage's mining reward of the season's mining type, when it is valid.
ns_reward::reward_data_ptr season_mining_reward(int32_t in_stage_index) {
  if (in_stage_index < 0) return nullptr;
  const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(in_stage_index);
  const map::stage_guild_data_ptr data = stage ? stage->guild_data() : nullptr;
  if (!data) return nullptr;
  ns_reward::reward_data_ptr reward = data->get_mining_reward(guild_info_mgr::instance().mining_type());
  // One null stands for no stage, no guild data, no reward or an invalid one, so callers test a
  // single pointer.
  return reward && reward->is_valid() ? reward : nullptr;
}

// Goods type and index come from the reward, the amount from the caller, so the same reward can be
// shown as what remains or as the hourly rate.
std::string str_reward_with(const ns_reward::reward_data& in_reward, int64_t in_value) {
  return ns_reward::util_str().str_reward(in_reward.type(), in_reward.index(), in_value, false, true);
}

}  // namespace

guild_enum::mining_state util_mining::find_state(bool in_did_scan, int32_t in_passed_sec) const {
  if (!in_did_scan) return guild_enum::mining_state::IDLE;
  return in_passed_sec < 0 ? guild_enum::mining_state::MINING_READY : guild_enum::mining_state::MINING;
}

int32_t util_mining::calc_period(int32_t in_passed_sec) const {
  if (in_passed_sec < 1) return -1;
  // Single precision, as the server counts it.
  const float hours =
      std::floor(static_cast<float>(in_passed_sec) / static_cast<float>(guild_enum::MINING_REWARD_PERIOD_SEC));
  // 9000 s is 2.5 hours and gives 2; 108000 s is 30 hours and gives the cap of 10.
  return std::clamp(static_cast<int32_t>(hours), 0, guild_enum::MINING_REWARD_MAX_PERIOD);
}

int64_t util_mining::calc_value_per_period(int64_t in_value) const {
  if (in_value < 1) return -1;
  // Halves to even: nearbyint under the default rounding mode.
  const float per = static_cast<float>(in_value) / static_cast<float>(guild_enum::MINING_REWARD_MAX_HOUR);
  // 75 / 50 = 1.5 gives 2, 125 / 50 = 2.5 also gives 2, and 25 / 50 = 0.5 gives 0.
  return static_cast<int64_t>(std::nearbyint(per));
}

ns_reward::reward_data_ptr util_mining::calc_mining_reward(int32_t in_stage_index, int32_t in_passed_sec,
                                                           int64_t in_already_value) const {
  if (in_passed_sec <= 0) return nullptr;
  const int32_t periods = calc_period(in_passed_sec);
  if (periods <= 0) return nullptr;
  const ns_reward::reward_data_ptr reward = season_mining_reward(in_stage_index);
  if (!reward) return nullptr;
  const int64_t full = reward->value();
  const int64_t left = full - in_already_value;
  // Leaving here also keeps the clamp below valid: std::clamp needs an upper bound that is not
  // under the lower one.
  if (left <= 0) return nullptr;
  // With 1000 in full and 950 taken, 10 hours give 10 * 20 = 200, cut to 50. The rate is rounded
  // before it is multiplied, so a full value of 25 gives a non-null reward of 0.
  const int64_t value = std::clamp(periods * calc_value_per_period(full), int64_t{0}, left);
  return std::make_shared<ns_reward::reward_data>(reward->type(), reward->index(), value);
}

std::string util_mining::str_mining_info(int32_t in_stage_index, int64_t in_already_value) const {
  const ns_reward::reward_data_ptr reward = season_mining_reward(in_stage_index);
  if (!reward) return {};
  const int64_t remaining = std::max<int64_t>(reward->value() - in_already_value, 0);
  const int64_t per_hour = calc_value_per_period(reward->value());
  const lang_mgr& lang = lang_mgr::instance();
  std::string desc = lang.get_text("MINING_INFO_DESC");
  ns_goods::fill_text(desc, "{0}", str_reward_with(*reward, remaining));
  ns_goods::fill_text(desc, "{1}", str_reward_with(*reward, per_hour));
  ns_goods::fill_text(desc, "{2}", std::to_string(guild_enum::MINING_REWARD_MAX_PERIOD));
  return "- " + lang.get_text("MINING_INFO_TITLE") + " : " + util_mgr::instance().str_color(desc, "#FFFFFF");
}

}  // namespace ns_guild

/*
 * Keeps a guild region's numbers in optional holders addressed by slot, so that one get() and one
 * set() serve the region reward, the mining triples and the buff index. A holder may be absent
 * after make_empty(); reads then fall back to a default, set() creates it, and set_after_load()
 * fills the rest.
 */
#include "world_map/stage_guild_data.h"

#include <algorithm>

namespace map {

const std::array<std::string_view, stage_guild_data::INT_COUNT>& stage_guild_data::int_names() {
  static const std::array<std::string_view, INT_COUNT> NAMES = {
      "reward_type_e_",          "reward_index_e_",          "reward_value_e_",
      "mining_reward_type_e_",   "mining_reward_index_e_",   "mining_reward_value_e_",
      "mining_2_reward_type_e_", "mining_2_reward_index_e_", "mining_2_reward_value_e_",
      "mining_3_reward_type_e_", "mining_3_reward_index_e_", "mining_3_reward_value_e_",
      "mining_4_reward_type_e_", "mining_4_reward_index_e_", "mining_4_reward_value_e_",
      "mining_5_reward_type_e_", "mining_5_reward_index_e_", "mining_5_reward_value_e_",
      "buff_stat_index_e_",
  };
  return NAMES;
}

stage_guild_data::stage_guild_data() { set_after_load(); }

stage_guild_data stage_guild_data::make_empty() { return stage_guild_data(empty_tag{}); }

int32_t stage_guild_data::get(slot in_slot) const {
  // Slots can be computed by mining_slot(), which checks nothing, so the range is tested before
  // the array is touched.
  if (in_slot < 0 || in_slot >= INT_COUNT) return -1;
  const std::optional<encrypt_obj_int>& h = ints_[in_slot];
  if (h) return h->get_value();
  // Slot 8, mining type 1's value, gives 0 because 8 % 3 is 2; the buff index, slot 18, gives -1.
  return is_value_slot(in_slot) ? 0 : -1;
}

void stage_guild_data::set(slot in_slot, int32_t in_value) {
  if (in_slot < 0 || in_slot >= INT_COUNT) return;
  std::optional<encrypt_obj_int>& h = ints_[in_slot];
  if (h)
    h->set_value(in_value, false);
  else
    h.emplace(in_value);
}

float stage_guild_data::buff_stat_value() const {
  const float stored = buff_stat_value_e_ ? buff_stat_value_e_->get_value() : 0.0f;
  // A stored 0.25 reads as 0.1, while the holder keeps 0.25.
  return std::clamp(stored, 0.0f, BUFF_VALUE_MAX);
}

void stage_guild_data::set_buff_stat_value(float in_value) {
  if (buff_stat_value_e_)
    buff_stat_value_e_->set_value(in_value, false);
  else
    buff_stat_value_e_.emplace(in_value);
}

ns_reward::reward_data_ptr stage_guild_data::get_reward() const {
  if (!is_valid()) return nullptr;
  return std::make_shared<ns_reward::reward_data>(reward_type(), reward_index(), reward_value());
}

ns_reward::reward_data_ptr stage_guild_data::get_mining_reward(int in_mining_type) const {
  // Must come before mining_slot(): type 5 would give 3 + 15 = 18, the buff index slot, which
  // get() accepts.
  if (in_mining_type < 0 || in_mining_type >= MINING_COUNT) return nullptr;
  return std::make_shared<ns_reward::reward_data>(mining_reward_type(in_mining_type),
                                                  mining_reward_index(in_mining_type),
                                                  mining_reward_value(in_mining_type));
}

bool stage_guild_data::is_valid() const {
  return reward_type() != -1 && reward_index() >= 0 && reward_value() > 0;
}

bool stage_guild_data::set_after_load() {
  // Only gaps are filled, so loaded holders survive and a second call changes nothing.
  for (std::optional<encrypt_obj_int>& h : ints_)
    if (!h) h.emplace(-1);
  if (!buff_stat_value_e_) buff_stat_value_e_.emplace(0.0f);
  return true;
}

}  // namespace map

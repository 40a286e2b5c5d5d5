#pragma once
// A stage's data as a guild-war region: the region reward, five mining
// rewards (one per mining type) and the stat buff a holding team receives.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "frame/encrypt_obj.h"
#include "goods/reward_data.h"

namespace map {

class stage_guild_data {
 public:
  // The integer holders in stored order; the float buff value comes last.
  enum slot : int {
    REWARD_TYPE,
    REWARD_INDEX,
    REWARD_VALUE,
    MINING_TYPE,  // mining type 0's triple; type n's starts 3 * n further
    MINING_INDEX,
    MINING_VALUE,
    BUFF_STAT_INDEX = MINING_TYPE + 3 * 5,
    INT_COUNT
  };
  static constexpr int MINING_COUNT = 5;
  static constexpr float BUFF_VALUE_MAX = 0.1f;
  // The stored member names, slot by slot, then the buff value's.
  static const std::array<std::string_view, INT_COUNT>& int_names();
  static constexpr std::string_view BUFF_STAT_VALUE_NAME = "buff_stat_value_e_";

  // Every holder at its initial value (-1; the buff value 0).
  stage_guild_data();
  // Every holder absent (the file reader fills them).
  static stage_guild_data make_empty();

  // A missing holder reads -1 for a type or index, 0 for a value.
  int32_t get(slot in_slot) const;
  void set(slot in_slot, int32_t in_value);

  int32_t reward_type() const { return get(REWARD_TYPE); }
  int32_t reward_index() const { return get(REWARD_INDEX); }
  int32_t reward_value() const { return get(REWARD_VALUE); }
  void set_reward_type(int32_t in_value) { set(REWARD_TYPE, in_value); }
  void set_reward_index(int32_t in_value) { set(REWARD_INDEX, in_value); }
  void set_reward_value(int32_t in_value) { set(REWARD_VALUE, in_value); }
  int32_t mining_reward_type(int in_mining_type) const { return get(mining_slot(in_mining_type, 0)); }
  int32_t mining_reward_index(int in_mining_type) const { return get(mining_slot(in_mining_type, 1)); }
  int32_t mining_reward_value(int in_mining_type) const { return get(mining_slot(in_mining_type, 2)); }
  int32_t buff_stat_index() const { return get(BUFF_STAT_INDEX); }
  void set_buff_stat_index(int32_t in_value) { set(BUFF_STAT_INDEX, in_value); }
  // The stored value clamped to 0 .. 0.1; setting stores it unchanged.
  float buff_stat_value() const;
  void set_buff_stat_value(float in_value);

  // The region reward triple as a new reward; null while it is not valid.
  ns_reward::reward_data_ptr get_reward() const;
  // The mining triple of a mining type 0..4 as a new reward; null otherwise.
  ns_reward::reward_data_ptr get_mining_reward(int in_mining_type) const;
  // A region reward with a type, an index of 0 or more and a positive value.
  bool is_valid() const;
  bool is_buff_valid() const { return buff_stat_index() != -1 && buff_stat_value() > 0.0f; }
  // Gives every missing holder a new one at its initial value; true.
  bool set_after_load();

  const std::optional<encrypt_obj_int>& holder(slot in_slot) const { return ints_[in_slot]; }
  const std::optional<encrypt_obj_num>& buff_value_holder() const { return buff_stat_value_e_; }
  void set_holder(slot in_slot, std::optional<encrypt_obj_int> in_holder) { ints_[in_slot] = std::move(in_holder); }
  void set_buff_value_holder(std::optional<encrypt_obj_num> in_holder) { buff_stat_value_e_ = std::move(in_holder); }

  static slot mining_slot(int in_mining_type, int in_part) {
    return static_cast<slot>(MINING_TYPE + 3 * in_mining_type + in_part);
  }

 private:
  struct empty_tag {};
  explicit stage_guild_data(empty_tag) {}
  static bool is_value_slot(slot in_slot) { return in_slot < BUFF_STAT_INDEX && (in_slot % 3) == 2; }

  std::array<std::optional<encrypt_obj_int>, INT_COUNT> ints_;
  std::optional<encrypt_obj_num> buff_stat_value_e_;
};

using stage_guild_data_ptr = std::shared_ptr<stage_guild_data>;

}  // namespace map

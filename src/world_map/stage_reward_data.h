#pragma once
// One reward entry of a stage (or of a mode level): which reward, from which
// stage level, and whether it is a fixed reward or a reward-card candidate.
#include <cstdint>
#include <memory>
#include <optional>

#include "frame/encrypt_obj.h"
#include "frame/shared_enums.h"
#include "goods/reward_data.h"

namespace map {

class stage_reward_data {
 public:
  using appear_type = map_enum::reward_appear_type;

  // That list index, an unset reward (-1, -1, -1), stage level -1, NORMAL.
  explicit stage_reward_data(int32_t in_list_index);
  // The new list index with a copy of the source's reward, level and appear
  // type; a null source sets nothing else.
  stage_reward_data(int32_t in_list_index, const stage_reward_data* in_source);
  stage_reward_data(int32_t in_list_index, int32_t in_type, int32_t in_index, int64_t in_value, int32_t in_stage_lv,
                    appear_type in_appear_type);
  // Every holder absent (the file reader fills them).
  static stage_reward_data make_empty();

  // Copies list index, reward, level and appear type; false without a source
  // or when this entry has no reward.
  bool clone(const stage_reward_data* in_source);

  int32_t list_index() const { return list_index_e_ ? list_index_e_->get_value() : -1; }
  void set_list_index(int32_t in_value);
  const ns_reward::reward_data_ptr& reward_data() const { return reward_data_; }
  int32_t type() const { return reward_data_ ? reward_data_->type() : -1; }
  int32_t index() const { return reward_data_ ? reward_data_->index() : -1; }
  int64_t value() const { return reward_data_ ? reward_data_->value() : -1; }
  void set_type(int32_t in_value);
  void set_index(int32_t in_value);
  void set_value(int64_t in_value);
  int32_t stage_lv() const { return stage_lv_e_ ? stage_lv_e_->get_value() : -1; }
  void set_stage_lv(int32_t in_value);
  appear_type get_appear_type() const {
    return appear_type_e_ ? static_cast<appear_type>(appear_type_e_->get_value()) : appear_type::NORMAL;
  }
  void set_appear_type(appear_type in_value);
  // A reward, a list index of 0 or more, and a valid reward.
  bool is_valid() const { return reward_data_ && list_index() >= 0 && reward_data_->is_valid(); }

  // The holders as the file stores them.
  const std::optional<encrypt_obj_int>& list_index_holder() const { return list_index_e_; }
  const std::optional<encrypt_obj_int>& stage_lv_holder() const { return stage_lv_e_; }
  const std::optional<encrypt_obj_int>& appear_type_holder() const { return appear_type_e_; }
  void set_holders(std::optional<encrypt_obj_int> in_list_index, ns_reward::reward_data_ptr in_reward,
                   std::optional<encrypt_obj_int> in_stage_lv, std::optional<encrypt_obj_int> in_appear_type);

 private:
  stage_reward_data() = default;
  static void store(std::optional<encrypt_obj_int>& io_holder, int32_t in_value);

  std::optional<encrypt_obj_int> list_index_e_;
  ns_reward::reward_data_ptr reward_data_;
  std::optional<encrypt_obj_int> stage_lv_e_;
  std::optional<encrypt_obj_int> appear_type_e_;
};

using stage_reward_data_ptr = std::shared_ptr<stage_reward_data>;

// A random-roll candidate: a reward entry with its probability.
class stage_reward_prob_data {
 public:
  stage_reward_prob_data(int32_t in_list_index, int32_t in_type, int32_t in_index, int64_t in_value,
                         int32_t in_stage_lv_min, map_enum::reward_appear_type in_appear_type, float in_prob);

  const std::shared_ptr<stage_reward_data>& get_stage_reward_data() const { return data_; }
  int32_t list_index() const { return data_ ? data_->list_index() : -1; }
  ns_reward::reward_data_ptr reward_data() const { return data_ ? data_->reward_data() : nullptr; }
  int32_t type() const { return data_ ? data_->type() : -1; }
  int32_t index() const { return data_ ? data_->index() : -1; }
  int64_t value() const { return data_ ? data_->value() : 0; }
  int32_t stage_lv_min() const { return data_ ? data_->stage_lv() : -1; }
  map_enum::reward_appear_type appear_type() const {
    return data_ ? data_->get_appear_type() : map_enum::reward_appear_type::NORMAL;
  }
  float prob() const { return prob_e_ ? prob_e_->get_value() : 0.0f; }

 private:
  std::shared_ptr<stage_reward_data> data_;
  std::optional<encrypt_obj_num> prob_e_;
};

}  // namespace map

/*
 * Builds, copies and changes reward triples whose three holders may each be absent. Setters write
 * only into a holder that exists, so an absent one stays absent until set_holders replaces it.
 */
#include "goods/reward_data.h"

namespace ns_reward {

void reward_data::set_holders(std::optional<encrypt_obj_int> in_type, std::optional<encrypt_obj_int> in_index,
                              std::optional<encrypt_obj_long> in_value) {
  type_e_ = std::move(in_type);
  index_e_ = std::move(in_index);
  value_e_ = std::move(in_value);
}

reward_data::reward_data() : reward_data(reward_enum::NONE, -1, -1) {}

reward_data::reward_data(int32_t in_type, int32_t in_index, int64_t in_value)
    : type_e_(std::in_place, in_type), index_e_(std::in_place, in_index), value_e_(std::in_place, in_value) {}

// Reads through the getters, so the copy shares nothing with its source. A source with absent
// holders is copied as -1, -1 and 0 in holders that do exist, and the copy then accepts writes.
reward_data::reward_data(const reward_data* in_source) {
  if (!in_source) return;
  type_e_.emplace(in_source->type());
  index_e_.emplace(in_source->index());
  value_e_.emplace(in_source->value());
}

void reward_data::set_type(int32_t in_type) {
  if (type_e_) type_e_->set_value(in_type, false);
}

void reward_data::set_index(int32_t in_index) {
  if (index_e_) index_e_->set_value(in_index, false);
}

void reward_data::set_value(int64_t in_value) {
  if (value_e_) value_e_->set_value(in_value, false);
}

// Copies the triple, so a later set_value on the result leaves the source unchanged.
reward_full_data::reward_full_data(const reward_data* in_source)
    : data_(in_source ? std::make_shared<reward_data>(in_source) : nullptr) {}

reward_full_data::reward_full_data(int32_t in_type, int32_t in_index, int64_t in_value, std::any in_additional_data)
    : data_(std::make_shared<reward_data>(in_type, in_index, in_value)),
      additional_data_(std::move(in_additional_data)) {}

void reward_full_data::set_value(int64_t in_value) {
  if (data_) data_->set_value(in_value);
}

}  // namespace ns_reward

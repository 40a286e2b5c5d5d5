/*
 * Builds and changes reward entries, whose own numbers sit in optional encrypted holders beside a
 * shared reward object. Setters for list index, level and appear type go through store, which
 * creates a missing holder; those for type, index and value pass on to the reward object. Where a
 * part is absent, the getters answer -1 or NORMAL.
 */
#include "world_map/stage_reward_data.h"

#include <utility>

namespace map {

stage_reward_data::stage_reward_data(int32_t in_list_index)
    : list_index_e_(in_list_index),
      reward_data_(std::make_shared<ns_reward::reward_data>()),
      stage_lv_e_(-1),
      appear_type_e_(static_cast<int32_t>(appear_type::NORMAL)) {}

stage_reward_data::stage_reward_data(int32_t in_list_index, const stage_reward_data* in_source)
    : list_index_e_(in_list_index) {
  if (!in_source) return;
  // Makes a separate reward object, so later changes to the copy's type, index or value do not
  // reach the source. After a null source the reward stays null and is_valid is false.
  reward_data_ = std::make_shared<ns_reward::reward_data>(in_source->reward_data_.get());
  stage_lv_e_.emplace(in_source->stage_lv());
  appear_type_e_.emplace(static_cast<int32_t>(in_source->get_appear_type()));
}

stage_reward_data::stage_reward_data(int32_t in_list_index, int32_t in_type, int32_t in_index, int64_t in_value,
                                     int32_t in_stage_lv, appear_type in_appear_type)
    : list_index_e_(in_list_index),
      reward_data_(std::make_shared<ns_reward::reward_data>(in_type, in_index, in_value)),
      stage_lv_e_(in_stage_lv),
      appear_type_e_(static_cast<int32_t>(in_appear_type)) {}

stage_reward_data stage_reward_data::make_empty() { return stage_reward_data(); }

// Unlike the copying constructor, this takes over the source's list index too. It writes into the
// reward object already held, so whoever shares that pointer sees the new values; an entry from
// make_empty has none and is left unchanged.
bool stage_reward_data::clone(const stage_reward_data* in_source) {
  if (!in_source || !reward_data_) return false;
  set_list_index(in_source->list_index());
  set_type(in_source->type());
  set_index(in_source->index());
  set_value(in_source->value());
  set_stage_lv(in_source->stage_lv());
  set_appear_type(in_source->get_appear_type());
  return true;
}

void stage_reward_data::store(std::optional<encrypt_obj_int>& io_holder, int32_t in_value) {
  if (io_holder)
    io_holder->set_value(in_value, false);
  else
    io_holder.emplace(in_value);
}

void stage_reward_data::set_list_index(int32_t in_value) { store(list_index_e_, in_value); }
void stage_reward_data::set_stage_lv(int32_t in_value) { store(stage_lv_e_, in_value); }
void stage_reward_data::set_appear_type(appear_type in_value) {
  store(appear_type_e_, static_cast<int32_t>(in_value));
}

// Without a reward object the value is dropped, and type() keeps answering -1; the next two
// setters work alike.
void stage_reward_data::set_type(int32_t in_value) {
  if (reward_data_) reward_data_->set_type(in_value);
}
void stage_reward_data::set_index(int32_t in_value) {
  if (reward_data_) reward_data_->set_index(in_value);
}
void stage_reward_data::set_value(int64_t in_value) {
  if (reward_data_) reward_data_->set_value(in_value);
}

// Replaces all four parts at once, so an empty argument clears its part instead of keeping the old
// value.
void stage_reward_data::set_holders(std::optional<encrypt_obj_int> in_list_index, ns_reward::reward_data_ptr in_reward,
                                    std::optional<encrypt_obj_int> in_stage_lv,
                                    std::optional<encrypt_obj_int> in_appear_type) {
  list_index_e_ = std::move(in_list_index);
  reward_data_ = std::move(in_reward);
  stage_lv_e_ = std::move(in_stage_lv);
  appear_type_e_ = std::move(in_appear_type);
}

stage_reward_prob_data::stage_reward_prob_data(int32_t in_list_index, int32_t in_type, int32_t in_index,
                                               int64_t in_value, int32_t in_stage_lv_min,
                                               map_enum::reward_appear_type in_appear_type, float in_prob)
    : data_(std::make_shared<stage_reward_data>(in_list_index, in_type, in_index, in_value, in_stage_lv_min,
                                                in_appear_type)),
      prob_e_(in_prob) {}

}  // namespace map

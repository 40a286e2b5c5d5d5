#pragma once
// The reward triple every prize, cost and price is written in: a reward type,
// an index within the type and an amount, each in a protected holder. Passed
// around by shared pointer: a list, a popup and a store may hold one object.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>

#include "frame/encrypt_obj.h"
#include "ui/pic_enums.h"

namespace ns_reward {

class reward_data {
 public:
  // Type -1, index -1, value -1: not valid.
  reward_data();
  reward_data(int32_t in_type, int32_t in_index, int64_t in_value);
  // New holders with the source's values; a null source leaves all three
  // holders absent (type and index read -1, value 0, writes are ignored).
  explicit reward_data(const reward_data* in_source);

  int32_t type() const { return type_e_ ? type_e_->get_value() : -1; }
  int32_t index() const { return index_e_ ? index_e_->get_value() : -1; }
  int64_t value() const { return value_e_ ? value_e_->get_value() : 0; }
  void set_type(int32_t in_type);
  void set_index(int32_t in_index);
  void set_value(int64_t in_value);
  // The value truncated to 32 bits.
  int32_t value_int() const { return static_cast<int32_t>(value()); }
  // A type other than -1 and a value above 0; the index is not checked.
  bool is_valid() const { return type() != reward_enum::NONE && value() > 0; }

  // The holders as a file stores them; null when absent.
  const encrypt_obj_int* type_holder() const { return type_e_ ? &*type_e_ : nullptr; }
  const encrypt_obj_int* index_holder() const { return index_e_ ? &*index_e_ : nullptr; }
  const encrypt_obj_long* value_holder() const { return value_e_ ? &*value_e_ : nullptr; }
  // Puts holders read from a file back as they are (absent ones stay absent).
  void set_holders(std::optional<encrypt_obj_int> in_type, std::optional<encrypt_obj_int> in_index,
                   std::optional<encrypt_obj_long> in_value);

 private:
  std::optional<encrypt_obj_int> type_e_;
  std::optional<encrypt_obj_int> index_e_;
  std::optional<encrypt_obj_long> value_e_;
};

using reward_data_ptr = std::shared_ptr<reward_data>;

// A take's result: the triple and what the take made (usually the inventory
// index of the new item, or an item object to be taken as it is).
class reward_full_data {
 public:
  // A copy of the source's triple, no additional data; a null source leaves
  // the triple absent.
  explicit reward_full_data(const reward_data* in_source);
  reward_full_data(int32_t in_type, int32_t in_index, int64_t in_value, std::any in_additional_data);

  int32_t type() const { return data_ ? data_->type() : -1; }
  int32_t index() const { return data_ ? data_->index() : -1; }
  int64_t value() const { return data_ ? data_->value() : 0; }
  void set_value(int64_t in_value);
  // The wrapped triple; null when absent.
  const reward_data_ptr& get_reward_data() const { return data_; }
  const std::any& additional_data() const { return additional_data_; }
  void set_additional_data(std::any in_data) { additional_data_ = std::move(in_data); }
  bool is_valid() const { return data_ && data_->is_valid(); }

 private:
  reward_data_ptr data_;
  std::any additional_data_;
};

}  // namespace ns_reward

#pragma once
// The mail box's letters (each one reward and a text type, kept in the
// order the server listed them) with the mail button's count, and the
// letters' texts cached per text type for the session.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/data_struct.h"
#include "goods/reward_data.h"

namespace ns_message_box {

class message_box_info {
 public:
  message_box_info(int32_t in_no, int32_t in_type, ns_reward::reward_data_ptr in_reward)
      : no_(in_no), type_(in_type), reward_(std::move(in_reward)) {}
  int32_t no() const { return no_; }
  int32_t type() const { return type_; }
  const ns_reward::reward_data_ptr& reward_data() const { return reward_; }
  int32_t reward_type() const { return reward_ ? reward_->type() : -1; }
  int32_t reward_index() const { return reward_ ? reward_->index() : -1; }
  int64_t reward_value() const { return reward_ ? reward_->value() : -1; }

 private:
  int32_t no_;
  int32_t type_;
  ns_reward::reward_data_ptr reward_;
};

using message_box_info_ptr = std::shared_ptr<message_box_info>;

class message_box_info_mgr {
 public:
  static message_box_info_mgr& instance();

  message_box_info_ptr get_item(int32_t in_no) const;
  // Stores a valid letter whose number is not held yet; 1 when stored.
  int add_item(int32_t in_no, int32_t in_type, int32_t in_reward_type, int32_t in_reward_index,
               int64_t in_reward_value);
  int remove_item(int32_t in_no);
  // Empties the letters, the count becomes 0; both events.
  void reset();
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  int32_t count() const { return items_.count(); }
  // -1 before anything is known.
  int32_t alarm_count() const { return alarm_count_; }
  // Raises the count event.
  void set_alarm_count(int32_t in_count);

 private:
  message_box_info_mgr() = default;
  data_struct<int32_t, message_box_info_ptr> items_;
  int32_t alarm_count_ = -1;
};

class message_box_text_info_mgr {
 public:
  static message_box_text_info_mgr& instance();
  // The text of a type, "" until it arrived.
  std::string get_text(int32_t in_type) const { return items_.get_item(in_type); }
  bool has_text(int32_t in_type) const { return items_.find_item(in_type) != nullptr; }
  // The first text of a type stays; refused for a negative type or an empty text.
  int add_item(int32_t in_type, std::string in_text);
  // Forgets every text (a language change).
  int reset() { return items_.reset(); }
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }

 private:
  message_box_text_info_mgr() = default;
  data_struct<int32_t, std::string> items_;
};

}  // namespace ns_message_box

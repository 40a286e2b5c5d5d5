#pragma once
// The key facade: a grade's table row, name and picture.
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "goods/reward_box_key_data.h"
#include "ui/pic_enums.h"

namespace ns_reward_box_key {

class reward_box_key_mgr {
 public:
  static reward_box_key_mgr& instance();

  // The row of the grade; null for -1, 6 and grades the table lacks.
  std::shared_ptr<reward_box_key_data> get_data(int32_t in_index) const;
  // The row's name; empty without a row.
  std::string str_name(int32_t in_index) const;
  // "reward_box_key-0".."-5" of the common atlas; null for other grades.
  engine::sprite_ptr get_pic(int32_t in_index) const;
};

}  // namespace ns_reward_box_key

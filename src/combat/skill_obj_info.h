#pragma once
// The object settings of one skill: when its effect lands and when it
// completes (seconds), the delay between its visual effects, its placement,
// what it shows and its camera shake.
#include <cstdint>

namespace ns_skill_obj {

struct skill_obj_info {
  int32_t skill_index = -1;
  float effect_time = 0.0f;
  float complete_time = 0.0f;
  float delay_sec = 0.0f;
  int32_t anchor = -1;
  int32_t show_pos = -1;
  int32_t obj_type = -1;
  int32_t sub_type = -1;
  bool is_effect_need_parent = false;
  int32_t max_count = -1;
  float pos_x_offset = 0.0f;
  float pos_x_enemy_offset = 0.0f;
  float pos_y_ratio = 0.0f;
  bool is_flip_enemy_team = true;
  float shake_amount = 0.0f;
  float shake_time = 0.0f;
};

}  // namespace ns_skill_obj

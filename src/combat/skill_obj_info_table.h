#pragma once
// The object settings of the skills shown by a skill object, keyed by skill
// index: 18 plain effect rows (all targets or one per target) and 5 skeletal
// template rows. A skill without a row gets no object.
#include <cstdint>
#include <optional>

#include "combat/skill_obj_info.h"
#include "frame/data_struct.h"

namespace ns_skill_obj {

class util_skill_obj_info {
 public:
  util_skill_obj_info();

  // The skill's row; none for -1 or a skill without one.
  std::optional<skill_obj_info> get_item(int32_t in_skill_index) const;
  int32_t count() const { return items_.count(); }
  void dispose() { items_.reset(); }

 private:
  void add_all(int32_t in_skill, int32_t in_sub_type, float in_effect, float in_complete, float in_delay,
               int32_t in_max_count, float in_shake_amount, float in_shake_time);
  void add_each(int32_t in_skill, int32_t in_sub_type, float in_effect, float in_complete, bool in_need_parent,
                float in_shake_amount, float in_shake_time);
  void add_spine_all(int32_t in_skill, float in_effect, float in_complete, float in_x_offset, float in_enemy_x_offset,
                     float in_y_ratio, bool in_is_flip_enemy, int32_t in_anchor, int32_t in_show_pos,
                     float in_shake_amount, float in_shake_time);
  void add_spine_each(int32_t in_skill, float in_effect, float in_complete, int32_t in_anchor, int32_t in_show_pos,
                      float in_shake_amount, float in_shake_time);
  void add(const skill_obj_info& in_info) { items_.add(in_info.skill_index, in_info); }

  data_struct<int32_t, skill_obj_info> items_;
};

}  // namespace ns_skill_obj

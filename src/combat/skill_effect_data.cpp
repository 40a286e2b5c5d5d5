/*
 * Builds skill uses and copies them. Plain assignment leaves both objects sharing one
 * damage-over-time record, so clone() follows it with a separate record.
 */
#include "combat/skill_effect_data.h"

#include <utility>

namespace ns_skill {

// Six floats stand in a row, in another order than the fields, so match the arguments by position.
skill_effect_data::skill_effect_data(int32_t in_skill_index, ns_buff::buff_enum::index in_buff_index,
                                     std::shared_ptr<ns_unit::hurt_dps_data> in_dps_data, int32_t in_damage,
                                     bool in_is_enable_knock_back, int32_t in_attack, int32_t in_skill_attack,
                                     float in_duration, float in_ratio, float in_probability,
                                     float in_critical_ratio, float in_range, float in_range_circle,
                                     bool in_is_enable_dodge)
    : skill_index_(in_skill_index),
      duration_(in_duration),
      ratio_(in_ratio),
      probability_(in_probability),
      buff_index_(in_buff_index),
      dps_data_(std::move(in_dps_data)),
      damage_(in_damage),
      is_enable_knock_back_(in_is_enable_knock_back),
      attack_(in_attack),
      skill_attack_(in_skill_attack),
      critical_ratio_(in_critical_ratio),
      is_enable_dodge_(in_is_enable_dodge),
      range_(in_range),
      range_circle_(in_range_circle) {}

bool skill_effect_data::clone(const skill_effect_data* in_src) {
  if (!in_src) return false;
  // The object keeps its record here, so pointers from dps_data() stay valid.
  if (in_src == this) return true;
  *this = *in_src;
  // After the assignment both objects point to one record; this gives the clone its own, or none
  // when the source has none.
  dps_data_ = clone_dps_data(in_src->dps_data_.get());
  return true;
}

std::shared_ptr<ns_unit::hurt_dps_data> skill_effect_data::clone_dps_data(const ns_unit::hurt_dps_data* in_src) {
  if (!in_src) return nullptr;
  return std::make_shared<ns_unit::hurt_dps_data>(*in_src);
}

}  // namespace ns_skill

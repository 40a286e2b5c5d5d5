/*
 * Turns raw JSON records into projectile rows and per-unit bullet lists in two steps: the
 * constructors copy the values unchecked, and check_values then tests them. A unit's bullet list
 * stays empty until check_values has run.
 */
#include "combat/bullet_data.h"

#include "combat/table_checks.h"

namespace ns_bullet {

namespace {
// Same order as raw_indices_, so slot 1 is checked under the name "bu2_i".
constexpr const char* kBulletKeys[] = {"bu1_i", "bu2_i", "bu3_i", "bu4_i", "bu5_i"};
}

bullet_data::bullet_data(const json_data& in_data)
    : index_(in_data.i),
      move_type_(static_cast<bullet_enum::move_type>(in_data.m_t)),
      shape_(static_cast<bullet_enum::shape>(in_data.s)),
      speed_offset_(in_data.s_o),
      filename_(std::to_string(in_data.i)) {}

void bullet_data::check_values(std::string_view in_tag, int32_t in_row) {
  ns_combat::check_row_index(in_tag, in_row, index_);
  move_type_ = static_cast<bullet_enum::move_type>(
      ns_combat::check_enum_value(in_tag, in_row, "m_t", static_cast<int32_t>(move_type_), 0, 1, -1));
  shape_ = static_cast<bullet_enum::shape>(
      ns_combat::check_enum_value(in_tag, in_row, "s", static_cast<int32_t>(shape_), 0, 1, -1));
}

bullet_unit_data::bullet_unit_data(const json_bullet_unit_data& in_data)
    : index_(in_data.i), raw_indices_{in_data.bu1_i, in_data.bu2_i, in_data.bu3_i, in_data.bu4_i, in_data.bu5_i} {}

void bullet_unit_data::check_values(std::string_view in_tag, int32_t in_row) {
  ns_combat::check_row_index(in_tag, in_row, index_);
  // Cleared first so that a repeated check does not double the entries.
  bullet_info_list_.clear();
  for (size_t i = 0; i < raw_indices_.size(); ++i) {
    const int32_t index =
        ns_combat::check_enum_value(in_tag, in_row, kBulletKeys[i], raw_indices_[i], 0, bullet_enum::END - 1, -1);
    // Unset slots leave no gap: with only bu1_i and bu3_i set, the list has two entries and bu3_i
    // is the second.
    if (index != bullet_enum::NONE) bullet_info_list_.emplace_back(static_cast<bullet_enum::index>(index));
  }
}

}  // namespace ns_bullet

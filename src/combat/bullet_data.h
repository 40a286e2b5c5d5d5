#pragma once
// A projectile row, and a unit kind's list of bullet kinds.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "combat/bullet_json_data.h"
#include "frame/battle_enums.h"
#include "units/unit_bullet_info.h"

namespace ns_bullet {

class bullet_data {
 public:
  explicit bullet_data(const json_data& in_data);

  int32_t index() const { return index_; }
  bullet_enum::move_type move_type() const { return move_type_; }
  bullet_enum::shape shape() const { return shape_; }
  float speed_offset() const { return speed_offset_; }
  // The object template's name: the index in decimal.
  const std::string& filename() const { return filename_; }

  void check_values(std::string_view in_tag, int32_t in_row);

 private:
  int32_t index_ = -1;
  bullet_enum::move_type move_type_ = bullet_enum::move_type::NONE;
  bullet_enum::shape shape_ = bullet_enum::shape::ETC;
  float speed_offset_ = 0.0f;
  std::string filename_;
};

class bullet_unit_data {
 public:
  explicit bullet_unit_data(const json_bullet_unit_data& in_data);

  int32_t index() const { return index_; }
  // The bullet kinds of "bu1_i" to "bu5_i" that are set, in that order.
  const std::vector<ns_unit::unit_bullet_info>& bullet_info_list() const { return bullet_info_list_; }

  // Checks the row number and the bullet indices, then builds the list.
  void check_values(std::string_view in_tag, int32_t in_row);

 private:
  int32_t index_ = -1;
  std::array<int32_t, 5> raw_indices_{};
  std::vector<ns_unit::unit_bullet_info> bullet_info_list_;
};

}  // namespace ns_bullet

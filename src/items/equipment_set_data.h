#pragma once
// A set of "data/equipment_set": the base rows of its pieces per equipment
// type and the bonus worn pieces give at 2, 3 and 4 pieces.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "abilities/ability_stat_data.h"
#include "items/equipment_enum.h"
#include "items/equipment_json_data.h"

namespace ns_equipment {

class equipment_set_data {
 public:
  static constexpr std::string_view TAG = "ns_equipment.equipment_set_data";
  static constexpr int TYPE_COUNT = static_cast<int>(equipment_enum::type::END);

  int load(const json_set_data* in_data);
  void reset_str();
  // How many of the worn bases (weapon, shield, ring, necklace; negative =
  // empty) the set lists under their own type, 0 to 4.
  int find_set_count(int32_t in_weapon, int32_t in_shield, int32_t in_ring, int32_t in_necklace) const;
  bool is_exist_equipment(equipment_enum::type in_type, int32_t in_base_index) const;
  const std::vector<int32_t>* get_equipment_base_index_list(equipment_enum::type in_type) const;
  // The bonus for 2, 3 or 4 pieces; null otherwise or when that count has none.
  const ns_ability::ability_stat_data* get_ability(int in_piece_count) const;

  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  // The piece counts with a bonus, in the order 2, 3, 4.
  std::vector<int> ability_index_list() const;

 private:
  int32_t index_ = -1;
  std::string name_;
  std::string name_lang_;
  std::array<std::vector<int32_t>, TYPE_COUNT> equipment_base_index_items_{};
  std::vector<std::pair<int, ns_ability::ability_stat_data>> ability_items_;
};

// One set found on a worn combination.
struct equipment_set_equip_data {
  const equipment_set_data* data_ = nullptr;
  int set_count_ = -1;

  int32_t index() const { return data_ ? data_->index() : -1; }
  int set_count() const { return set_count_; }
  const equipment_set_data* data() const { return data_; }
};

}  // namespace ns_equipment

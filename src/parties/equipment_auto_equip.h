#pragma once
// Fills a hero's four slots with the best free items: weapon kind first
// (weapons only), then grade (A before SET before B, C, D), then the slot's
// stats at their reinforcement level. The sort is stable: items equal in
// every key keep the store's order.
#include <cstdint>
#include <memory>
#include <vector>

#include "items/equipment_enum.h"
#include "items/equipment_utils.h"

namespace ns_equipment {

class proper_type_rules;

class auto_equip_rules final : public util_equip_auto {
 public:
  using info_ptr = std::shared_ptr<equipment_info>;

  auto_equip_rules(util_equip& in_equip, const proper_type_rules& in_proper_type)
      : equip_(in_equip), proper_type_(in_proper_type) {}

  int equip_auto(int32_t in_scene_index, int32_t in_hero_index, bool in_include_unsuitable, bool in_empty_only,
                 bool in_after_process, std::vector<int32_t>* out_worn) override;
  int equip_auto(int32_t in_scene_index, const std::vector<int32_t>& in_heroes, bool in_include_unsuitable,
                 bool in_empty_only) override;

  // The candidates of a slot, in store order: identified, suitable unless
  // unsuitable ones are wanted, worn by nobody in the scene but this slot.
  std::vector<info_ptr> get_equipment_info_list(int32_t in_scene_index, int32_t in_hero_index,
                                                equipment_enum::type in_type, bool in_include_unsuitable) const;
  void sort_list(std::vector<info_ptr>& io_list, equipment_enum::type in_type, int32_t in_weapon_sub_type) const;

 private:
  bool equip_auto_internal(int32_t in_scene_index, int32_t in_hero_index, equipment_enum::type in_type,
                           bool in_include_unsuitable, bool in_empty_only, std::vector<int32_t>& io_worn);
  static bool refresh_and_send(int32_t in_scene_index, const std::vector<int32_t>& in_worn);

  util_equip& equip_;
  const proper_type_rules& proper_type_;
};

}  // namespace ns_equipment

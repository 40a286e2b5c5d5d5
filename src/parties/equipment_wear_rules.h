#pragma once
// Putting an item on a hero of a battle scene or taking it off: the wearing
// check, the confirmations (an unsuitable weapon, an item another hero
// wears), the slot event and the notices.
#include <cstdint>
#include <string_view>

#include "frame/logic_enums.h"
#include "items/equipment_enum.h"
#include "items/equipment_utils.h"

namespace ns_equipment {

class proper_type_rules;

class wear_rules final : public util_equip {
 public:
  using equip_result = equipment_enum::equip_result;
  static constexpr std::string_view TAG = "equipment.util_equip";

  explicit wear_rules(const proper_type_rules& in_proper_type) : proper_type_(in_proper_type) {}

  int equip_set(int32_t in_type, int32_t in_hero_index, int32_t in_inventory_index, int32_t in_scene_index,
                bool in_show_notice, bool in_raise_events, bool in_send_server) override;
  int equip_set_after_check(int32_t in_type, int32_t in_hero_index, int32_t in_inventory_index,
                            int32_t in_scene_index) override;
  int equip_set_after_check_equipped(int32_t in_type, int32_t in_hero_index, int32_t in_inventory_index,
                                     int32_t in_scene_index) override;
  int equip_set_after_check_proper_type(int32_t in_type, int32_t in_hero_index, int32_t in_inventory_index,
                                        int32_t in_scene_index);
  void onEquipSetAfterCheckEquipped(const logic::enums::obj_list& in_objs);

  // The type is not consulted.
  equip_result is_equip_enable(int32_t in_hero_index, int32_t in_inventory_index, bool in_check_worn,
                               int32_t in_scene_index, int32_t in_type) const;
  static void show_equip_fail_notice(equip_result in_result);
  static void show_equip_notice(int32_t in_inventory_index, bool in_is_equip);
  static bool is_equip_enable_unit_type(int32_t in_hero_type, int32_t in_item_type) {
    return in_item_type < 0 || in_item_type == in_hero_type;
  }

 private:
  const proper_type_rules& proper_type_;
};

}  // namespace ns_equipment

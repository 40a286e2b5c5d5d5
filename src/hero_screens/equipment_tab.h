#pragma once
// The equipment tab of the hero management popup: the inventory and the
// detail panel for the hero shown, in the battle scene the popup was opened
// for. Every equip request of its panels comes through one event and goes,
// with its hero and scene, to the equipment manager's checked equip.
// Children: inventory, detail.
#include <cstdint>
#include <string_view>

#include "ui/part_abstract.h"

namespace ns_hero_ui::manage::equipment_ui {

class equipment : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.equipment_ui.equipment";
  void init() override {}
  bool add_event() override;
  // [scene, hero]; false for fewer than two values.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool refresh_internal();
  void onEquipSet(int32_t in_type, int32_t in_inventory_index);
  void onRefresh();
  int32_t scene_index() const { return scene_index_; }
  int32_t hero_index() const { return hero_index_; }

 private:
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
};

void build_equipment_tab(engine::game_object& io_part);

}  // namespace ns_hero_ui::manage::equipment_ui

#pragma once
// The equipment tab of the party manage popup: the party set on the grid,
// each hero with its equipment in the shown battle scene, and the panel of
// the hero the player taps. It follows every change of the equipment and
// of who wears what in that scene even while hidden, so it is current when
// shown again. Children read at creation: overview_list, control.
#include <cstdint>

#include "engine/ref.h"
#include "parties/equipment_tab_control.h"
#include "parties/equipment_tab_grid.h"
#include "parties/party_tab_part.h"

namespace ns_party::part_equipment {

class part_equipment : public party_tab_part<overview_list, control> {
 public:
  bool add_event() override;
  bool remove_event() override;
  // [scene, stage, set]: rebuilds and empties the panel; no slot is
  // selected. False for fewer than three values or scene -1.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;

  void onSelect(ns_unit::hero::hero_enum::index in_hero_index);
  void onEquipmentRefresh();
  void onEquipItemRefresh(int32_t in_scene, int32_t in_hero_index, int32_t in_type, int32_t in_inventory_index);

 private:
  void rebuild();
};

}  // namespace ns_party::part_equipment

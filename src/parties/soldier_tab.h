#pragma once
// The soldier tab of the party manage popup: the party set on the grid,
// each hero with its eight soldier cells for the shown battle scene, and
// the panel of the selected soldier. Children read at creation:
// overview_list, control.
#include <cstdint>

#include "engine/ref.h"
#include "parties/soldier_tab_control.h"
#include "parties/soldier_tab_grid.h"
#include "parties/party_tab_part.h"

namespace ns_party::part_soldier {

class part_soldier : public party_tab_part<overview_list, control> {
 public:
  bool add_event() override;
  bool remove_event() override;
  // [scene, stage, set]: rebuilds, selects the first slot holding a hero
  // (raising nothing) and empties the panel. False for fewer than three
  // values or scene -1.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;

  void onSelect(int32_t in_inventory_index);
  void onEquipRefresh(int32_t in_scene, int32_t in_hero_index);
  void onSoldierRefresh();

 private:
  void rebuild();
};

}  // namespace ns_party::part_soldier

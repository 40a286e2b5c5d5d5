#pragma once
// The party tab of the party manage popup: one party set of a battle scene
// (or the defence party of one of the player's guild regions) on the grid
// with its soldiers and chemistry lines, the chemistry overview and the
// panel of the selected slot. The chemistry itself comes from the party
// chemistry; the tab asks for a fresh result and draws it. Children read at
// creation: overview_list, control, chemistry_overview.
#include <cstdint>

#include "engine/ref.h"
#include "parties/party_tab_chemistry_overview.h"
#include "parties/party_tab_control.h"
#include "parties/party_tab_overview_list.h"
#include "parties/party_tab_part.h"

namespace ns_party::part_party {

class part_party : public party_tab_part<overview_list, control> {
 public:
  bool add_event() override;
  bool remove_event() override;
  void init() override;
  // [scene, stage, set]: rebuilds, selects the first slot holding a hero
  // and shows it in the panel. False (nothing new) for fewer than three
  // values, scene -1 or a negative set.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;

  chemistry_overview* chemistry() const { return chemistry_overview_.get(); }

  void onRefresh(int32_t in_scene, int32_t in_set, bool in_is_force);
  void onItemSelect(int32_t in_scene, int32_t in_set, int32_t in_slot);
  void onSoldierEquipRefresh(int32_t in_scene, int32_t in_hero_index);
  void onSoldierRefresh();
  void onGuildPartyRefresh(int32_t in_stage);

 private:
  void refresh_internal();

  engine::ref<chemistry_overview> chemistry_overview_;
};

}  // namespace ns_party::part_party

/*
 * Draws one party set and keeps it in step with changes made elsewhere. The host calls refresh
 * with scene, stage and set; the tab stores them, and refresh_internal then recalculates the
 * chemistry and redraws grid, overview and panel from that one result. Event handlers reach the
 * same redraw, or a smaller one, after checking that the tab is live and the event concerns what
 * it shows.
 */
#include "parties/party_tab.h"

#include "abilities/chemistry_mgr.h"
#include "frame/shared_enums.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_set_links.h"
#include "parties/party_set_widgets.h"
#include "parties/party_tab_grid.h"
#include "ui/tutorial_enum.h"

namespace ns_party::part_party {

namespace {
namespace ps = map::stage_select::party_set;
}  // namespace

void part_party::init() {
  party_tab_part::init();
  chemistry_overview_ = ps::find_ref<chemistry_overview>(this, "chemistry_overview");
}

bool part_party::add_event() {
  // When the base refuses, no listener is added and the refusal is passed on.
  if (!part_abstract::add_event()) return false;
  party_mgr& party = party_mgr::instance();
  listen(party.event_party_item_refresh, this, &part_party::onRefresh);
  listen(party.event_party_item_select, this, &part_party::onItemSelect);
  listen(ns_soldier_equip::soldier_equip_mgr::instance().event_equip_refresh, this, &part_party::onSoldierEquipRefresh);
  listen(ns_unit::soldier::soldier_mgr::instance().event_refresh, this, &part_party::onSoldierRefresh);
  listen(ps::region_party_events::instance().event_party_item_refresh, this, &part_party::onGuildPartyRefresh);
  return true;
}

bool part_party::remove_event() { return part_abstract::remove_event(); }

bool part_party::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!take_shown_set(in_obj_list, true)) return false;
  refresh_internal();
  // Must follow refresh_internal, which remakes the grid and empties the panel; a slot selected
  // before it would be lost. The slot is -1 without a grid or a slot to select.
  const int32_t slot = grid() ? grid()->default_slot_index() : -1;
  if (slot != -1 && grid()->select(slot) && panel()) panel()->set_info(scene_index(), stage_index(), set_index(), slot);
  ps::tutorial_next_if_playing(ns_tutorial::tutorial_enum::CHEMISTRY);
  return true;
}

void part_party::refresh_internal() {
  auto& chemistry = ns_chemistry::chemistry_mgr::instance();
  // The result stays owned here until the method ends; grid and overview get a plain pointer,
  // which is null when there is no result.
  const auto result =
      chemistry.calc_chemistry(ns_team::team_enum::MY_TEAM, scene_index(), stage_index(), set_index(), true);
  chemistry.refresh_global_buff(scene_index(), ns_team::team_enum::MY_TEAM, true);
  if (grid()) grid()->remake(scene_index(), stage_index(), set_index(), result.get());
  if (chemistry_overview* overview = chemistry_overview_.get()) {
    if (result) {
      overview->show();
      overview->set_info(result.get());
    } else {
      overview->hide();
    }
  }
  // Emptying the panel also dispatches dark-visible false. A redraw caused by an event therefore
  // leaves the panel empty, since only refresh selects a slot again.
  if (panel()) panel()->reset();
}

// The set is ignored on purpose of scope: a change in another set of the shown scene redraws too.
void part_party::onRefresh(int32_t in_scene, int32_t, bool) {
  if (ps::is_live(this) && is_shown_scene(in_scene)) refresh_internal();
}

void part_party::onItemSelect(int32_t in_scene, int32_t in_set, int32_t in_slot) {
  if (!ps::is_live(this) || !is_shown_scene(in_scene)) return;
  // Uses the set carried by the event but the stage of the tab, because the event has no stage.
  if (panel()) panel()->set_info(in_scene, stage_index(), in_set, in_slot);
  if (grid()) grid()->set_state(overview_list::NONE);
}

// Liveness is checked in onSoldierRefresh, which redraws the soldiers and leaves chemistry and
// panel as they are.
void part_party::onSoldierEquipRefresh(int32_t in_scene, int32_t) {
  if (is_shown_scene(in_scene)) onSoldierRefresh();
}

void part_party::onSoldierRefresh() {
  if (ps::is_live(this) && grid()) grid()->refresh_soldier();
}

void part_party::onGuildPartyRefresh(int32_t in_stage) {
  // The test for a negative stage matters: a tab showing no stage holds -1, and an event with -1
  // would otherwise match it.
  if (ps::is_live(this) && in_stage >= 0 && in_stage == stage_index()) refresh_internal();
}

}  // namespace ns_party::part_party

/*
 * Links the set tabs held in part_base_ to the party manager. A tap goes out as a dispatched set
 * index, and the selection changes only when the manager's tab refresh event comes back through
 * onRefresh. Waking makes the tab set, fills it, subscribes and then selects the default tab.
 */
#include "parties/party_set_tab_team.h"

#include <string>

#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"

namespace map::stage_select::party_set {

void tab_team_abstract::awake() {
  // Comes before init_tab, since init_tab_internal adds nothing and returns false while part_base_
  // is null.
  part_base_ = std::make_unique<part_base<int32_t>>();
  init_tab();
  add_event();
  reset();
}

bool tab_team_abstract::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_party::party_mgr::instance().event_tab_team_refresh, this, &tab_team_abstract::onRefresh);
  return true;
}

bool tab_team_abstract::remove_event() { return ComponentCustomCallback::remove_event(); }

void tab_team_abstract::dispose() {
  ComponentCustomCallback::dispose();
  if (part_base_) part_base_->dispose();
}

bool tab_team_abstract::init_tab_internal(int32_t in_type, engine::game_object* in_parent, std::string_view in_child,
                                          std::string_view in_caption) {
  if (!part_base_) return false;
  engine::ref<tab_team_abstract> self(this);
  return part_base_->add_tab(
      in_type, in_parent, in_child,
      [self, in_type] {
        if (tab_team_abstract* tabs = self.get()) tabs->onClickTab(in_type);
      },
      in_caption);
}

void tab_team_abstract::set_type(int32_t in_type) {
  if (part_base_) part_base_->set_type(in_type, false);
}

void tab_team_abstract::onClickTab(int32_t in_type) {
  play_click();
  ns_party::party_mgr::instance().dispatch_current_set_index_set(in_type);
}

void tab_team_abstract::onRefresh(int32_t in_set) {
  if (in_set < 0 || !is_live(this)) return;
  // While the load popup shows, only tabs flagged as its own follow a refresh; the editor's row
  // behind it keeps its selection.
  if (is_party_load_shown() && !is_in_party_load_) return;
  set_type(in_set);
}

void tab_team::init_tab() {
  for (int32_t type = TYPE_TEAM1; type <= TYPE_TEAM5; ++type) {
    // Types count from 0, names and captions from 1: type 0 is "item_set1", type 4 "item_set5".
    const std::string number = std::to_string(type + 1);
    init_tab_internal(type, owner(), "item_set" + number, text_with("TAB_TEAM", {number}));
  }
}

}  // namespace map::stage_select::party_set

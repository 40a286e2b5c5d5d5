/*
 * Builds the grid of one party set and turns taps on it into a selection, a replace offer or a
 * hero move. remake clears the old items and lines, resets the state and creates new ones from the
 * template paths, which therefore have to be set beforehand. The state decides what a tap does:
 * NONE selects the slot, EQUIP sends the waiting hero to it. Two party events switch between these
 * states, and the stored scene, stage and set say which party a request is for.
 */
#include "parties/party_tab_overview_list.h"

#include "abilities/chemistry_data.h"
#include "frame/shared_enums.h"
#include "parties/party_info_abstract.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"
#include "parties/party_tab_grid.h"
#include "parties/party_total_mgr.h"

namespace ns_party::part_party {

namespace {

namespace ps = map::stage_select::party_set;

}  // namespace

void overview_list::awake() {
  slots_ = ps::find_obj(this, "slots");
  lines_ = ps::find_obj(this, "lines");
  scores_ = ps::find_obj(this, "scores");
  add_event();
}

bool overview_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  party_mgr& party = party_mgr::instance();
  listen(party.event_party_equip_select, this, &overview_list::onEquipSelect);
  listen(party.event_party_equip_cancel, this, &overview_list::onEquipCancel);
  return true;
}

bool overview_list::remove_event() { return ComponentCustomCallback::remove_event(); }

void overview_list::dispose() {
  ComponentCustomCallback::dispose();
  dispose_all();
}

void overview_list::dispose_all() {
  party_tab_grid::dispose_all(items_);
  party_tab_grid::dispose_all(line_items_);
  // The selection refers to one of the items just disposed of, so it is dropped together with
  // them.
  select_item_ = nullptr;
}

void overview_list::remake(int32_t in_scene, int32_t in_stage, int32_t in_set,
                           const ns_chemistry::chemistry_data* in_data) {
  // Disposal and the resets come before the early exits, so scene -1 or a set without party info
  // leaves an empty grid rather than the former one.
  dispose_all();
  current_state_ = NONE;
  hero_index_for_equip_ = -1;
  is_full_ = false;
  if (in_scene == -1) return;
  scene_index_ = in_scene;
  stage_index_ = in_stage;
  set_index_ = in_set;
  const party_info_abstract* info = party_tab_grid::get_party_info(in_scene, in_stage, in_set);
  if (!info) return;
  // This is a snapshot for set_state; offer_hero asks the party info again at the time of the tap.
  is_full_ = info->is_party_full();
  for (int32_t slot : info->party_index_list())
    if (overview_item* item = make_item(slot, info->get_party_hero_index(slot), in_data)) items_.emplace_back(item);
  if (in_data) make_lines(*in_data);
}

overview_item* overview_list::make_item(int32_t in_slot, int32_t in_hero_index,
                                        const ns_chemistry::chemistry_data* in_data) {
  auto* item = party_tab_grid::make_slot_item<overview_item>(item_template_, slots_.get(), in_slot);
  if (!item) return nullptr;
  item->set_info(scene_index_, in_slot, in_hero_index, in_data);
  item->event_click.subscribe(this, &overview_list::onItemClick);
  return item;
}

void overview_list::make_lines(const ns_chemistry::chemistry_data& in_data) {
  if (!lines_ || line_template_.empty()) return;
  for (int32_t from = 0; from < party_enum::PARTY_SLOT_COUNT; ++from)
    for (int32_t to = 0; to < party_enum::PARTY_SLOT_COUNT; ++to) {
      if (from == to) continue;
      // Both directions are asked, since the data is looked up by an ordered pair. is_drawn
      // ignores the order, so once (0, 3) has its line, (3, 0) makes no second one.
      const ns_chemistry::chemistry_line_data* found = in_data.get_line_item(from, to);
      if (found && !is_drawn(from, to)) make_line(from, to, found->line_type());
    }
}

bool overview_list::is_drawn(int32_t in_slot_a, int32_t in_slot_b) const {
  for (const auto& drawn : line_items_)
    if (drawn && drawn->is_line(in_slot_a, in_slot_b)) return true;
  return false;
}

void overview_list::make_line(int32_t in_from, int32_t in_to, ns_chemistry::chemistry_enum::line_type in_type) {
  // The number is the count of lines kept so far, starting with "line0". A line that could not be
  // drawn is not counted, so the next one takes its name.
  line* made = party_tab_grid::make_from<line>(line_template_, lines_.get(), "line" + std::to_string(line_items_.size()));
  if (!made) return;
  made->set_info(in_from, in_to, in_type);
  if (!made->draw(party_tab_grid::slot_position(in_from), party_tab_grid::slot_position(in_to), scores_.get())) {
    // A failed line never enters line_items_, where dispose_all would find it, so it has to be
    // removed here.
    ps::discard(made->owner());
    return;
  }
  line_items_.emplace_back(made);
}

overview_item* overview_list::get_item(int32_t in_slot) const {
  for (const auto& item : items_)
    if (item && item->slot_index() == in_slot) return item.get();
  return nullptr;
}

bool overview_list::has_hero(int32_t in_hero_index) const {
  for (const auto& item : items_)
    if (item && item->hero_index() == in_hero_index) return true;
  return false;
}

int32_t overview_list::default_slot_index() const {
  for (const auto& item : items_)
    if (item && !item->is_empty()) return item->slot_index();
  return -1;
}

bool overview_list::select(int32_t in_slot) {
  // An unknown slot returns before anything is changed, and the former selection keeps its arrow.
  overview_item* item = get_item(in_slot);
  if (!item) return false;
  // Hiding comes before showing because both may be the same item: in the other order, selecting a
  // slot twice would leave it without an arrow.
  if (overview_item* old = select_item_.get()) old->set_visible_arrow(false);
  select_item_ = item;
  item->set_visible_arrow(true);
  return true;
}

void overview_list::refresh_soldier() {
  for (const auto& item : items_)
    if (item) item->set_soldier(scene_index_);
}

void overview_list::set_state(state in_state, int32_t in_hero_index) {
  current_state_ = in_state;
  if (in_state == EQUIP) {
    hero_index_for_equip_ = in_hero_index;
    // A hero from outside cannot go onto an empty slot of a full set.
    const bool from_outside_into_full = !has_hero(in_hero_index) && is_full_;
    for (const auto& item : items_)
      if (item) item->set_visible_arrow(!(from_outside_into_full && item->is_empty()));
    // The loop has just turned this arrow on as well, so it must be hidden afterwards. In EQUIP
    // the arrows mark targets, not the selection.
    if (overview_item* selected = select_item_.get()) selected->set_visible_arrow(false);
    return;
  }
  hero_index_for_equip_ = -1;
  for (const auto& item : items_)
    if (item) item->set_visible_arrow(false);
  // Leaving EQUIP gives the arrow back its other meaning, so the selection kept through the move
  // is marked again.
  if (overview_item* selected = select_item_.get()) selected->set_visible_arrow(true);
}

void overview_list::onItemClick(overview_item* in_item) {
  if (!in_item) return;
  if (current_state_ == EQUIP) {
    // In EQUIP a tap ends here even without a waiting hero, so it does not change the selection.
    if (hero_index_for_equip_ != -1) move_hero(in_item->slot_index());
    return;
  }
  select(in_item->slot_index());
  const int32_t slot = in_item->slot_index();
  // The item is selected in any case; other listeners hear of it only when scene, set and slot are
  // all valid.
  if (set_index_ >= 0 && slot >= 0 && scene_index_ != -1)
    party_mgr::instance().dispatch_party_item_select(scene_index_, set_index_, slot);
  if (in_item->is_empty()) offer_hero(slot);
}

void overview_list::offer_hero(int32_t in_slot) const {
  const party_info_abstract* info = party_tab_grid::get_party_info(scene_index_, stage_index_, set_index_);
  if (!info) return;
  // A set can be full and still have empty slots, so the limit is checked before the replace popup
  // opens.
  if (info->is_party_full()) {
    party_mgr::set_fail_full_notice(info->max_party_count());
    return;
  }
  party_mgr::instance().show_replace(scene_index_, stage_index_, set_index_, in_slot);
}

void overview_list::move_hero(int32_t in_slot) const {
  // When the placement is refused, this method leaves the state and the waiting hero as they are,
  // so another slot can be tapped.
  const bool placed = party_total_mgr::instance().party_set(true, ns_team::team_enum::MY_TEAM, scene_index_,
                                                            stage_index_, set_index_, in_slot, hero_index_for_equip_,
                                                            true, true, true, true, false);
  // The move ends with the placement, so the back key no longer cancels it.
  if (placed) party_mgr::instance().set_is_party_select_ing(false);
}

void overview_list::onEquipSelect(int32_t in_hero_index, party_enum::equip_type) {
  // As in onEquipCancel, the event is ignored while the party load view is shown, and the grid
  // keeps its state.
  if (in_hero_index == -1 || ps::is_party_load_shown()) return;
  set_state(EQUIP, in_hero_index);
}

void overview_list::onEquipCancel() {
  if (ps::is_party_load_shown()) return;
  set_state(NONE);
}

}  // namespace ns_party::part_party

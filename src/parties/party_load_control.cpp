/*
 * Finds the option boxes and drives the deck list beside its set chooser. A tick on the card box
 * travels from onCardLoadSelect through event_card_load_refresh to the popup. In card_control the
 * deck is drawn either by refresh, with the set it is given, or by the player's pick on the
 * chooser, with the set card_set_index reports.
 */
#include "parties/party_load_control.h"

#include "engine/game_object.h"
#include "frame/scene_mgr.h"
#include "parties/party_load_links.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"

namespace ns_party::load {

using map::stage_select::party_set::find_ref;

void control::awake() {
  tactics_load_ = find_ref<check_box>(this, "tactics_load");
  equipment_load_ = find_ref<check_box>(this, "equipment_load");
  soldier_load_ = find_ref<check_box>(this, "soldier_load");
  card_load_ = find_ref<check_box>(this, "card_load");
  // The boxes are ticked before the card box is subscribed to, so these first ticks do not reach
  // onCardLoadSelect.
  for (const auto& box : {tactics_load_, equipment_load_, soldier_load_, card_load_})
    if (check_box* b = box.get()) b->set_select(true);
  if (check_box* cards = card_load_.get()) cards->event_select.subscribe(this, &control::onCardLoadSelect);
}

void control::onCardLoadSelect(bool in_is_select) { event_card_load_refresh.dispatch(in_is_select); }

void card_control::awake() {
  card_ = owner()->find_child("card");
  sort_set_ = find_ref<sort_set>(this, "sort_set");
  if (sort_set* chooser = sort_set_.get()) chooser->event_refresh.subscribe(this, &card_control::onSortSetRefresh);
}

void card_control::on_destroy() {
  if (sort_set* chooser = sort_set_.get()) chooser->event_refresh.unsubscribe(this, &card_control::onSortSetRefresh);
}

// A refused call leaves the earlier deck and scene in place. The scene must be stored before
// show_deck, which reads it. A chooser that is missing or cannot be refilled does not make the
// call fail, since the deck is already drawn.
bool card_control::refresh(int32_t in_scene, int32_t in_set) {
  if (in_set < 0 || in_scene == -1) return false;
  scene_index_ = in_scene;
  show_deck(in_set);
  sort_set* chooser = sort_set_.get();
  if (chooser && chooser->refresh(in_scene)) {
    is_selecting_ = true;
    // The chooser works in sort types, so the set index is converted for this scene first. The
    // flag around the call makes onSortSetRefresh return early.
    chooser->set_current_sort_type(static_cast<ns_sort::sort_enum::type>(party_mgr::convert_sort_type_from_set(in_scene, in_set)));
    is_selecting_ = false;
  }
  return true;
}

int32_t card_control::card_set_index() const {
  const sort_set* chooser = sort_set_.get();
  if (!chooser) return -1;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes && scenes->is_guild_scene(scene_index_)) return 0;
  return chooser->current_set_index();
}

// The sort type passed in is ignored; the set is read back through card_set_index, so a guild
// scene shows deck 0 whatever was picked.
void card_control::onSortSetRefresh(ns_sort::sort_enum::type) {
  if (is_selecting_ || scene_index_ == -1) return;
  show_deck(card_set_index());
}

void card_control::show_deck(int32_t in_set) {
  const auto& show = party_load_links::instance().card_list_refresh;
  if (show && card_.get()) show(card_.get(), scene_index_, in_set);
}

}  // namespace ns_party::load

#include "parties/party_load_control.h"

#include <string>

#include "engine/game_object.h"
#include "frame/scene_mgr.h"
#include "parties/party_load_links.h"
#include "parties/party_set_widgets.h"

namespace ns_party::load {

using map::stage_select::party_set::find_ref;

void control::awake() {
  tactics_load_ = find_ref<check_box>(this, "tactics_load");
  equipment_load_ = find_ref<check_box>(this, "equipment_load");
  soldier_load_ = find_ref<check_box>(this, "soldier_load");
  card_load_ = find_ref<check_box>(this, "card_load");
  for (const auto& box : {tactics_load_, equipment_load_, soldier_load_, card_load_})
    if (check_box* b = box.get()) b->set_select(true);
  if (check_box* cards = card_load_.get()) cards->event_select.subscribe(this, &control::onCardLoadSelect);
}

void control::onCardLoadSelect(bool in_is_select) { event_card_load_refresh.dispatch(in_is_select); }

void card_control::awake() {
  card_ = owner()->find_child("card");
  sort_set_ = owner()->find_child("sort_set");
  engine::game_object* row = sort_set_.get();
  if (!row) return;
  engine::ref<card_control> self(this);
  for (int32_t set = 0; set < 5; ++set) {
    engine::game_object* tab = row->find_child("item_set" + std::to_string(set + 1));
    engine::button* btn = tab ? tab->get_component<engine::button>() : nullptr;
    if (!btn) continue;
    btn->add_on_click([self, set] {
      if (card_control* c = self.get()) c->onSetClick(set);
    });
  }
}

bool card_control::refresh(int32_t in_scene, int32_t in_set) {
  if (in_set < 0 || in_scene == -1) return false;
  scene_index_ = in_scene;
  set_index_ = in_set;
  show_deck(in_set);
  return true;
}

int32_t card_control::card_set_index() const {
  if (!sort_set_.get()) return -1;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes && scenes->is_guild_scene(scene_index_)) return 0;
  return set_index_;
}

void card_control::onSetClick(int32_t in_set) {
  if (scene_index_ == -1 || in_set < 0) return;
  map::stage_select::party_set::play_click();
  set_index_ = in_set;
  show_deck(card_set_index());
}

void card_control::show_deck(int32_t in_set) {
  const auto& show = party_load_links::instance().card_list_refresh;
  if (show && card_.get()) show(card_.get(), scene_index_, in_set);
}

}  // namespace ns_party::load

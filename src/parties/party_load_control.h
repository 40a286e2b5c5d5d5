#pragma once
// The party load popup's options: four check boxes (tactics, equipment,
// soldiers, cards; all on when made) and the card control, which shows the
// deck of the source scene's set chosen on its set chooser.
#include <cstdint>

#include "engine/component.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "parties/sort_set.h"
#include "ui/check_box.h"

namespace ns_party::load {

class control final : public engine::component {
 public:
  multicast_event<void(bool in_is_load)> event_card_load_refresh;

  bool is_tactics_load() const { return is_on(tactics_load_.get()); }
  bool is_equipment_load() const { return is_on(equipment_load_.get()); }
  bool is_soldier_load() const { return is_on(soldier_load_.get()); }
  bool is_card_load() const { return is_on(card_load_.get()); }
  check_box* card_load() const { return card_load_.get(); }

  void onCardLoadSelect(bool in_is_select);

 protected:
  void awake() override;
  void on_destroy() override { event_card_load_refresh.clear(); }

 private:
  static bool is_on(const check_box* in_box) { return in_box && in_box->select(); }

  engine::ref<check_box> tactics_load_;
  engine::ref<check_box> equipment_load_;
  engine::ref<check_box> soldier_load_;
  engine::ref<check_box> card_load_;
};

class card_control final : public engine::component {
 public:
  // With set >= 0 and a scene: the list shows the deck (scene, set) and the
  // set chooser, refilled for the scene, stands on that set.
  bool refresh(int32_t in_scene, int32_t in_set);
  // -1 without a set chooser, 0 in a guild scene, else the chooser's set.
  int32_t card_set_index() const;
  int32_t scene_index() const { return scene_index_; }
  sort_set* set_chooser() const { return sort_set_.get(); }

  // The player picked a set on the chooser.
  void onSortSetRefresh(ns_sort::sort_enum::type in_sort_type);

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  void show_deck(int32_t in_set);

  engine::ref<engine::game_object> card_;
  engine::ref<sort_set> sort_set_;
  int32_t scene_index_ = -1;
  // Set while refresh moves the chooser, whose own change must not redraw.
  bool is_selecting_ = false;
};

}  // namespace ns_party::load

#pragma once
// The lobby's party display: the heroes of the player's stage-battle party
// standing at their grid places, each with its soldiers beside it, all at
// 0.8 of their model size. Rebuilt whole on every refresh (heroes numbered
// from 10, each hero's soldiers from 100). A tap on a hero, or on a soldier
// (answered by its hero), opens that hero's management popup.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "units/unit.h"
#include "units/unit_factory.h"

namespace ns_party {
class party_info;
}

namespace ns_scene_lobby {

class party_list {
 public:
  static constexpr float UNIT_SCALE = 0.8f;
  static constexpr int32_t HERO_ID_START = 10;
  static constexpr int32_t SOLDIER_ID_START = 100;
  // The first three soldiers of a hero stand at fixed places; later ones by their slot.
  static constexpr int FIXED_SOLDIER_COUNT = 3;

  // The hero and soldier factories.
  party_list();
  // Other factories (tests); a null one makes nothing of its kind.
  party_list(std::unique_ptr<ns_unit::unit_factory> in_hero_factory,
             std::unique_ptr<ns_unit::unit_factory> in_soldier_factory);
  ~party_list();
  party_list(const party_list&) = delete;
  party_list& operator=(const party_list&) = delete;

  // The factories and an empty list.
  void init();
  // The object the units are made under (null: the unit manager's parent).
  void set_parent(engine::game_object* in_parent) { parent_ = in_parent; }
  // Rebuilds the display from the stage battle's current party; 0 without a
  // list, a party or with an empty party, else 1.
  int refresh();
  // Disposes and destroys every unit shown and empties the list; with
  // in_is_null the list itself is dropped (refresh then shows nothing).
  void dispose_items(bool in_is_null);
  // Places a hero by its grid slot (0 to 8) at model scale 0.8; 0 for
  // another slot or a missing unit.
  int set_hero_pos(ns_unit::unit* in_unit, int32_t in_slot_type);
  // Makes and places the soldiers of one hero in that scene's soldier slots.
  void make_soldier(int32_t in_scene_index, int32_t in_hero_index, ns_unit::unit* in_hero);
  // Places a soldier by its position type relative to its hero at model
  // scale 0.8; 0 for an unknown position type or a missing unit.
  int set_soldier_pos(ns_unit::unit* in_soldier, const ns_unit::unit* in_hero, int32_t in_pos_type);
  // The hero under the pointer (through the main camera) opens its
  // management popup for the stage battle; 0 when no hero is hit.
  int check_unit_click();
  // The hero at the world point: a hero hit, or the hero of a soldier hit;
  // null for no hit.
  ns_unit::unit* get_click_hero(float in_click_pos_x, float in_click_pos_y) const;
  // The unit of the list with that id; null when none.
  ns_unit::unit* get_unit(int32_t in_id) const;

  // The units shown, in making order (a hero, then its soldiers); null without a list.
  const std::vector<engine::ref<ns_unit::unit>>* items() const { return items_.get(); }

 private:
  void make_party(const ns_party::party_info& in_party);
  ns_unit::unit* make_hero(int32_t in_id, int32_t in_hero_index);
  ns_unit::unit* add(ns_unit::unit* in_unit);

  std::unique_ptr<ns_unit::unit_factory> hero_factory_;
  std::unique_ptr<ns_unit::unit_factory> soldier_factory_;
  std::unique_ptr<std::vector<engine::ref<ns_unit::unit>>> items_;
  engine::ref<engine::game_object> parent_;
};

}  // namespace ns_scene_lobby

#pragma once
// What the three tabs of the party manage popup share: the grid layout of
// the nine party slot items, the eight soldier cells around a hero, the
// menu unit models they show and the party set they read (a guild region's
// defence party for one of the player's own regions, else a scene set).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ref.h"
#include "engine/vec.h"
#include "frame/logic_enums.h"
#include "frame/multicast_event.h"
#include "parties/party_set_widgets.h"

namespace ns_unit {
class unit_ui;
}
namespace ns_unit::hero {
class hero_info;
}

namespace ns_party {

class party_info_abstract;

class party_tab_grid {
 public:
  // The anchored position of a slot item on party_manage's layout grid;
  // (START_X, START_Y) for slot 0.
  static engine::vec2 slot_position(int32_t in_slot);
  // Places the object's rectangle at the slot's position (nothing without one).
  static void place(engine::game_object* in_obj, int32_t in_slot);

  // The anchor preset of a soldier cell (LEFT_TOP for cell 0 ...); NONE
  // outside 0..7.
  static int32_t soldier_anchor_preset(int32_t in_pos_type);
  static bool is_soldier_pos(int32_t in_pos_type) { return in_pos_type >= 0 && in_pos_type < 8; }
  // Centres the cell's rectangle on its position's point of the soldier
  // area it stands in (the party and soldier tabs' cells alike); nothing
  // outside 0..7 or without a rectangle.
  static void place_soldier_cell(engine::game_object& io_cell, int32_t in_pos_type);

  // A slot's ground: the slot colour while it holds a hero, the empty cell's look while it holds none.
  static void show_slot_ground(engine::game_object* in_slot, bool in_holds_hero);
  // The hero's menu model in the area, centred at the bottom, touch off; null when none.
  static ns_unit::unit_ui* make_hero_model(int32_t in_hero_index, engine::game_object* in_area);
  // A soldier kind's model standing by its feet at the preset's point of
  // the area, no taller than in_height when one is given (a soldier tab's
  // cell); null when none.
  static ns_unit::unit_ui* make_soldier_model(int32_t in_soldier_index, engine::game_object* in_area,
                                              int32_t in_anchor_preset, float in_height = 0.0f);
  // Takes a model out at once and destroys it at the end of the frame.
  static void dispose_model(ns_unit::unit_ui* in_model);
  // The same for every view of the list, which is then emptied.
  template <class T>
  static void dispose_all(std::vector<engine::ref<T>>& io_views) {
    for (const auto& view : io_views) map::stage_select::party_set::discard(view ? view->owner() : nullptr);
    io_views.clear();
  }
  // A tap on a view: the click sound, its click event, then the model's attack.
  template <class T>
  static void tap(multicast_event<void(T*)>& in_event, T* in_view, ns_unit::unit_ui* in_model) {
    map::stage_select::party_set::play_click();
    in_event.dispatch(in_view);
    play_attack(in_model);
  }
  static void play_attack(ns_unit::unit_ui* in_model);

  // A button's refused popup or operation: the red toast without a key.
  static void notice_if_refused(bool in_is_done);

  // The host's refresh values: scene, stage and set, in this order (the
  // scene as an int or a scene index, a value of another type reads -1);
  // none with fewer than three.
  struct shown_set {
    int32_t scene = -1;
    int32_t stage = -1;
    int32_t set = -1;
  };
  static std::optional<shown_set> read_shown_set(const logic::enums::obj_list& in_list);

  // An instance of the template under the parent with that name; null (and
  // nothing left behind) without the template or the component T on it.
  template <class T>
  static T* make_from(const std::string& in_template, engine::game_object* in_parent, const std::string& in_name) {
    if (!in_parent || in_template.empty() || !engine::has_template(in_template)) return nullptr;
    engine::game_object* obj = engine::instantiate(in_template, in_parent);
    T* made = obj ? obj->get_component<T>() : nullptr;
    if (!made) {
      map::stage_select::party_set::discard(obj);
      return nullptr;
    }
    obj->set_name(in_name);
    return made;
  }

  // The player's record of the hero; null for -1 or a hero not owned.
  static std::shared_ptr<ns_unit::hero::hero_info> owned_hero(int32_t in_hero_index);

  // The slot's item from the template under the parent, named "item{slot}"
  // and placed on the grid; null as make_from.
  template <class T>
  static T* make_slot_item(const std::string& in_template, engine::game_object* in_parent, int32_t in_slot) {
    T* item = make_from<T>(in_template, in_parent, "item" + std::to_string(in_slot));
    if (item) place(item->owner(), in_slot);
    return item;
  }

  // My team's party set that the tabs show; null without one.
  static party_info_abstract* get_party_info(int32_t in_scene, int32_t in_stage, int32_t in_set);
};

}  // namespace ns_party

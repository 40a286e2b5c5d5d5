#pragma once
// The soldier tab's grid: nine party slot items, each with its hero and
// the eight soldier cells around it (obj_soldier), filled or empty, for one
// battle scene. A slot item's button selects the slot (its cells show their
// circles); a filled cell selects its soldier, an empty one offers the
// soldier replace popup for the hero's first free unlocked slot.
// Slot item children: hero_area, soldier_area, btn_select. Cell children:
// soldier_area, btn, img_arrow, img_circle.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/disposable_game_obj_interface.h"
#include "frame/multicast_event.h"
#include "units/unit_ui.h"

namespace ns_party::part_soldier {

// The soldier replace popup's kind that swaps the soldier of one slot.
inline constexpr int32_t REPLACE_TYPE_REPLACE = 0;

class obj_soldier : public engine::component, public disposable_game_obj_interface {
 public:
  multicast_event<void(obj_soldier*)> event_click;

  // Kept until the object has initialised, then applied.
  void set_info(int32_t in_slot_index, int32_t in_inventory_index, int32_t in_pos_type, int32_t in_soldier_index);
  // Active: circle shown; either way the arrow hidden and the button shown.
  void set_active(bool in_is_active);
  void set_visible_arrow(bool in_is_visible);
  void onClick();

  int32_t pos_type() const { return pos_type_; }
  int32_t soldier_index() const { return soldier_index_; }
  int32_t inventory_index() const { return inventory_index_; }
  int32_t slot_index() const { return slot_index_; }
  ns_unit::unit_ui* soldier() const { return soldier_.get(); }
  engine::game_object* get_game_obj() override { return owner(); }

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  void apply();
  void dispose_soldier();

  engine::ref<engine::game_object> soldier_area_;
  engine::ref<engine::game_object> btn_;
  engine::ref<engine::image> img_arrow_;
  engine::ref<engine::image> img_circle_;
  engine::ref<ns_unit::unit_ui> soldier_;
  bool did_init_ = false;
  int32_t pos_type_ = -1;
  int32_t soldier_index_ = -1;
  int32_t inventory_index_ = -1;
  int32_t slot_index_ = -1;
};

class overview_item : public engine::component, public disposable_game_obj_interface {
 public:
  multicast_event<void(overview_item*)> event_click;

  void set_soldier_template(std::string_view in_path) { soldier_template_ = in_path; }
  // The hero (-1: empty) with its eight cells in the scene; a hero without
  // slots in the scene gets an empty set of them.
  void set_info(int32_t in_scene, int32_t in_hero_index);
  void select(bool in_unselect_current);
  void unselect();
  // Selects the cell holding the soldier (arrow shown); false when none does.
  bool select_soldier(int32_t in_inventory_index);
  void onClick();
  void onSoldierClick(obj_soldier* in_obj);

  int32_t hero_index() const { return hero_index_; }
  ns_unit::unit_ui* hero() const { return hero_.get(); }
  const std::vector<engine::ref<obj_soldier>>& soldier_items() const { return soldier_items_; }
  obj_soldier* get_soldier(int32_t in_pos_type) const;
  obj_soldier* select_soldier_item() const { return select_item_.get(); }
  engine::game_object* btn_select() const { return btn_select_.get(); }
  engine::game_object* get_game_obj() override { return owner(); }

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  void make_soldiers();
  void dispose_soldiers();
  void unselect_soldier();
  // The hero's first soldier slot that is unlocked and empty; -1 when none.
  int32_t find_free_slot() const;

  std::string soldier_template_;
  engine::ref<engine::game_object> hero_area_;
  engine::ref<engine::game_object> soldier_area_;
  engine::ref<engine::game_object> btn_select_;
  engine::ref<ns_unit::unit_ui> hero_;
  std::vector<engine::ref<obj_soldier>> soldier_items_;
  engine::ref<obj_soldier> select_item_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
};

class overview_list : public engine::component {
 public:
  void set_item_template(std::string_view in_path) { item_template_ = in_path; }
  void set_soldier_template(std::string_view in_path) { soldier_template_ = in_path; }

  // Disposes the items and builds the set's nine, nothing selected.
  void make_items(int32_t in_scene, int32_t in_stage, int32_t in_set);
  // Selects the slot's item as a tap would, raising nothing; false without one.
  bool select_item(int32_t in_slot);
  // The first item holding the soldier selects it; a negative index is ignored.
  bool select_soldier(int32_t in_inventory_index);
  int32_t default_slot_index() const;
  overview_item* get_item(int32_t in_slot) const;
  overview_item* selected() const { return select_item_.get(); }

  void onItemClick(overview_item* in_item);

 protected:
  void on_destroy() override { dispose_items(); }

 private:
  void dispose_items();
  void take_selection(overview_item* in_item, bool in_unselect_current);

  std::string item_template_;
  std::string soldier_template_;
  std::vector<engine::ref<overview_item>> items_;
  engine::ref<overview_item> select_item_;
};

}  // namespace ns_party::part_soldier

#pragma once
// The equipment tab's grid: nine party slot items, each with its hero and
// one small picture per equipment slot of the hero in the shown battle
// scene (the worn item, or the slot's symbol). No selection arrow is ever
// shown here. Items may be built while the tab is hidden: their references
// are looked up on first use, so values given before they wake still show.
// Slot item children: hero_area, equipment_area (its own layout), img_arrow.
// Picture children: pic.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/disposable_game_obj_interface.h"
#include "frame/multicast_event.h"
#include "ui/pic_items.h"
#include "units/unit_ui.h"

namespace ns_party::part_equipment {

// What a grid picture and a panel entry share: one equipment slot of a hero.
class equipment_slot_view : public engine::component, public disposable_game_obj_interface {
 public:
  // The item worn in the slot when the player's store knows it; otherwise
  // the portrait is reset (the grid shows the slot's symbol instead).
  virtual void set_info(int32_t in_scene, int32_t in_hero_index, int32_t in_type, int32_t in_inventory_index);
  int32_t scene_index() const { return scene_index_; }
  int32_t hero_index() const { return hero_index_; }
  int32_t equipment_type() const { return equipment_type_; }
  int32_t inventory_index() const { return inventory_index_; }
  // Whether the shown inventory index is an item of the player's store.
  bool has_item() const;
  ns_pic::pic_equipment* pic();
  engine::game_object* get_game_obj() override { return owner(); }

 protected:
  void awake() override;
  virtual void onClick() = 0;
  // Opens the equipment replace popup for the slot (the red toast when refused).
  void show_replace() const;

 private:
  engine::ref<ns_pic::pic_equipment> pic_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t equipment_type_ = -1;
  int32_t inventory_index_ = -1;
};

class obj_equipment : public equipment_slot_view {
 public:
  void set_info(int32_t in_scene, int32_t in_hero_index, int32_t in_type, int32_t in_inventory_index) override;
  // Shows the hero in the panel, then opens the replace popup.
  void onClick() override;

 protected:
  // A portrait that wakes after set_info resets itself: the symbol goes on again.
  void start() override { set_symbol(); }

 private:
  void set_symbol();
};

class overview_item : public engine::component, public disposable_game_obj_interface {
 public:
  multicast_event<void(overview_item*)> event_click;

  void set_equipment_template(std::string_view in_path) { equipment_template_ = in_path; }
  // The hero (-1: empty) with a picture per equipment slot in the scene; a
  // hero without slots there gets an empty set of them.
  void set_info(int32_t in_scene, int32_t in_slot, int32_t in_hero_index);
  void onClick();

  int32_t hero_index() const { return hero_index_; }
  int32_t slot_index() const { return slot_index_; }
  ns_unit::unit_ui* hero() const { return hero_.get(); }
  const std::vector<engine::ref<obj_equipment>>& equipment_items() const { return equipment_items_; }
  engine::game_object* img_arrow();
  engine::game_object* get_game_obj() override { return owner(); }

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  void make_equipment();
  void dispose_equipment();

  std::string equipment_template_;
  engine::ref<ns_unit::unit_ui> hero_;
  std::vector<engine::ref<obj_equipment>> equipment_items_;
  int32_t scene_index_ = -1;
  int32_t slot_index_ = -1;
  int32_t hero_index_ = -1;
};

class overview_list : public engine::component {
 public:
  void set_item_template(std::string_view in_path) { item_template_ = in_path; }
  void set_equipment_template(std::string_view in_path) { equipment_template_ = in_path; }

  // Forgets the selection, disposes the items and builds the set's nine.
  void make_items(int32_t in_scene, int32_t in_stage, int32_t in_set);
  // Records the item holding the hero as selected; nothing for -1.
  void select_item(int32_t in_hero_index);
  overview_item* get_item(int32_t in_slot) const;
  overview_item* selected() const { return select_item_.get(); }
  const std::vector<engine::ref<overview_item>>& items() const { return items_; }

  void onItemClick(overview_item* in_item);

 protected:
  void on_destroy() override { dispose_items(); }

 private:
  void dispose_items();

  std::string item_template_;
  std::string equipment_template_;
  std::vector<engine::ref<overview_item>> items_;
  engine::ref<overview_item> select_item_;
};

}  // namespace ns_party::part_equipment

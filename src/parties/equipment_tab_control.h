#pragma once
// The equipment tab's panel of the selected hero: portrait, name with job,
// the row of its equipment with names coloured by grade, and the manage and
// auto-equip buttons. It raises the party manager's dark-visible event as
// it opens (true) and empties (false). Children read at creation: contents
// with pic, txt_name, equipment (entries "item{type}"), btn_manage,
// btn_equip_auto. Entry children: pic, txt_name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "parties/equipment_tab_grid.h"
#include "ui/pic_units.h"

namespace ns_party::part_equipment {

class equipment_item : public equipment_slot_view {
 public:
  // A known item also shows its name with its level, in its grade's colour;
  // otherwise the name is hidden and the portrait reset (no symbol).
  void set_info(int32_t in_scene, int32_t in_hero_index, int32_t in_type, int32_t in_inventory_index) override;
  void onClick() override;
  engine::text* txt_name();

 private:
  engine::ref<engine::text> txt_name_;
};

class equipment_list : public engine::component {
 public:
  void set_item_template(std::string_view in_path) { item_template_ = in_path; }
  // Disposes the entries; one per equipment slot of the hero in the scene.
  void set_info(int32_t in_scene, int32_t in_hero_index);
  const std::vector<engine::ref<equipment_item>>& items() const { return items_; }

 protected:
  void on_destroy() override { dispose_items(); }

 private:
  void dispose_items();

  std::string item_template_;
  std::vector<engine::ref<equipment_item>> items_;
};

class control : public engine::component {
 public:
  // Shows the player's hero; resets (false) for scene or hero -1, a hero
  // the player does not own or one the table does not know.
  bool set_info(int32_t in_scene, int32_t in_hero_index);
  void reset();

  int32_t scene_index() const { return scene_index_; }
  int32_t hero_index() const { return hero_index_; }
  equipment_list* equipment() const { return equipment_list_.get(); }

  void onManageClick();
  void onEquipAutoClick();

 protected:
  void awake() override;

 private:
  engine::ref<engine::game_object> contents_;
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::text> txt_name_;
  engine::ref<equipment_list> equipment_list_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
};

}  // namespace ns_party::part_equipment

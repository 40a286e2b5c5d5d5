#pragma once
// The hero equipment tab's inventory: one tab per slot kind (sword, bow,
// cane, shield, ring, necklace), each a grid part with its sort chooser.
// It follows the equipment tab's refresh chain and moves to the tab of an
// item chosen or put on. Children: tab/item_* (tabs), sword .. necklace
// (parts, each with "list" and "sort"), btn_select_sell, btn_select_disassemble.
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "hero_screens/equipment_inventory_list.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/sort_abstract.h"

namespace ns_hero_ui::manage::equipment_ui::inventory {

enum type : int32_t { NONE = 0, WEAPON_SWORD = 1, WEAPON_BOW = 2, WEAPON_CANE = 3, SHIELD = 4, RING = 5, NECKLACE = 6 };

int32_t convert_tab_type_to_equipment_type(int32_t in_tab);
int32_t convert_tab_type_to_equipment_sub_type(int32_t in_tab);
type convert_equipment_type_to_tab_type(int32_t in_type, int32_t in_sub_type);

class part_equipment : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.equipment_ui.inventory.part_equipment";
  void init() override;
  // [scene, hero, equipment type, sub type]: the grid rebuilt, nothing selected.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onSortRefresh(sort_abstract::sort_type in_sort_type);
  bool make_list(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_sub_type, int32_t in_sort_type);
  // -1 without a chooser.
  int32_t sort_type() const;
  bool select_item(int32_t in_inventory_index);
  bool unselect_current_item();
  list* grid() const { return list_.get(); }
  sort_abstract* sort_list() const { return sort_list_.get(); }

 private:
  engine::ref<list> list_;
  engine::ref<sort_abstract> sort_list_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t equipment_type_ = -1;
  int32_t equipment_sub_type_ = -1;
};

class inventory : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.equipment_ui.inventory.inventory";
  bool add_event() override;
  void dispose() override;
  bool reset();
  void onRefresh(int32_t in_scene, int32_t in_hero);
  void onItemRefresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index);
  void onTutoStateChange(int32_t in_state, const std::any& in_data);
  void onClickTab(type in_tab);
  bool set_part(type in_tab);
  bool refresh_current_part();
  bool select_item(int32_t in_inventory_index);
  static int32_t get_sub_type_using_hero(int32_t in_type, int32_t in_hero);
  bool tuto_find_tab(type in_tab);
  void onSelectSellClick();
  void onSelectDisassembleClick();

  type current_tab() const { return part_base_ ? part_base_->current_type() : NONE; }
  part_equipment* current_part() const;
  int32_t scene_index() const { return scene_index_; }
  int32_t hero_index() const { return hero_index_; }

 protected:
  void awake() override;

 private:
  std::unique_ptr<part_base<type>> part_base_;
  subscription state_subscription_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
};

// The inventory's children: the tabs, the six parts with their grids and
// choosers, the two selection buttons; the inventory component last.
void build_inventory(engine::game_object& io_obj);

}  // namespace ns_hero_ui::manage::equipment_ui::inventory

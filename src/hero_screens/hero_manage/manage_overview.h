#pragma once
// The left side of the hero management popup: the hero's large portrait,
// name with job, model (object "unit", scale 1.6) and the previous / next
// chooser, over the four worn equipment slots of the scene's setup. A tap on
// a filled slot selects it and opens the equipment tab on its item; tapping
// the selected slot again (or a double tap within 0.4 s, when the player
// prefers double taps) takes the item off.
// Children: img_pic, txt_name, unit_obj, select (btn_left, btn_right, txt),
// equipment (item_weapon, item_shield, item_ring, item_necklace, btn_auto;
// each slot: img_symbol, pic, symbol_new, img_select).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "units/unit_ui.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/data_struct.h"
#include "frame/multicast_event.h"
#include "ui/pic_items.h"
#include "ui/select_abstract.h"

namespace ns_unit::hero {
class hero_info;
}
namespace ns_equipment {
class equipment_info;
}

namespace ns_hero_ui::manage::overview::equipment {

class equipment_item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.overview.equipment.equipment_item";
  static constexpr float CLICK_COUNT_RESET_SEC = 0.4f;

  multicast_event<void(equipment_item*)> event_click;
  multicast_event<void(equipment_item*)> event_double_click;

  void init();
  // The worn item of the player's store; an unknown index resets the slot.
  bool set_info(int32_t in_scene_index, int32_t in_inventory_index);
  bool set_info(int32_t in_scene_index, const ns_equipment::equipment_info* in_info);
  bool reset();
  // The slot's symbol; the weapon slot's follows the hero's weapon kind (none for -1).
  bool reset_symbol(int32_t in_weapon_sub_type);
  bool set_visible_select(bool in_is_visible);
  // Hides the new mark and clears it through the equipment manager.
  bool set_new();
  bool select();
  bool unselect();
  void onClick();

  int32_t inventory_index() const;
  int32_t equipment_type() const { return equipment_type_; }
  void set_equipment_type(int32_t in_type) { equipment_type_ = in_type; }
  engine::image* img_symbol() const { return img_symbol_.get(); }
  engine::game_object* symbol_new() const { return symbol_new_.get(); }
  engine::game_object* img_select() const { return img_select_.get(); }

 protected:
  void awake() override { init(); }
  void on_destroy() override;

 private:
  void onClickCountReset() { click_count_ = 0; }

  engine::ref<engine::image> img_symbol_;
  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<engine::game_object> symbol_new_;
  engine::ref<engine::game_object> img_select_;
  const ns_equipment::equipment_info* equipment_info_ = nullptr;
  int32_t inventory_index_ = -1;
  int32_t equipment_type_ = -1;
  int32_t click_count_ = 0;
  bool did_init_ = false;
};

class equipment : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.overview.equipment.equipment";

  void init();
  bool add_event() override;
  void dispose() override;
  // False for scene or hero -1, without slots, or without a wear entry (slots reset).
  bool set_info(int32_t in_scene_index, int32_t in_hero_index);
  equipment_item* get_item(int32_t in_type) const;
  equipment_item* selected() const { return select_item_.get(); }
  int32_t weapon_sub_type() const { return weapon_sub_type_; }
  bool select_item(int32_t in_type, int32_t in_inventory_index);
  bool select_item(equipment_item* in_item);
  bool unselect_current_item();
  bool refresh_item(int32_t in_scene_index, int32_t in_type);
  bool reset_items();

  void onItemClick(equipment_item* in_item);
  void onItemDoubleClick(equipment_item* in_item);
  void onItemRefresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index);
  void onRefresh();
  void onUnselect();
  void onEquipAutoClick();

 protected:
  void awake() override;

 private:
  bool take_off(const equipment_item& in_item) const;

  data_struct<int32_t, engine::ref<equipment_item>> items_;
  std::vector<subscription> slot_links_;
  engine::ref<equipment_item> select_item_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t weapon_sub_type_ = -1;
  bool did_init_ = false;
};

}  // namespace ns_hero_ui::manage::overview::equipment

namespace ns_hero_ui::manage::overview {

// The previous / next chooser: raises the hero manager's select change with -1 or +1.
class hero_select : public select_abstract {
 public:
  void onLeft() override;
  void onRight() override;
};

class overview : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.overview.overview";
  static constexpr float UNIT_SCALE = 1.6f;

  void init();
  // False without hero info or without a table row.
  bool set_info(int32_t in_scene_index, const ns_unit::hero::hero_info* in_info);
  bool set_pic(int32_t in_hero_index);
  bool set_name(int32_t in_hero_index);
  bool set_unit(int32_t in_hero_index);
  bool set_equipment(int32_t in_scene_index, int32_t in_hero_index);
  bool set_text_select(std::string_view in_text);
  bool dispose_unit();
  equipment::equipment* equipment_row() const { return equipment_.get(); }
  ns_unit::unit_ui* unit() const { return unit_.get(); }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::image> img_pic_;
  engine::ref<engine::text> txt_name_;
  engine::ref<equipment::equipment> equipment_;
  engine::ref<engine::game_object> unit_obj_transform_;
  engine::ref<hero_select> select_;
  engine::ref<ns_unit::unit_ui> unit_;
  bool did_init_ = false;
};

// The overview's children and components under in_obj.
void build_overview(engine::game_object& io_obj);

}  // namespace ns_hero_ui::manage::overview

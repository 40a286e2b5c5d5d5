#pragma once
// The soldier tab's slot list: the shown hero's three soldier slots in the
// scene's setup ("item0".."item2", copies of the slot template). A locked
// slot says what opens it; an empty one offers placing (when a free soldier
// suits it) or buying; a filled one shows the soldier's model, its position
// chooser, the replace and position buttons (while selected) and its
// overview. Every change goes to the soldier managers and the slot store,
// whose equip refresh redraws the list.
// Slot children: txt_name, txt_help, btn_unequip, btn_pos_set, btn_buy,
// btn_info, unit_obj, select_pos (btn_left, btn_right, txt).
#include <any>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "units/unit_ui.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "heroes/soldier_equip_enum.h"
#include "ui/btn_common.h"
#include "ui/select_abstract.h"
#include "ui/tutorial_enum.h"

namespace ns_unit::hero {
class hero_info;
}
namespace ns_unit::soldier {
class soldier_info;
}

namespace ns_hero_ui::manage::soldier::party {

using pos_type = ns_soldier_equip::soldier_equip_enum::pos_type;

// The position's localised name; empty outside 0 to 7.
std::string str_pos(int32_t in_pos);

// Steps through the eight cells, skipping those the hero's other soldiers hold.
class select_pos : public select_abstract {
 public:
  multicast_event<void(int32_t)> event_select;

  // False for any -1.
  bool set_info(int32_t in_scene_index, int32_t in_hero_index, int32_t in_pos);
  void onLeft() override;
  void onRight() override;
  void dispose() override { event_select.clear(); }
  // Whether another slot of the hero holds a soldier on that cell.
  bool is_equipped(int32_t in_pos) const;
  int32_t current_pos() const { return current_pos_; }
  bool refresh_text();

 private:
  void step(int32_t in_direction);

  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t current_pos_ = -1;
};

class party_item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.soldier.party.party_item";
  static constexpr float UNIT_SCALE = 1.5f;

  multicast_event<void(party_item*)> event_replace_click;
  multicast_event<void(party_item*)> event_buy_click;

  void init();
  // False without hero info and for a locked slot.
  bool set_info(int32_t in_scene_index, const ns_unit::hero::hero_info* in_hero,
                const ns_unit::soldier::soldier_info* in_soldier);
  bool reset();
  bool select();
  bool unselect();
  bool set_lock();
  bool set_empty(int32_t in_scene_index, const ns_unit::hero::hero_info* in_hero);
  // The owned soldiers standing nowhere in the scene that the slot takes; -1 without hero, row or soldiers.
  int32_t get_equip_enable_count(int32_t in_scene_index, const ns_unit::hero::hero_info* in_hero) const;
  bool refresh_btn_buy_sprite();
  bool ani_attack();
  bool set_name(std::string_view in_text);
  bool set_unit(int32_t in_soldier_index);
  bool set_text_help(std::string_view in_text);
  bool set_text_replace(std::string_view in_key);
  void set_buy_sprites(engine::sprite_ptr in_normal, engine::sprite_ptr in_special);
  bool add_click_listener(std::function<void()> in_action);
  bool add_pos_click_listener(std::function<void()> in_action);

  void onReplaceClick();
  void onBuyClick();
  void onInfoClick();
  void onPosSelect(int32_t in_pos);

  int32_t slot_index() const { return slot_index_; }
  void set_slot_index(int32_t in_slot) { slot_index_ = in_slot; }
  bool is_empty() const { return inventory_index_ < 0; }
  int32_t inventory_index() const { return inventory_index_; }
  btn_common* btn_replace() const { return btn_replace_.get(); }
  engine::button* btn_pos_set() const { return btn_pos_set_.get(); }
  engine::button* btn_buy() const { return btn_buy_.get(); }
  engine::button* btn_info() const { return btn_info_.get(); }
  engine::text* txt_name() const { return txt_name_.get(); }
  engine::text* txt_help() const { return txt_help_.get(); }
  select_pos* pos_chooser() const { return select_pos_.get(); }
  ns_unit::unit_ui* unit() const { return unit_.get(); }

 protected:
  void awake() override { init(); }
  void on_destroy() override;

 private:
  bool dispose_unit();

  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_help_;
  engine::ref<engine::button> btn_;
  engine::ref<btn_common> btn_replace_;
  engine::ref<engine::button> btn_pos_set_;
  engine::ref<engine::button> btn_buy_;
  engine::ref<engine::button> btn_info_;
  engine::ref<engine::game_object> unit_obj_;
  engine::ref<select_pos> select_pos_;
  engine::sprite_ptr sprite_buy_normal_;
  engine::sprite_ptr sprite_buy_special_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t inventory_index_ = -1;
  int32_t slot_index_ = -1;
  engine::ref<ns_unit::unit_ui> unit_;
  std::vector<subscription> links_;
  bool did_init_ = false;
};

class party_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.soldier.party.party_list";
  static constexpr const char* SLOT_TEMPLATE = "prefab/ui/hero_manage/soldier_slot";

  void init();
  bool add_event() override;
  void dispose() override;
  bool init_items(int32_t in_count);
  bool refresh(int32_t in_scene_index, int32_t in_hero_index);
  party_item* get_item(int32_t in_slot_index) const;
  party_item* get_item_using_inventory_index(int32_t in_inventory_index) const;
  party_item* selected() const { return select_item_.get(); }
  bool unselect_current_item();
  bool tuto_find_replace_btn(int32_t in_slot_index);

  void onItemClick(party_item* in_item);
  void onItemPosClick(party_item* in_item);
  void onItemReplaceClick(party_item* in_item);
  void onItemBuyClick(party_item* in_item);
  void onRefresh(int32_t in_scene_index, int32_t in_hero_index);
  void onRefreshItem(int32_t in_inventory_index);
  void onRefreshAll();
  void onBuy(int32_t in_index);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data);

 protected:
  void awake() override;

 private:
  std::vector<engine::ref<party_item>> items_;
  std::vector<subscription> item_links_;
  engine::ref<party_item> select_item_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  bool did_init_ = false;
};

// The list's object (its slots are made at its set-up) and the slot template.
void build_party_list(engine::game_object& io_obj);
int register_soldier_slot_template();

}  // namespace ns_hero_ui::manage::soldier::party

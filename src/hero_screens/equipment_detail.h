#pragma once
// The equipment tab's detail panel: the chosen item's picture, name with
// level and grade, its stats against the item the hero wears in that slot,
// its ability, the improper-type marker, and its actions. Equipping goes
// through the equipment tab's equip event; every other action opens the
// equipment manager's popups. Children: contents (pic, reinforcement_lv,
// txt_name, txt_ability, stat, obj_improper_type, btn_info, btn_analyze,
// btn_group (btn_equip, btn_unequip, btn_lock with txt_lock, btn_set_effect,
// btn_reinforcement, btn_sell, btn_disassemble)).
#include <cstdint>
#include <string_view>
#include <vector>

#include "abilities/stat_item.h"
#include "abilities/unit_stat_data.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "hero_screens/equipment_widgets.h"
#include "hero_screens/stat_line_item.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/pic_items.h"

namespace ns_equipment {
class equipment_base_data;
class equipment_info;
}  // namespace ns_equipment

namespace ns_hero_ui::manage::equipment_ui::detail::stat {

class item_data : public ListView::ListViewItemData {
 public:
  item_data(ns_unit::stat_enum::index in_index, float in_value, float in_equipped_value, bool in_is_hidden)
      : stat_index_(in_index), value_(in_value), equipped_value_(in_equipped_value), is_hidden_(in_is_hidden) {}
  ns_unit::stat_enum::index stat_index() const { return stat_index_; }
  float value() const { return value_; }
  float equipped_value() const { return equipped_value_; }
  bool is_hidden() const { return is_hidden_; }
  // The value itself when nothing of the stat is worn, else value - worn value.
  float diff() const { return equipped_value_ == 0.0f ? value_ : value_ - equipped_value_; }

 private:
  ns_unit::stat_enum::index stat_index_ = ns_unit::stat_enum::NONE;
  float value_ = 0.0f;
  float equipped_value_ = 0.0f;
  bool is_hidden_ = false;
};

class item : public stat_line_item<item_data, ns_stat::stat_item_diff> {
 public:
  bool refresh() override;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/hero_manage/equipment_stat_item";
  using stats = std::vector<ns_unit::stat_data>;
  // (shown item, worn item or none, hero index).
  bool refresh(const logic::enums::obj_list& in_obj_list);
  bool refresh_hidden(const ns_equipment::equipment_info& in_item);
  bool refresh_normal(const ns_equipment::equipment_info& in_item, const ns_equipment::equipment_info* in_worn,
                      int32_t in_hero);
  static float get_equipped_stat_value(ns_unit::stat_enum::index in_index, const stats* in_worn);
};

}  // namespace ns_hero_ui::manage::equipment_ui::detail::stat

namespace ns_hero_ui::manage::equipment_ui::detail {

class detail : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.equipment_ui.detail.detail";
  void init();
  bool add_event() override;
  // The four indexes to -1 and the contents hidden.
  bool reset();
  bool refresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index);
  void onRefresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index);
  void onRefreshItem(int32_t in_inventory_index);
  void onRefreshAll();
  void onUnselect();

  void onInfoClick();
  void onEquipClick();
  void onUnequipClick();
  void onLockToggleClick();
  void onReinforcementClick();
  void onSellClick();
  void onDisassembleClick();
  void onAnalyzeClick();
  void onSetEffectClick();

  bool refresh_hidden(const ns_equipment::equipment_info& in_item);
  bool refresh_normal(const ns_equipment::equipment_info& in_item);
  bool set_name(const ns_equipment::equipment_info& in_item);
  bool set_pic(int32_t in_scene, const ns_equipment::equipment_info& in_item, bool in_is_btn_enabled);
  bool refresh_equip(int32_t in_worn_index, int32_t in_shown_index);
  bool set_reinforcement_lv(int32_t in_lv);
  bool set_stat(const ns_equipment::equipment_info& in_item, int32_t in_worn_index);
  bool set_ability(const ns_equipment::equipment_info& in_item);
  bool set_ability_hidden();
  bool refresh_lock_text(bool in_is_lock);
  bool refresh_proper_type(const ns_equipment::equipment_base_data* in_base);
  bool set_visible_btn_group(bool in_is_visible);
  bool set_visible_btn_analyze(bool in_is_visible);
  bool set_visible_btn_info(bool in_is_visible);
  bool set_visible_obj_improper_type(bool in_is_visible);

  int32_t inventory_index() const { return inventory_index_; }
  stat::list* stat_list() const { return stat_.get(); }

 protected:
  void awake() override;

 private:
  // The player's item at the shown index; null when it is gone.
  ns_equipment::equipment_info* shown_item() const;
  bool show(engine::component* in_widget, bool in_is_visible);

  engine::ref<engine::game_object> obj_contents_;
  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<ns_equipment::reinforcement_lv> reinforcement_lv_;
  engine::ref<engine::button> btn_info_;
  engine::ref<engine::button> btn_equip_;
  engine::ref<engine::button> btn_unequip_;
  engine::ref<engine::button> btn_lock_;
  engine::ref<engine::button> btn_set_effect_;
  engine::ref<ns_equipment::btn_analyze> btn_analyze_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_ability_;
  engine::ref<engine::text> txt_lock_;
  engine::ref<stat::list> stat_;
  engine::ref<engine::game_object> btn_group_;
  engine::ref<engine::game_object> obj_improper_type_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t inventory_index_ = -1;
  int32_t equipment_type_ = -1;
};

void build_detail_panel(engine::game_object& io_obj);
int register_equipment_stat_item_template();

}  // namespace ns_hero_ui::manage::equipment_ui::detail

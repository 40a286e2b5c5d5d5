#pragma once
// The manage tab's detail panel: the chosen item's picture, name with grade,
// reinforcement level, stats, ability, help line and its ten actions. It
// keeps the last item and wearer it showed, so a store-wide refresh redraws
// it or hides it when the item is gone. Children: contents (pic,
// reinforcement_lv, txt_name, txt_help, txt_ability, stat, obj_improper_type,
// btn_info, btn_equip, btn_unequip, btn_lock with txt, btn_equip_state,
// btn_reinforcement, btn_sell, btn_disassemble, btn_analyze, btn_set_effect).
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "hero_screens/equipment_widgets.h"
#include "item_screens/equipment/equipment_stat_list.h"
#include "ui/pic_items.h"

namespace ns_equipment {
class equipment_info;
}

namespace ns_equipment::manage::manage::detail {

class detail : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_equipment.manage.manage.detail.detail";

  bool add_event() override;
  bool remove_event() override;
  void onRefresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index);
  void onRefreshAll();
  // 0 (contents hidden) when the item is not in the player's store.
  int refresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index);
  int refresh_normal(const equipment_info& in_item);
  int refresh_hidden(const equipment_info& in_item);
  void reset();

  void onInfoClick();
  void onEquipClick();
  void onUnequipClick();
  void onLockToggleClick();
  void onReinforcementClick();
  void onSellClick();
  void onDisassembleClick();
  void onAnalyzeClick();
  void onEquipStateClick();
  void onSetEffectClick();

  int32_t inventory_index() const { return inventory_index_; }

 protected:
  void awake() override;

 private:
  void init();
  void bind_buttons();
  equipment_info* shown_item() const;
  void set_name(const equipment_info& in_item);
  void set_pic(const equipment_info& in_item, bool in_is_btn_enabled);
  void set_stat(const equipment_info& in_item);
  void set_help(std::string_view in_text, std::string_view in_color);
  void refresh_help(const equipment_info& in_item);

  engine::ref<engine::game_object> obj_contents_;
  engine::ref<ns_pic::pic_equipment> pic_equipment_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_help_;
  engine::ref<engine::text> txt_ability_;
  engine::ref<engine::text> txt_lock_;
  engine::ref<reinforcement_lv> reinforcement_lv_;
  engine::ref<engine::button> btn_info_;
  engine::ref<engine::button> btn_equip_;
  engine::ref<engine::button> btn_unequip_;
  engine::ref<engine::button> btn_lock_;
  engine::ref<engine::button> btn_equip_state_;
  engine::ref<engine::button> btn_reinforcement_;
  engine::ref<engine::button> btn_analyze_;
  engine::ref<engine::button> btn_set_effect_;
  engine::ref<stat::list> stat_;
  engine::ref<engine::game_object> obj_improper_type_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t equipment_type_ = -1;
  int32_t inventory_index_ = -1;
};

}  // namespace ns_equipment::manage::manage::detail

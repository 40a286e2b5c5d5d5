#pragma once
// The reinforcement popup (EQUIPMENT_REINFORCEMENT): one owned item raised
// one level at a time: its level, the name with the next level, the chance,
// the stats and ability now and after, the next level's ingredients and the
// gold button; at level 20 the maximum text instead. Redrawn whenever its
// item changes (the attempt's answer among them).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "hero_screens/equipment_widgets.h"
#include "item_screens/equipment/ingredient_widgets.h"
#include "ui/btn_goods.h"
#include "ui/pic_items.h"
#include "ui/popup.h"

namespace ns_equipment {
class equipment_info;
}

namespace ns_equipment::reinforcement {

// One stat_item_diff row per stat: the value at L and at L + 1.
class stat_list : public engine::component {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment_reinforcement/stat_item";
  bool set_info(equipment_info& in_item, bool in_is_max);
  const std::vector<engine::ref<engine::game_object>>& items() const { return items_; }

 private:
  std::vector<engine::ref<engine::game_object>> items_;
};

// The first ability at L and, below the maximum, at L + 1. Children:
// txt_ability_current, arrow, txt_ability_next.
class ability_list : public engine::component {
 public:
  bool set_info(const equipment_info& in_item, bool in_is_max);
};

class equipment_reinforcement : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.reinforcement.equipment_reinforcement";

  // Item 0 the inventory index; the refresh's answer.
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;
  bool refresh();
  void onReinforcementClick();

 protected:
  void init() override;

 private:
  void onItemRefresh(int32_t in_inventory_index);
  void set_name(const equipment_info& in_item, bool in_is_max);
  void set_prob(const equipment_info& in_item, bool in_is_max);

  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<reinforcement_lv> lv_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_prob_;
  engine::ref<stat_list> stat_;
  engine::ref<ability_list> ability_;
  engine::ref<manage::manage::detail::reinforcement::ingredient_list> ingredient_list_;
  engine::ref<engine::text> txt_max_lv_;
  engine::ref<::btn_type1> btn_reinforcement_;
  int32_t inventory_index_ = -1;
};

void build_equipment_reinforcement(engine::game_object& in_root);

}  // namespace ns_equipment::reinforcement

#pragma once
// EQUIPMENT_EQUIP (118): choose the hero who will wear one owned item in
// one battle scene. The rows are the player's heroes in the party order,
// without the item's wearer there (and, with empty-only on, without heroes
// whose slot of that type is filled); each row shows the hero, what he
// wears in that slot ("EQUIP_ING") and the stats the item would change.
// Children: "pic", "list", "check_empty", "setting_scene", "btn_info";
// rows "pic", "txt_info", "stat", "btn_info", "btn_hero_info", "btn_equip".
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "abilities/setting_scene.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "ui/check_box.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/pic_items.h"
#include "ui/pic_units.h"
#include "ui/popup.h"

namespace ns_equipment {
class equipment_info;
}
namespace ns_unit::hero {
class hero_info;
}

namespace ns_equipment::equipment_equip {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(int32_t in_scene, std::shared_ptr<equipment_info> in_item, std::shared_ptr<ns_unit::hero::hero_info> in_hero)
      : scene_index_(in_scene), equipment_info_(std::move(in_item)), hero_info_(std::move(in_hero)) {}
  int32_t scene_index() const { return scene_index_; }
  const std::shared_ptr<equipment_info>& equipment() const { return equipment_info_; }
  const std::shared_ptr<ns_unit::hero::hero_info>& hero() const { return hero_info_; }
  int32_t hero_index() const;

 private:
  int32_t scene_index_ = -1;
  std::shared_ptr<equipment_info> equipment_info_;
  std::shared_ptr<ns_unit::hero::hero_info> hero_info_;
};

// The stat rows of one candidate: new value and signed difference.
class stat_list : public engine::component {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment/equip_stat_item";
  // The rows made; 0 (none) without hero, item or scene.
  int refresh(int32_t in_scene, const equipment_info* in_item, const ns_unit::hero::hero_info* in_hero);
  size_t row_count() const { return items_.size(); }

 private:
  void clear();
  std::vector<engine::ref<engine::game_object>> items_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;
  void onHeroInfoClick();
  // Only shown when the hero wears an item of this type: both side by side.
  void onInfoClick();
  void onEquipClick();

 private:
  // The hero's item of this type in this scene, -1 when none.
  int32_t worn_inventory_index() const;

  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::text> txt_info_;
  engine::ref<stat_list> stat_;
  engine::ref<engine::game_object> btn_info_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment/equip_hero_item";
  // False for scene -1 or no item.
  bool make_items(int32_t in_scene, std::shared_ptr<equipment_info> in_item, bool in_is_empty_only);

 private:
  int32_t scene_index_ = -1;
  std::shared_ptr<equipment_info> equipment_info_;
  bool is_empty_only_ = true;
};

class equipment_equip : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.equipment_equip.equipment_equip";
  // (scene, inventory index); refused for scene -1 or an item not held.
  bool set_info(const obj_list& in_obj_list) override;
  void onInfoClick();
  list* get_list() const { return list_.get(); }
  int32_t scene_index() const { return scene_index_; }
  int32_t inventory_index() const { return inventory_index_; }

 protected:
  void init() override;

 private:
  void onEmptyOnlyChanged(bool in_is_select);
  bool rebuild();

  engine::ref<ns_pic::pic_equipment> pic_equipment_;
  engine::ref<list> list_;
  engine::ref<check_box> slot_empty_only_;
  engine::ref<ns_card_ui::setting_scene> setting_scene_;
  int32_t scene_index_ = -1;
  int32_t inventory_index_ = -1;
  bool did_subscribe_ = false;
};

void build_equipment_equip(engine::game_object& in_root);

}  // namespace ns_equipment::equipment_equip

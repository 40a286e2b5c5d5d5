#pragma once
// The brief of the picked hero: name with job, the two-line level text,
// three stats and the four equipment slots, with buttons for the hero's
// details and for equipping automatically. Shown while a hero is picked,
// which also puts the pick on the back-key stack. Used by the editor, the
// party load popup and the guild war's region editor.
#include <cstdint>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/battle_enums.h"
#include "frame/component_custom_callback.h"
#include "parties/party_enum.h"
#include "ui/pic_items.h"

namespace ns_stat {
class stat_item;
}

namespace map::stage_select::party_set {

// An empty marker component of the brief's stat area.
class stat : public engine::component {};

// Three stat rows ("item0".."item2") from the row template.
class stat_list : public engine::component {
 public:
  void set_item_template(std::string_view in_path) { item_template_ = in_path; }
  // ATTACK, DEFENSE and HP of the hero for the scene; 0 for hero -1 or no record.
  bool refresh(int32_t in_scene, int32_t in_hero_index);
  const std::vector<engine::ref<ns_stat::stat_item>>& items() const { return items_; }

 protected:
  void start() override;

 private:
  void make_items();

  std::string item_template_;
  std::vector<engine::ref<ns_stat::stat_item>> items_;
};

// One equipment slot: the worn item's picture ("pic") or the slot symbol ("img_symbol").
class equipment_item : public engine::component {
 public:
  void set_equipment_type(int32_t in_type) { equipment_type_ = in_type; }
  int32_t equipment_type() const { return equipment_type_; }
  int32_t inventory_index() const { return inventory_index_; }
  bool set_info(int32_t in_scene, int32_t in_hero_index);
  void onClick();
  ns_pic::pic_equipment* pic() const { return pic_.get(); }
  engine::image* img_symbol() const { return img_symbol_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::image> img_symbol_;
  engine::ref<ns_pic::pic_equipment> pic_;
  int32_t equipment_type_ = -1;
  int32_t inventory_index_ = -1;
};

// Four slots, WEAPON, SHIELD, RING, NECKLACE, from the item template.
class equipment_list : public engine::component {
 public:
  static constexpr int32_t SLOT_COUNT = 4;
  void set_item_template(std::string_view in_path) { item_template_ = in_path; }
  bool refresh(int32_t in_scene, int32_t in_hero_index);
  equipment_item* get_item(int32_t in_type) const;

 protected:
  void start() override;

 private:
  void make_items();

  std::string item_template_;
  std::vector<engine::ref<equipment_item>> items_;
};

class hero_brief : public ns_custom::callback::ComponentCustomCallback {
 public:
  bool add_event() override;
  bool remove_event() override;

  void set_scene_index(int32_t in_scene) { scene_index_ = in_scene; }
  int32_t scene_index() const { return scene_index_; }
  int32_t hero_index() const { return hero_index_; }

  void show();
  void hide();
  // Name, level text, stats and equipment of the hero; 0 without its record or row.
  bool refresh();

  void onEquipSelect(int32_t in_hero_index, ns_party::party_enum::equip_type in_type);
  void onEquipCancel() { hide(); }
  void onItemRefresh(int32_t, int32_t, bool) { hide(); }
  void onRegionRefresh(int32_t) { hide(); }
  void onEquipmentRefresh();
  void onDetailClick();
  void onEquipmentEquipAutoClick();

  engine::text* txt_name() const { return txt_name_.get(); }
  engine::text* txt_lv_info() const { return txt_lv_info_.get(); }
  stat_list* stats() const { return stat_.get(); }
  equipment_list* equipment() const { return equipment_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_lv_info_;
  engine::ref<stat_list> stat_;
  engine::ref<equipment_list> equipment_;
  int32_t hero_index_ = -1;
  int32_t scene_index_ = -1;
};

}  // namespace map::stage_select::party_set

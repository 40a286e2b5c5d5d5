#pragma once
// The two small equipping popups. EQUIPMENT_EQUIP_CONFIRM asks before an
// unsuitable weapon goes on (its stats and ability weakened by the fixed
// penalties); EQUIPMENT_EQUIP_AUTO_CONFIRM sets auto-equip's two options for
// one hero and starts it. Every change goes through equipment_mgr.
// Children: confirm "txt_desc", "btn_equip", "btn_info"; auto "check_improper",
// "check_empty", "btn_equip".
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/check_box.h"
#include "ui/popup.h"

namespace ns_equipment {

class equipment_equip_confirm : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.equipment_equip_confirm";
  static constexpr float STAT_PENALTY = 0.3f;
  static constexpr float ABILITY_PENALTY = 0.35f;

  // (equipment type, hero, inventory index, scene); refused for an item not
  // held, unidentified, without base row or not a weapon.
  bool set_info(const obj_list& in_obj_list) override;
  void onEquipClick();
  void onInfoClick();
  // "EQUIP_IMPROPER_TYPE_CONFIRM" naming the weapon kind and both penalties.
  static std::string str_desc(int32_t in_sub_type);

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_desc_;
  int32_t equipment_type_ = -1;
  int32_t hero_index_ = -1;
  int32_t inventory_index_ = -1;
  int32_t scene_Index_ = -1;
};

class equipment_equip_auto_confirm : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.equipment_equip_auto_confirm";

  // (scene, hero); refused for scene -1 or a hero the player does not own.
  bool set_info(const obj_list& in_obj_list) override;
  // Auto-equip with the boxes' states; closes in every case.
  void onEquipClick();

 protected:
  void init() override;

 private:
  engine::ref<check_box> slot_improper_type_include_;
  engine::ref<check_box> slot_empty_only_;
  int32_t hero_index_ = -1;
  int32_t scene_Index_ = -1;
};

void build_equipment_equip_confirm(engine::game_object& in_root);
void build_equipment_equip_auto_confirm(engine::game_object& in_root);

}  // namespace ns_equipment

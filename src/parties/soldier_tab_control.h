#pragma once
// The soldier tab's panel of the selected soldier: portrait, name with
// level, type and level text, five stats, and the replace, manage and
// take-off buttons. It raises the party manager's dark-visible event as it
// opens (true) and empties (false). Children read at creation: contents
// with pic, txt_name, txt_info, stat (stat0..stat4), btn_replace,
// btn_manage, btn_unequip.
#include <cstdint>
#include <vector>

#include "abilities/stat_item.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/pic_units.h"

namespace ns_unit::soldier {
class soldier_info;
}

namespace ns_party::part_soldier {

// Attack, defence, skill attack, skill defence and HP of a soldier in a scene.
class obj_stat : public engine::component {
 public:
  static constexpr int32_t STAT_COUNT = 5;
  // Recomputes the soldier's stats for the scene (not forced) and shows them.
  bool set_info(int32_t in_scene, ns_unit::soldier::soldier_info* in_soldier);
  ns_stat::stat_item* get_item(int32_t in_row) const;

 protected:
  void awake() override;

 private:
  std::vector<engine::ref<ns_stat::stat_item>> items_;
};

class control : public engine::component {
 public:
  // Shows the player's soldier and its wearer's slot in the scene; resets
  // (false) when the soldier, its row, its hero or its slot is missing.
  bool set_info(int32_t in_scene, int32_t in_inventory_index);
  void reset();

  int32_t scene_index() const { return scene_index_; }
  int32_t hero_index() const { return hero_index_; }
  int32_t inventory_index() const { return inventory_index_; }
  int32_t slot_index() const { return slot_index_; }

  void onReplaceClick();
  void onManageClick();
  void onUnequipClick();

 protected:
  void awake() override;

 private:
  engine::ref<engine::game_object> contents_;
  engine::ref<ns_pic::pic_soldier> pic_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_info_;
  engine::ref<obj_stat> stat_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t inventory_index_ = -1;
  int32_t slot_index_ = -1;
};

}  // namespace ns_party::part_soldier

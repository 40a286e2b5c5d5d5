#pragma once
// The MANAGE tab part: refreshed with the battle scene whose equip state it
// shows. It has the inventory redrawn for that scene, picks the first owned
// item on its first refresh, names the scene, and turns the grid's
// selections and item changes into equip-item refreshes for the item's
// wearer in that scene. Children: "setting_scene" (the scene label).
#include <cstdint>
#include <string_view>

#include "abilities/setting_scene.h"
#include "engine/ref.h"
#include "ui/part_abstract.h"

namespace ns_equipment::manage::manage {

class part_manage : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_equipment.manage.manage.part_manage";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;
  // The first sword, else bow, cane, shield, ring, necklace, in store order; false when none.
  bool select_default_item();
  void onSelect(int32_t in_type, int32_t in_inventory_index);
  void onItemRefresh(int32_t in_inventory_index);
  void onRefresh();
  int32_t scene_index() const { return scene_index_; }

 private:
  void show_item(int32_t in_type, int32_t in_inventory_index) const;

  engine::ref<ns_card_ui::setting_scene> setting_scene_;
  int32_t scene_index_ = -1;
};

}  // namespace ns_equipment::manage::manage

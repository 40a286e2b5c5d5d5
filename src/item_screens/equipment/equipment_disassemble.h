#pragma once
// EQUIPMENT_DISASSEMBLE (35): one owned item broken into ingredients. It
// shows the item and the yield to expect ("min~max" per ingredient), asks
// first when a hero wears the item, then shows what was received; a
// disassembly that gives nothing closes it.
// Children: "pic", "lv", "txt_name", "txt_ingredient_title", "txt_help",
// "ingredient", "btn_disassemble", "btn_confirm".
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "hero_screens/equipment_widgets.h"
#include "ui/pic_items.h"
#include "ui/popup.h"

namespace ns_equipment {
class equipment_info;
}
namespace ns_blacksmith {
class disassemble_result_data;
}

namespace ns_equipment::disassemble {

// One goods slot per ingredient: a range before, an amount after.
class ingredient_group : public engine::component {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment_disassemble/ingredient_slot";

  // The expected yield; false when there is nothing to show.
  bool set_info(const equipment_info* in_item);
  // The received yield; false when there is nothing to show.
  bool set_info_using_data(const ns_blacksmith::disassemble_result_data* in_result);
  const std::vector<engine::ref<engine::game_object>>& items() const { return items_; }

 private:
  void clear();
  void add(int32_t in_type, int32_t in_index, int64_t in_min, int64_t in_max);
  std::vector<engine::ref<engine::game_object>> items_;
};

class equipment_disassemble : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.disassemble.equipment_disassemble";

  // Item 0 the inventory index; refused for an item the player does not hold.
  bool set_info(const obj_list& in_obj_list) override;
  void onPicClick();
  void onDisassembleClick();
  void onConfirmClick();
  int32_t inventory_index() const { return inventory_index_; }

 protected:
  void init() override;

 private:
  void onDisassemble(const obj_list& in_obj_list);

  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_ingredient_title_;
  engine::ref<engine::text> txt_help_;
  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<reinforcement_lv> reinforcement_lv_;
  engine::ref<ingredient_group> ingredient_;
  engine::ref<engine::game_object> btn_confirm_;
  engine::ref<engine::game_object> btn_disassemble_;
  int32_t inventory_index_ = -1;
};

void build_equipment_disassemble(engine::game_object& in_root);

}  // namespace ns_equipment::disassemble

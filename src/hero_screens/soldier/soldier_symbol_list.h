#pragma once
// A row of slot symbols, one image per soldier slot of a hero (position =
// slot index, slot 2 the special one), showing which slots hold a soldier.
// It reads the slot store only: no record is made for a hero without one.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "heroes/soldier_equip_data.h"

namespace ns_soldier_ui {

class soldier_symbol_list : public engine::component {
 public:
  static constexpr std::string_view TAG = "soldier_ui.soldier_symbol_list";

  // The template's images, one per slot in slot order.
  void set_symbol_items(std::vector<engine::image*> in_items);
  // Hides every image; false when the list is missing or empty.
  bool reset();
  // False for an index outside the list or a missing image.
  bool show_item(int32_t in_slot_index);
  // The hero's filled slots in that scene for that team; true when one was shown.
  bool set_info(int32_t in_scene_index, int32_t in_hero_index, int32_t in_team);
  // The slots of the entries; true when the list has entries.
  bool set_info(const std::vector<ns_soldier_equip::soldier_equip_data>& in_list);

 protected:
  void awake() override;

 private:
  std::vector<engine::ref<engine::image>> symbol_items_;
};

}  // namespace ns_soldier_ui

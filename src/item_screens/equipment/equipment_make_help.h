#pragma once
// The making help popup (EQUIPMENT_MAKE_HELP): the making level with its
// gauge, the experience still needed for the next level, and what one made
// item of each grade gives. Drawn once per show; only its gauge follows
// later experience changes.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "item_screens/equipment/make_level_gauge.h"
#include "ui/popup.h"

namespace ns_equipment_make {

class equipment_make_help : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment_make.equipment_make_help";

  // The list is ignored; false when no level data can be made.
  bool set_info(const obj_list& in_obj_list) override;
  // One grade's line; empty outside D..SET.
  static std::string str_desc_internal(int32_t in_grade);

 protected:
  void init() override;

 private:
  engine::ref<level_gauge::equipment_make_level_gauge> level_gauge_;
  engine::ref<engine::text> txt_lv_;
  engine::ref<engine::text> txt_exp_remain_;
  engine::ref<engine::text> txt_desc_;
};

// Fills a fresh root with the popup's tree.
void build_equipment_make_help(engine::game_object& in_root);

}  // namespace ns_equipment_make

#pragma once
// The making confirmation (EQUIPMENT_MAKE_CONFIRM): what a recipe makes,
// each ingredient with the owned and the needed count, and the make button
// with the making cost. A making that passes its checks closes the popup;
// a refused one leaves it open with the refusal's notice.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/goods_slot.h"
#include "ui/btn_goods.h"
#include "ui/pic_items.h"
#include "ui/popup.h"

namespace ns_equipment {
class equipment_deck_data;
}

namespace ns_equipment_make {

// One slot3 per boss ingredient, then one per equipment ingredient.
class ingredient_group : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_equipment_make.ingredient_group";
  static constexpr std::string_view SLOT_TEMPLATE = "prefab/ui/equipment_make/ingredient_slot";
  std::string slot_template{SLOT_TEMPLATE};

  void init();
  bool set_info(const ns_equipment::equipment_deck_data* in_deck);
  const std::vector<engine::ref<ns_goods::slot_abstract>>& items() const { return items_; }

 private:
  void add_slot(int32_t in_type, int32_t in_index, int32_t in_count);

  std::vector<engine::ref<ns_goods::slot_abstract>> items_;
  bool did_init_ = false;
};

class equipment_make_confirm : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment_make.equipment_make_confirm";

  // Item 0 the recipe index; false for a negative or unknown one or a recipe without record.
  bool set_info(const obj_list& in_obj_list) override;
  void onEquipmentClick();
  void onMakeClick();
  int32_t deck_index() const { return deck_index_; }

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_name_;
  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<ingredient_group> ingredient_;
  engine::ref<::btn_type1> btn_make_;
  int32_t deck_index_ = -1;
};

// Fills a fresh root with the popup's tree; registers the slot template.
void build_equipment_make_confirm(engine::game_object& in_root);
int register_make_slot_template();

}  // namespace ns_equipment_make

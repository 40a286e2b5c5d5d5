#pragma once
// The equipment ingredient widgets: the strip of the player's four
// ingredient counts (D, C, B, A), kept current; the list of what an item's
// next reinforcement level needs, slot by slot with plus signs between; and
// the reinforcement panel (description, that list, the cost button). Slots
// and plus signs are copies of the templates the widget is given.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "engine/vec.h"
#include "frame/component_custom_callback.h"
#include "goods/goods_slot.h"
#include "items/blacksmith_data.h"
#include "items/blacksmith_reinforcement.h"
#include "ui/btn_goods.h"

namespace engine {
class game_object;
}
namespace ns_equipment {
class equipment_info;
}

namespace ns_equipment::manage::manage::detail::ingredient {

// A slot template's parts, "img_pic" over the slot and "txt_value" along
// its bottom, made in a slot of that size; neither takes the pointer.
void build_slot_parts(engine::game_object& io_slot, engine::vec2 in_size);
// The slots of a popup's ingredient row (the disassembly's yield, a
// recipe's needs), and the gap between two of them.
inline constexpr engine::vec2 ROW_SLOT_SIZE{70.0f, 70.0f};
inline constexpr float ROW_SLOT_GAP = 10.0f;

class ingredient : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_equipment.manage.manage.detail.ingredient.ingredient";
  static constexpr int SLOT_COUNT = 4;

  std::string slot_template;

  bool add_event() override;
  bool remove_event() override;
  // Remakes the four slots with the owned counts; false without a template.
  bool set_info();
  // -1: every slot; another index: that slot, if there is one.
  void onRefresh(int32_t in_index);
  ns_goods::slot* get_item(int32_t in_index) const;
  const std::vector<engine::ref<ns_goods::slot>>& items() const { return items_; }

 protected:
  void awake() override;

 private:
  void destroy_items();
  void refresh_item(ns_goods::slot& io_slot) const;

  std::vector<engine::ref<ns_goods::slot>> items_;
};

}  // namespace ns_equipment::manage::manage::detail::ingredient

namespace ns_equipment::manage::manage::detail::reinforcement {

class ingredient_list : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_equipment.manage.manage.detail.reinforcement.ingredient_list";
  std::string slot_template;
  std::string plus_template;

  // The next level's needs of the item; false (and empty) when there are none.
  bool set_info(const equipment_info* in_item);
  bool add_ingredient_items(const ns_blacksmith::reinforcement_data& in_data);
  // The row remade from the needs; false (and empty) without any.
  bool set_info_using_data(const ns_blacksmith::reinforcement_data* in_data) {
    destroy_items();
    return in_data && add_ingredient_items(*in_data);
  }
  const std::vector<engine::ref<engine::game_object>>& items() const { return items_; }

 protected:
  void awake() override;

 private:
  void destroy_items();

  std::vector<engine::ref<engine::game_object>> items_;
};

class reinforcement : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_equipment.manage.manage.detail.reinforcement.reinforcement";

  bool set_info(const equipment_info* in_item);
  void onReinforcementClick();

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_desc_;
  engine::ref<ingredient_list> ingredient_list_;
  engine::ref<::btn_type1> btn_;
  int32_t inventory_index_ = -1;
};

// The next reinforcement level's needs of the item; none at its maximum,
// unanalysed or without a grade.
ns_blacksmith::util_reinforcement::data_ptr next_level_data(const equipment_info& in_item);

}  // namespace ns_equipment::manage::manage::detail::reinforcement

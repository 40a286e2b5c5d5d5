#pragma once
// The warehouse's material tabs: equipment, card and boss ingredients, soul
// stones and the rest. Their lists read the stores once, when set up; the
// parts themselves hold nothing.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_data.h"
#include "goods/reward_slot.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"

namespace ns_warehouse::manage {

// A tab whose list fills itself.
class material_part : public part_abstract {
 public:
  void init() override {}
  bool refresh(const logic::enums::obj_list&) override { return true; }
};

namespace list {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  ns_reward::reward_data_ptr reward_data;
  int32_t reward_type() const { return reward_data ? reward_data->type() : -1; }
  int32_t reward_index() const { return reward_data ? reward_data->index() : -1; }
  int64_t reward_value() const { return reward_data ? reward_data->value() : 0; }
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_warehouse.manage.list.item";
  bool init() override;
  bool refresh() override;

 private:
  engine::ref<ns_reward::slot> slot_;
};

// The rows of one tab: (reward type, index) pairs in order.
using row_keys = std::vector<std::pair<int32_t, int32_t>>;

class material_list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/warehouse/material_item";
  using keys_fn = row_keys (*)();

  void set_keys(keys_fn in_keys) { keys_ = in_keys; }
  // The list's own set-up, then one row per key with the owned count.
  bool Init() override;

 private:
  keys_fn keys_ = nullptr;
};

row_keys equipment_ingredient_keys();
row_keys card_ingredient_keys();
row_keys boss_ingredient_keys();
row_keys etc_keys();

}  // namespace list

namespace soul_stone {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  int32_t index = -1;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_warehouse.manage.soul_stone.item";
  bool init() override;
  bool refresh() override;
  // Ignored while a list scrolls.
  void onClick();

 private:
  engine::ref<engine::image> img_symbol_;
  engine::ref<engine::text> txt_value_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/warehouse/soul_stone_item";
  bool Init() override;
};

}  // namespace soul_stone

// The five tabs over self-filling lists.
namespace equipment_ingredient {
class equipment_ingredient final : public material_part {};
}  // namespace equipment_ingredient
namespace card_ingredient {
class card_ingredient final : public material_part {};
}  // namespace card_ingredient
namespace boss_ingredient {
class boss_ingredient final : public material_part {};
}  // namespace boss_ingredient
namespace soul_stone {
class soul_stone final : public material_part {};
}  // namespace soul_stone
namespace etc {
class etc final : public material_part {};
}  // namespace etc

// Registers the material and soul stone row templates.
int register_material_item_templates();

}  // namespace ns_warehouse::manage

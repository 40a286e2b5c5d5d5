#pragma once
// The analysis result (EQUIPMENT_ANALYZE_RESULT): the items one
// multi-item analysis identified, in the order given; a tap on one opens
// its owned-item overview. Children: list (cells: pic).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/pic_items.h"
#include "ui/popup.h"

namespace ns_equipment {
class equipment_info;
}

namespace ns_equipment::analyze_result {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(std::shared_ptr<equipment_info> in_info) : equipment_info_(std::move(in_info)) {}
  const equipment_info* info() const { return equipment_info_.get(); }
  int32_t inventory_index() const;

 private:
  std::shared_ptr<equipment_info> equipment_info_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;
  void onClick();

 private:
  engine::ref<ns_pic::pic_equipment> pic_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment/analyze_result_item";
  // False when no row is made.
  bool make_items(const std::vector<std::shared_ptr<equipment_info>>& in_items);
};

class equipment_analyze_result : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.analyze_result.equipment_analyze_result";
  // Item 0 the identified items; false for none or when no row is made.
  bool set_info(const obj_list& in_obj_list) override;
  list* get_list() const { return list_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<list> list_;
};

void build_equipment_analyze_result(engine::game_object& in_root);

}  // namespace ns_equipment::analyze_result

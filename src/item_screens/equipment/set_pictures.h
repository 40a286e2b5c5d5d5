#pragma once
// The pictures of a set's pieces: one picture item per base, shown in SET
// grade; a tap opens the overview of that piece's set equipment.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace ns_equipment {

class equipment_set_data;

class pic_item : public engine::component {
 public:
  static constexpr std::string_view TEMPLATE = "prefab/ui/equipment/set_pic_item";
  // False for a negative base.
  bool set_info(int32_t in_base_index);
  void onClick();
  int32_t base_index() const { return base_index_; }

 private:
  int32_t base_index_ = -1;
};

class pic_list : public engine::component {
 public:
  std::string item_template{pic_item::TEMPLATE};

  // One item per base of each type of the set, in type order; false without
  // a template, a set or pieces.
  bool set_info(const equipment_set_data* in_set);
  bool add_item(const std::vector<int32_t>& in_base_indices);
  void dispose_items();
  const std::vector<engine::ref<pic_item>>& items() const { return items_; }

 private:
  std::vector<engine::ref<pic_item>> items_;
};

int register_set_pic_item_template();

}  // namespace ns_equipment

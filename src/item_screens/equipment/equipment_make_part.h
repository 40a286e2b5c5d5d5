#pragma once
// The MAKE tab part: on its first refresh it chooses the first recipe and,
// unless the server's making experience was read already, asks for it.
// Later refreshes keep what the inventory and detail show.
#include <string_view>

#include "ui/part_abstract.h"

namespace ns_equipment::manage::make {

class part_make : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_equipment.manage.make.part_make";
  void init() override {}
  // The scene handed in is not used. True.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  // The recipe at table index 0 chosen; false when there is none.
  bool select_default_item();

 private:
  bool did_init_ = false;
};

}  // namespace ns_equipment::manage::make

#pragma once
// The equipment manage popup (EQUIPMENT_MANAGE): three tabs over one content
// area, MANAGE (the owned equipment by kind with its detail panel), MAKE and
// PICK. It only picks the first tab and hands each tab part the battle scene
// whose equip state it shows; the parts do the rest.
#include <cstdint>
#include <string_view>

#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_equipment::manage {

class equipment_manage : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.manage.equipment_manage";
  enum type : int32_t { MANAGE = 0, PICK = 1, MAKE = 2 };

  // Item 0 the tab (MANAGE when missing or unknown); false for an empty list.
  bool set_info(const obj_list& in_obj_list) override;

  void onClickTab(type in_type);
  int set_part(type in_type);
  int refresh_current_part();
  type current_tab() const { return part_base_.current_type(); }

 protected:
  void init() override;

 private:
  int init_tab();
  int init_part();

  part_base<type> part_base_;
};

}  // namespace ns_equipment::manage

#pragma once
// WAREHOUSE_MANAGE (66), [tab, check empty]: seven tabs over what the player
// holds besides heroes, soldiers, equipment and cards.
#include <cstdint>
#include <string_view>

#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_warehouse::manage {

class warehouse_manage final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_warehouse.manage.warehouse_manage";
  enum type : int32_t {
    REWARD_BOX = 0,
    OBJ_MAKE = 1,
    EQUIPMENT_INGREDIENT = 2,
    CARD_INGREDIENT = 3,
    BOSS_INGREDIENT = 4,
    SOUL_STONE = 5,
    ETC = 6,
  };

  // False with fewer than two parameters.
  bool set_info(const obj_list& in_obj_list) override;
  void set_part(type in_type);
  void onClickTab(type in_type);
  void dispose() override;
  const part_base<type>& parts() const { return part_base_; }

 protected:
  // The tabs under "contents/tab", the parts under "contents".
  void init() override;

 private:
  part_base<type> part_base_;
};

}  // namespace ns_warehouse::manage

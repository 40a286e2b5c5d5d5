#pragma once
// The unit's view of its sub-weapons: the sub-weapon list component on the
// unit's object, made on first use. Destroying this view sends whatever the
// list still carries back to the pool.
#include <cstdint>

#include "combat/equipment_sub_list.h"
#include "engine/ref.h"
#include "units/unit_equipment_sub_list.h"

namespace ns_equipment_sub {

class unit_sub_weapons final : public ns_unit::unit_equipment_sub_list {
 public:
  explicit unit_sub_weapons(ns_unit::unit& io_unit);
  ~unit_sub_weapons() override;

  void reset() override;
  bool refresh(ns_unit::unit& io_unit, int32_t in_equipment_sub_index,
               const ns_ability::ability_stat_data& in_data) override;
  bool ready_skill(int32_t in_equipment_sub_index) override;
  bool is_exist() const override;

 private:
  engine::ref<equipment_sub_list> list_;
};

}  // namespace ns_equipment_sub

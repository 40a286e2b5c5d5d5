#pragma once
// Makes monster units: monster make data only; the object template
// "unit/monster/normal/{file}" decides the monster kind.
#include "units/unit_template_factory.h"

namespace ns_unit::monster {

class monster_factory final : public ns_unit::unit_template_factory {
 public:
  static constexpr const char* TAG = "ns_unit.monster.monster_factory";
  monster_factory() : unit_template_factory(TAG, unit_enum::MONSTER) {}
  unit* make(const unit_make_data& in_make_data) override;
};

}  // namespace ns_unit::monster

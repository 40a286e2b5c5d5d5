#pragma once
// Makes battlefield objects: object make data only. A ghost takes the ghost
// template of the unit its ghost data names; defence objects cannot be
// summoned (make data with stat ratios is refused for them).
#include "units/unit_template_factory.h"

namespace ns_unit::game_obj {

class game_obj_factory final : public ns_unit::unit_template_factory {
 public:
  static constexpr const char* TAG = "ns_unit.game_obj.game_obj_factory";
  game_obj_factory() : unit_template_factory(TAG, unit_enum::GAME_OBJ) {}
  unit* make(const unit_make_data& in_make_data) override;
  // A ghost's is the ghost template of the unit it shows, else the object's own.
  std::string template_path(const unit_make_data& in_make_data) const override;
};

}  // namespace ns_unit::game_obj

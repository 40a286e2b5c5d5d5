#pragma once
// One record of the battlefield object table "data/game_obj": the unit keys
// plus the object's default direction.
#include <cstdint>

#include "units/unit_json_data.h"

namespace ns_unit::game_obj {

struct json_data : ns_unit::unit_json_data {
  int32_t d_d = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    ns_unit::unit_json_data::visit_fields(in_self, in_visit);
    in_visit("d_d", in_self.d_d);
  }
};

}  // namespace ns_unit::game_obj

#pragma once
// One record of the soldier table "data/soldier": the unit keys plus type,
// sub type, previous job and the buying price.
#include <cstdint>

#include "units/unit_json_data.h"

namespace ns_unit::soldier {

struct json_data : ns_unit::unit_json_data {
  int32_t t = -1;
  int32_t s_t = -1;
  int32_t j_p_i = -1;
  int32_t b_g = -1;
  int32_t b_c = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    ns_unit::unit_json_data::visit_fields(in_self, in_visit);
    in_visit("t", in_self.t);
    in_visit("s_t", in_self.s_t);
    in_visit("j_p_i", in_self.j_p_i);
    in_visit("b_g", in_self.b_g);
    in_visit("b_c", in_self.b_c);
  }
};

}  // namespace ns_unit::soldier

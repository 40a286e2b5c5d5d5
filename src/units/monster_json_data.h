#pragma once
// One record of the monster table "data/monster": the unit keys plus the
// monster type, the boss ingredient and the passive skill.
#include <cstdint>

#include "units/unit_json_data.h"

namespace ns_unit::monster {

struct json_data : ns_unit::unit_json_data {
  int32_t t = -1;
  int32_t b_i = -1;
  int32_t psk_i = -1;
  float psk_r = -1.0f;
  float psk_p = -1.0f;
  float psk_d = -1.0f;
  int32_t psk_t_t = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    ns_unit::unit_json_data::visit_fields(in_self, in_visit);
    in_visit("t", in_self.t);
    in_visit("b_i", in_self.b_i);
    in_visit("psk_i", in_self.psk_i);
    in_visit("psk_r", in_self.psk_r);
    in_visit("psk_p", in_self.psk_p);
    in_visit("psk_d", in_self.psk_d);
    in_visit("psk_t_t", in_self.psk_t_t);
  }
};

}  // namespace ns_unit::monster

/*
 * Lists the keys of a buff record once, pairing each with its member for whatever visitor is
 * passed in; only the index is marked required.
 */
#pragma once
// One record of "data/buff".
#include <cstdint>
#include <string>

#include "frame/json_helper.h"

namespace ns_buff {

struct json_data {
  int32_t i = -1;
  int32_t t = -1;
  std::string f;
  int32_t d_a = -1;
  int32_t d_n = -1;
  int32_t s_p = -1;
  int32_t ac = -1;

  // Self may be const, so one list can serve reading and writing.
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("t", in_self.t);
    in_visit("f", in_self.f);
    in_visit("d_a", in_self.d_a);
    in_visit("d_n", in_self.d_n);
    in_visit("s_p", in_self.s_p);
    in_visit("ac", in_self.ac);
  }
};

}  // namespace ns_buff

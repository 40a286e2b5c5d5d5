/*
 * Holds one record and names its fields to a visitor; Self is deduced, so the same list serves
 * both const and mutable records.
 */
#pragma once
// One record of "data/ability".
#include <cstdint>
#include <string>

#include "frame/json_helper.h"

namespace ns_ability {

struct json_data {
  int32_t i = -1;
  std::string d;
  std::string d_b;
  int32_t t = -1;
  int32_t s_t = -1;
  int32_t b_i = -1;
  int32_t e_t = -1;
  int32_t i_i = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    // This field alone is marked required; the others start at -1 or an empty string until a
    // visitor writes them.
    in_visit("i", in_self.i, json_required);
    in_visit("d", in_self.d);
    in_visit("d_b", in_self.d_b);
    in_visit("t", in_self.t);
    in_visit("s_t", in_self.s_t);
    in_visit("b_i", in_self.b_i);
    in_visit("e_t", in_self.e_t);
    in_visit("i_i", in_self.i_i);
  }
};

}  // namespace ns_ability

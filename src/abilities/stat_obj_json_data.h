#pragma once
// Records of the stat-object tables: a row (the equipment record extends it)
// and a row of the stat-object ability table "data/equipment_ability".
#include <cstdint>

#include "frame/json_helper.h"

namespace ns_stat_obj {

struct json_data {
  int32_t i = -1;
  int32_t o_i = -1;  // position of the row's ability record; negative: no ability

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("o_i", in_self.o_i);
  }
};

struct json_ability_data {
  int32_t i = -1;
  int32_t a_i = -1;
  float r_mi = 0.0f, r_ma = 0.0f;
  float p_mi = 0.0f, p_ma = 0.0f;
  float c_mi = 0.0f, c_ma = 0.0f;
  float d_mi = 0.0f, d_ma = 0.0f;
  float ra = -1.0f;
  float ra2 = -1.0f;
  int32_t t_t = -1;
  int32_t l_t = -1;
  float l_v = 0.0f;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("a_i", in_self.a_i);
    in_visit("r_mi", in_self.r_mi);
    in_visit("r_ma", in_self.r_ma);
    in_visit("p_mi", in_self.p_mi);
    in_visit("p_ma", in_self.p_ma);
    in_visit("c_mi", in_self.c_mi);
    in_visit("c_ma", in_self.c_ma);
    in_visit("d_mi", in_self.d_mi);
    in_visit("d_ma", in_self.d_ma);
    in_visit("ra", in_self.ra);
    in_visit("ra2", in_self.ra2);
    in_visit("t_t", in_self.t_t);
    in_visit("l_t", in_self.l_t);
    in_visit("l_v", in_self.l_v);
  }
};

}  // namespace ns_stat_obj

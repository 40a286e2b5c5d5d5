#pragma once
// The records of the three skill tables: "data/skill" (one skill, its texts
// and where its use row sits), "data/skill_active" (how an active skill
// acts) and "data/skill_passive" (the ability a passive skill carries).
#include <cstdint>
#include <string>

#include "frame/json_helper.h"

namespace ns_skill {

struct json_data {
  int32_t i = -1;
  std::string n;
  int32_t n_s_t = -1;
  std::string d;
  std::string d_b;
  int32_t u_t = -1;
  int32_t u_t_i = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("n", in_self.n);
    in_visit("n_s_t", in_self.n_s_t);
    in_visit("d", in_self.d);
    in_visit("d_b", in_self.d_b);
    in_visit("u_t", in_self.u_t);
    in_visit("u_t_i", in_self.u_t_i);
  }
};

struct json_active_data {
  int32_t i = -1;
  std::string f;
  int32_t a_t = -1;
  int32_t o_t = -1;
  int32_t t_t = -1;
  int32_t s_t = -1;
  int32_t t_tm = -1;
  int32_t b_i = -1;
  int32_t p_i = -1;
  float kn_d = 0.0f;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("f", in_self.f);
    in_visit("a_t", in_self.a_t);
    in_visit("o_t", in_self.o_t);
    in_visit("t_t", in_self.t_t);
    in_visit("s_t", in_self.s_t);
    in_visit("t_tm", in_self.t_tm);
    in_visit("b_i", in_self.b_i);
    in_visit("p_i", in_self.p_i);
    in_visit("kn_d", in_self.kn_d);
  }
};

struct json_passive_data {
  int32_t i = -1;
  int32_t a_i = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("a_i", in_self.a_i);
  }
};

}  // namespace ns_skill

/*
 * Holds one row of a unit table as plain fields and names them, key by key, to a visitor. The
 * record does no parsing itself: whoever walks it passes a visitor, which receives the key, the
 * field and, for one key, a required mark. Key text and field name are the same throughout, so a
 * row can be traced to its field by name.
 */
#pragma once
// The keys every unit row shares (heroes, soldiers, monsters, battlefield
// objects); each kind's record adds its own. A key a row lacks keeps its default.
#include <cstdint>
#include <string>

#include "frame/json_helper.h"

namespace ns_unit {

struct unit_json_data {
  // The number fields start at -1, so a missing key can be told from a given 0; the strings start
  // empty, and kn_d and sh_t start at 0.
  int32_t i = -1;
  std::string n;
  int32_t n_s_t = -1;
  std::string f;
  float a_r = -1.0f;
  float sa_r = -1.0f;
  float de_r = -1.0f;
  float sd_r = -1.0f;
  float h_r = -1.0f;
  int32_t b_a = -1;
  int32_t l_a = -1;
  int32_t b_ma = -1;
  int32_t l_ma = -1;
  int32_t b_d = -1;
  int32_t l_d = -1;
  int32_t b_md = -1;
  int32_t l_md = -1;
  int32_t b_h = -1;
  int32_t l_h = -1;
  float m = -1.0f;
  float a_s = -1.0f;
  float c_p = -1.0f;
  float c_r = -1.0f;
  float d_r = -1.0f;
  float r_p = -1.0f;
  float r_c = -1.0f;
  float r_d = -1.0f;
  float r_s = -1.0f;
  float r_b = -1.0f;
  float r_bs = -1.0f;
  float r_sh = -1.0f;
  float r_k = -1.0f;
  float r_sl = -1.0f;
  int32_t sk_i = -1;
  float sk_r = -1.0f;
  float sk_p = -1.0f;
  float sk_d = -1.0f;
  float sk_c = -1.0f;
  float sk_ra = -1.0f;
  float sk_ra2 = -1.0f;
  int32_t sk_t_t = -1;
  int32_t r = -1;
  float ra_o = -1.0f;
  int32_t a_t = -1;
  int32_t bu_t = -1;
  int32_t p_t = -1;
  int32_t na_t = -1;
  // Unlike the fields above, a missing key here reads as 0, so it cannot be told from a row that
  // gives 0.
  float kn_d = 0.0f;
  float sh_t = 0.0f;

  // Self is deduced, so one list serves a const record as well as one being filled. A new field
  // needs its line here too, since a field left out would stay at its default whatever the row
  // holds.
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    // The one key passed with json_required; the other keys are optional.
    in_visit("i", in_self.i, json_required);
    in_visit("n", in_self.n);
    in_visit("n_s_t", in_self.n_s_t);
    in_visit("f", in_self.f);
    in_visit("a_r", in_self.a_r);
    in_visit("sa_r", in_self.sa_r);
    in_visit("de_r", in_self.de_r);
    in_visit("sd_r", in_self.sd_r);
    in_visit("h_r", in_self.h_r);
    in_visit("b_a", in_self.b_a);
    in_visit("l_a", in_self.l_a);
    in_visit("b_ma", in_self.b_ma);
    in_visit("l_ma", in_self.l_ma);
    in_visit("b_d", in_self.b_d);
    in_visit("l_d", in_self.l_d);
    in_visit("b_md", in_self.b_md);
    in_visit("l_md", in_self.l_md);
    in_visit("b_h", in_self.b_h);
    in_visit("l_h", in_self.l_h);
    in_visit("m", in_self.m);
    in_visit("a_s", in_self.a_s);
    in_visit("c_p", in_self.c_p);
    in_visit("c_r", in_self.c_r);
    in_visit("d_r", in_self.d_r);
    in_visit("r_p", in_self.r_p);
    in_visit("r_c", in_self.r_c);
    in_visit("r_d", in_self.r_d);
    in_visit("r_s", in_self.r_s);
    in_visit("r_b", in_self.r_b);
    in_visit("r_bs", in_self.r_bs);
    in_visit("r_sh", in_self.r_sh);
    in_visit("r_k", in_self.r_k);
    in_visit("r_sl", in_self.r_sl);
    in_visit("sk_i", in_self.sk_i);
    in_visit("sk_r", in_self.sk_r);
    in_visit("sk_p", in_self.sk_p);
    in_visit("sk_d", in_self.sk_d);
    in_visit("sk_c", in_self.sk_c);
    in_visit("sk_ra", in_self.sk_ra);
    in_visit("sk_ra2", in_self.sk_ra2);
    in_visit("sk_t_t", in_self.sk_t_t);
    in_visit("r", in_self.r);
    in_visit("ra_o", in_self.ra_o);
    in_visit("a_t", in_self.a_t);
    in_visit("bu_t", in_self.bu_t);
    in_visit("p_t", in_self.p_t);
    in_visit("na_t", in_self.na_t);
    in_visit("kn_d", in_self.kn_d);
    in_visit("sh_t", in_self.sh_t);
  }
};

}  // namespace ns_unit

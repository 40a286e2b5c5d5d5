/*
 * Plain records that carry one table row each from JSON to the row classes. Each visit_fields
 * pairs a key with its member, and because Self can be const or not, one list can serve both
 * reading and writing. The -1 defaults lie outside the values the table code accepts for several
 * fields, so an unfilled field can be recognised later. A new member has to be added to its
 * visit_fields as well, or the visitor never sees it.
 */
#pragma once
// The records of the four card tables ("data/card", "data/card_normal",
// "data/card_normal_ability", "data/card_monster").
#include <cstdint>
#include <string>

#include "frame/json_helper.h"

namespace ns_card {

struct json_data {
  int32_t i = -1;
  std::string n;
  int32_t t = -1;
  int32_t s_i = -1;
  int32_t p_e = -1;
  int32_t f_i = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("n", in_self.n);
    in_visit("t", in_self.t);
    in_visit("s_i", in_self.s_i);
    in_visit("p_e", in_self.p_e);
    in_visit("f_i", in_self.f_i);
  }
};

// Carries only the row's key; the abilities come from json_ability_data records that name this key
// in c_i.
struct json_normal_data {
  int32_t i = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
  }
};

// One ability for one normal card. Several records may share a c_i, since each is attached to that
// card's row separately rather than stored under its own key.
struct json_ability_data {
  int32_t c_i = -1;
  int32_t a_i = -1;
  // make_entry drops a record whose r_ or p_ bounds are still negative, while the c_ and d_ bounds
  // are passed on unchecked.
  float r_mi = -1, r_ma = -1, p_mi = -1, p_ma = -1, c_mi = -1, c_ma = -1, d_mi = -1, d_ma = -1;
  float ra = -1, ra2 = -1;
  int32_t t_t = -1, s_si = -1, l_t = -1;
  // Starts at 0 rather than -1, which make_entry also rejects because it demands a value above
  // zero.
  float l_v = 0;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("c_i", in_self.c_i, json_required);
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
    in_visit("s_si", in_self.s_si);
    in_visit("l_t", in_self.l_t);
    in_visit("l_v", in_self.l_v);
  }
};

// Handed over whole to the card_monster_data constructor, with no field checked on the way.
struct json_monster_data {
  int32_t i = -1, m_i = -1, m_c = -1, r_t = -1, s_si = -1;
  float a_r_mi = -1, a_r_ma = -1, l_a = -1;
  float sa_r_mi = -1, sa_r_ma = -1, l_sa = -1;
  float de_r_mi = -1, de_r_ma = -1, l_de = -1;
  float sd_r_mi = -1, sd_r_ma = -1, l_sd = -1;
  float h_r_mi = -1, h_r_ma = -1, l_h = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("m_i", in_self.m_i);
    in_visit("m_c", in_self.m_c);
    in_visit("r_t", in_self.r_t);
    in_visit("s_si", in_self.s_si);
    in_visit("a_r_mi", in_self.a_r_mi);
    in_visit("a_r_ma", in_self.a_r_ma);
    in_visit("l_a", in_self.l_a);
    in_visit("sa_r_mi", in_self.sa_r_mi);
    in_visit("sa_r_ma", in_self.sa_r_ma);
    in_visit("l_sa", in_self.l_sa);
    in_visit("de_r_mi", in_self.de_r_mi);
    in_visit("de_r_ma", in_self.de_r_ma);
    in_visit("l_de", in_self.l_de);
    in_visit("sd_r_mi", in_self.sd_r_mi);
    in_visit("sd_r_ma", in_self.sd_r_ma);
    in_visit("l_sd", in_self.l_sd);
    in_visit("h_r_mi", in_self.h_r_mi);
    in_visit("h_r_ma", in_self.h_r_ma);
    in_visit("l_h", in_self.l_h);
  }
};

}  // namespace ns_card

/*
 * Describes each table record as a plain struct with a static visit_fields that pairs JSON keys
 * with members. The visitor decides what happens to a pair, and the record type is deduced, so one
 * listing can serve both const and writable records. The index key is marked json_required, while
 * the other keys listed here are optional. Numbered groups of keys are either built from a prefix
 * in a loop or written out one by one. A member that is not listed in visit_fields is not seen by
 * the visitor.
 */
#pragma once
// The records of the equipment tables: stat ranges per equipment type, base
// rows, catalogue rows, sets, making recipes and hidden items. A missing
// member keeps the default written here.
#include <array>
#include <cstdint>
#include <string>

#include "abilities/stat_obj_json_data.h"
#include "frame/json_helper.h"

namespace ns_equipment {

// One additional-stat candidate: "asN_i", "asN_mi", "asN_ma".
struct json_add_stat {
  // A candidate whose keys are absent stays at -1, which tells it apart from one that names index
  // 0.
  int32_t i = -1;
  float mi = 0.0f;
  float ma = 0.0f;
};

// The stat range record with N additional candidates (4 for weapons and
// shields, 9 for rings and necklaces).
template <size_t N>
struct json_stat_data_n {
  static constexpr size_t ADD_COUNT = N;
  int32_t i = -1;
  int32_t s_i = -1;
  float s_mi = 0.0f;
  float s_ma = 0.0f;
  int32_t as_mn = 0;
  int32_t as_mx = 0;
  // N fixes how many candidates are visited: with N = 4 a key such as "as5_i" is not looked at.
  std::array<json_add_stat, N> as{};

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("s_i", in_self.s_i);
    in_visit("s_mi", in_self.s_mi);
    in_visit("s_ma", in_self.s_ma);
    in_visit("as_mn", in_self.as_mn);
    in_visit("as_mx", in_self.as_mx);
    for (size_t k = 0; k < N; ++k) {
      // Keys count from 1 and the array from 0: k = 0 gives "as1_i", and with N = 9 the last, k =
      // 8, gives "as9_i".
      const std::string prefix = "as" + std::to_string(k + 1) + "_";
      in_visit(prefix + "i", in_self.as[k].i);
      in_visit(prefix + "mi", in_self.as[k].mi);
      in_visit(prefix + "ma", in_self.as[k].ma);
    }
  }
};

using json_stat_weapon_data = json_stat_data_n<4>;
using json_stat_shield_data = json_stat_data_n<4>;
using json_stat_ring_data = json_stat_data_n<9>;
using json_stat_necklace_data = json_stat_data_n<9>;

struct json_base_data {
  int32_t i = -1;
  std::string n;
  int32_t n_s_t = -1;
  int32_t t = -1;
  int32_t s_t = -1;
  int32_t f_i = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("n", in_self.n);
    in_visit("n_s_t", in_self.n_s_t);
    in_visit("t", in_self.t);
    in_visit("s_t", in_self.s_t);
    in_visit("f_i", in_self.f_i);
  }
};

// Extends the shared stat object record, so the index and other common fields are inherited and
// not declared again.
struct json_data : ns_stat_obj::json_data {
  int32_t ba_i = -1;
  int32_t g = -1;
  // This field and i_u default to 0, unlike the -1 of their neighbours, so a row that omits them
  // reads as 0.
  int32_t p_e = 0;
  int32_t i_u = 0;
  int32_t da_t = -1;
  int32_t s_i = -1;
  int32_t r_bi = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    // This visit_fields hides the inherited one, so the base's keys are visited because of this
    // explicit call. Without it the inherited members would keep their defaults.
    ns_stat_obj::json_data::visit_fields(in_self, in_visit);
    in_visit("ba_i", in_self.ba_i);
    in_visit("g", in_self.g);
    in_visit("p_e", in_self.p_e);
    in_visit("i_u", in_self.i_u);
    in_visit("da_t", in_self.da_t);
    in_visit("s_i", in_self.s_i);
    in_visit("r_bi", in_self.r_bi);
  }
};

// One piece-count bonus of a set: "sN_i" ... "sN_t_t".
struct json_set_bonus {
  int32_t i = -1;
  // The float members also default to -1, so an omitted value differs from a written 0.
  float r = -1.0f;
  float p = -1.0f;
  float t = -1.0f;
  float d = -1.0f;
  float ra = -1.0f;
  float ra2 = -1.0f;
  int32_t t_t = -1;
};

struct json_set_data {
  // Offset between array position and piece count: the bonus for n pieces is s[n - 2].
  static constexpr int FIRST_PIECE_COUNT = 2;
  int32_t i = -1;
  std::string n;
  int32_t i_w1 = -1, i_w2 = -1, i_w3 = -1;
  int32_t i_s1 = -1, i_r1 = -1, i_n1 = -1;
  std::array<json_set_bonus, 3> s{};  // 2, 3 and 4 pieces

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("n", in_self.n);
    in_visit("i_w1", in_self.i_w1);
    in_visit("i_w2", in_self.i_w2);
    in_visit("i_w3", in_self.i_w3);
    in_visit("i_s1", in_self.i_s1);
    in_visit("i_r1", in_self.i_r1);
    in_visit("i_n1", in_self.i_n1);
    for (size_t k = 0; k < in_self.s.size(); ++k) {
      // k = 0 gives "s2_i" and k = 2 gives "s4_i". Enlarging the array extends the keys to "s5_"
      // by itself.
      const std::string prefix = "s" + std::to_string(k + FIRST_PIECE_COUNT) + "_";
      in_visit(prefix + "i", in_self.s[k].i);
      in_visit(prefix + "r", in_self.s[k].r);
      in_visit(prefix + "p", in_self.s[k].p);
      in_visit(prefix + "t", in_self.s[k].t);
      in_visit(prefix + "d", in_self.s[k].d);
      in_visit(prefix + "ra", in_self.s[k].ra);
      in_visit(prefix + "ra2", in_self.s[k].ra2);
      in_visit(prefix + "t_t", in_self.s[k].t_t);
    }
  }
};

// The numbered members are written out singly here, so a further one needs both a member and a
// line in visit_fields.
struct json_deck_data {
  int32_t i = -1, e_i = -1;
  int32_t c_t = -1, c_v = -1;
  int32_t m_c_t = -1, m_c_v = -1;
  int32_t m_l = -1;
  int32_t b_m1_i = -1, b_m1_c = -1, b_m2_i = -1, b_m2_c = -1;
  int32_t i1_i = -1, i1_c = -1, i2_i = -1, i2_c = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("e_i", in_self.e_i);
    in_visit("c_t", in_self.c_t);
    in_visit("c_v", in_self.c_v);
    in_visit("m_c_t", in_self.m_c_t);
    in_visit("m_c_v", in_self.m_c_v);
    in_visit("m_l", in_self.m_l);
    in_visit("b_m1_i", in_self.b_m1_i);
    in_visit("b_m1_c", in_self.b_m1_c);
    in_visit("b_m2_i", in_self.b_m2_i);
    in_visit("b_m2_c", in_self.b_m2_c);
    in_visit("i1_i", in_self.i1_i);
    in_visit("i1_c", in_self.i1_c);
    in_visit("i2_i", in_self.i2_i);
    in_visit("i2_c", in_self.i2_c);
  }
};

struct json_hidden_data {
  int32_t i = -1;
  int32_t b_i = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    // A hidden row cannot omit its index; b_i stays -1 when it is absent.
    in_visit("i", in_self.i, json_required);
    in_visit("b_i", in_self.b_i);
  }
};

}  // namespace ns_equipment

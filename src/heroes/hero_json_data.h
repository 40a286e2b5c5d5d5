#pragma once
// One record of the hero table "data/hero": the unit keys plus the job key,
// pickability, type, home region and four growth ability slots.
#include <array>
#include <cstdint>
#include <string>

#include "units/unit_json_data.h"

namespace ns_unit::hero {

struct json_data : ns_unit::unit_json_data {
  struct ability_slot {
    int32_t i = -1;
    float r = -1.0f;
    float p = -1.0f;
    float d = -1.0f;
    float c = -1.0f;
    float ra = -1.0f;
    float ra2 = -1.0f;
    int32_t t_t = -1;
  };
  static constexpr int ABILITY_SLOT_COUNT = 4;

  std::string j;
  int32_t p_e = -1;
  int32_t t = -1;
  int32_t ht = -1;
  std::array<ability_slot, ABILITY_SLOT_COUNT> ab{};

  // The slot keys in the order of ability_slot's members: "ab1_i" .. "ab4_t_t".
  static constexpr const char* SLOT_KEYS[ABILITY_SLOT_COUNT][8] = {
      {"ab1_i", "ab1_r", "ab1_p", "ab1_d", "ab1_c", "ab1_ra", "ab1_ra2", "ab1_t_t"},
      {"ab2_i", "ab2_r", "ab2_p", "ab2_d", "ab2_c", "ab2_ra", "ab2_ra2", "ab2_t_t"},
      {"ab3_i", "ab3_r", "ab3_p", "ab3_d", "ab3_c", "ab3_ra", "ab3_ra2", "ab3_t_t"},
      {"ab4_i", "ab4_r", "ab4_p", "ab4_d", "ab4_c", "ab4_ra", "ab4_ra2", "ab4_t_t"},
  };

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    ns_unit::unit_json_data::visit_fields(in_self, in_visit);
    in_visit("j", in_self.j);
    in_visit("p_e", in_self.p_e);
    in_visit("t", in_self.t);
    in_visit("ht", in_self.ht);
    for (int slot = 0; slot < ABILITY_SLOT_COUNT; ++slot) {
      auto& a = in_self.ab[static_cast<size_t>(slot)];
      const char* const* k = SLOT_KEYS[slot];
      in_visit(k[0], a.i);
      in_visit(k[1], a.r);
      in_visit(k[2], a.p);
      in_visit(k[3], a.d);
      in_visit(k[4], a.c);
      in_visit(k[5], a.ra);
      in_visit(k[6], a.ra2);
      in_visit(k[7], a.t_t);
    }
  }
};

}  // namespace ns_unit::hero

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

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    ns_unit::unit_json_data::visit_fields(in_self, in_visit);
    in_visit("j", in_self.j);
    in_visit("p_e", in_self.p_e);
    in_visit("t", in_self.t);
    in_visit("ht", in_self.ht);
    static const std::array<std::array<std::string, 8>, ABILITY_SLOT_COUNT> keys = slot_keys();
    for (int slot = 0; slot < ABILITY_SLOT_COUNT; ++slot) {
      auto& a = in_self.ab[static_cast<size_t>(slot)];
      const auto& k = keys[static_cast<size_t>(slot)];
      in_visit(k[0].c_str(), a.i);
      in_visit(k[1].c_str(), a.r);
      in_visit(k[2].c_str(), a.p);
      in_visit(k[3].c_str(), a.d);
      in_visit(k[4].c_str(), a.c);
      in_visit(k[5].c_str(), a.ra);
      in_visit(k[6].c_str(), a.ra2);
      in_visit(k[7].c_str(), a.t_t);
    }
  }

 private:
  // "ab1_i", "ab1_r", ... "ab4_t_t".
  static std::array<std::array<std::string, 8>, ABILITY_SLOT_COUNT> slot_keys() {
    static constexpr const char* SUFFIX[] = {"_i", "_r", "_p", "_d", "_c", "_ra", "_ra2", "_t_t"};
    std::array<std::array<std::string, 8>, ABILITY_SLOT_COUNT> out{};
    for (int slot = 0; slot < ABILITY_SLOT_COUNT; ++slot)
      for (int k = 0; k < 8; ++k)
        out[static_cast<size_t>(slot)][static_cast<size_t>(k)] = "ab" + std::to_string(slot + 1) + SUFFIX[k];
    return out;
  }
};

}  // namespace ns_unit::hero

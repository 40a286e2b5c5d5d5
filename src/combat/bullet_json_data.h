/*
 * Describes the JSON fields of projectile rows and of unit bullet lists, each through a
 * visit_fields that pairs key names with members.
 */
#pragma once
// Records of "data/bullet" and "data/bullet_unit".
#include <cstdint>

#include "frame/json_helper.h"

namespace ns_bullet {

struct json_data {
  // Only this key is marked required; the other members have defaults, such as a speed offset of
  // 0, which leaves the default speed unchanged.
  int32_t i = -1;
  float s_o = 0.0f;
  int32_t m_t = -1;
  int32_t s = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("s_o", in_self.s_o);
    in_visit("m_t", in_self.m_t);
    in_visit("s", in_self.s);
  }
};

struct json_bullet_unit_data {
  int32_t i = -1;
  int32_t bu1_i = -1;
  int32_t bu2_i = -1;
  int32_t bu3_i = -1;
  int32_t bu4_i = -1;
  int32_t bu5_i = -1;

  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    // These five names and their order must match kBulletKeys in bullet_data.cpp, which names the
    // key when an index is checked.
    in_visit("bu1_i", in_self.bu1_i);
    in_visit("bu2_i", in_self.bu2_i);
    in_visit("bu3_i", in_self.bu3_i);
    in_visit("bu4_i", in_self.bu4_i);
    in_visit("bu5_i", in_self.bu5_i);
  }
};

}  // namespace ns_bullet

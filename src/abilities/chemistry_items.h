/*
 * Plain value records that carry a hero's slot result and the line type of a slot pair. They have
 * no setters, so code that holds one const can only read it, and they check nothing on
 * construction.
 */
#pragma once
// One hero's chemistry result and one line between two grid slots.
#include <cstdint>

#include "abilities/chemistry_enum.h"

namespace ns_chemistry {

class chemistry_slot_data {
 public:
  chemistry_slot_data(int32_t in_slot_type, int32_t in_hero_index, chemistry_enum::slot_buff_type in_buff_type)
      : slot_type_(in_slot_type), hero_index_(in_hero_index), buff_type_(in_buff_type) {}

  int32_t slot_type() const { return slot_type_; }
  int32_t hero_index() const { return hero_index_; }
  chemistry_enum::slot_buff_type buff_type() const { return buff_type_; }

 private:
  int32_t slot_type_;
  int32_t hero_index_;
  chemistry_enum::slot_buff_type buff_type_;
};

class chemistry_line_data {
 public:
  chemistry_line_data(int32_t in_slot_type1, int32_t in_slot_type2, chemistry_enum::line_type in_line_type)
      : slot_type1_(in_slot_type1), slot_type2_(in_slot_type2), line_type_(in_line_type) {}

  int32_t slot_type1() const { return slot_type1_; }
  int32_t slot_type2() const { return slot_type2_; }
  chemistry_enum::line_type line_type() const { return line_type_; }

  // Whether the line joins a and b, in either order; false when either is -1.
  bool is_valid_line(int32_t in_slot_a, int32_t in_slot_b) const {
    // Without this test, a line stored with an end of -1 would match a query for an empty slot.
    if (in_slot_a == party_slot::NONE || in_slot_b == party_slot::NONE) return false;
    // A line stored as (4, 5) also answers for (5, 4), while slot_type1() and slot_type2() keep
    // the order given at construction.
    return (slot_type1_ == in_slot_a && slot_type2_ == in_slot_b) ||
           (slot_type1_ == in_slot_b && slot_type2_ == in_slot_a);
  }

 private:
  int32_t slot_type1_;
  int32_t slot_type2_;
  chemistry_enum::line_type line_type_;
};

}  // namespace ns_chemistry

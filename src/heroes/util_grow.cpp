/*
 * Holds the table that links a hero's star and awakening steps to what they open, and answers
 * lookups in both directions. The constructor calls init(), which creates the list before
 * add_item() fills it, as add_item() refuses rows without one. The get_item() overloads scan the
 * rows by step or by result, and is_soldier_slot_unlock() goes from a slot to its row and compares
 * the hero's count with the row's level.
 */
#include "heroes/util_grow.h"

#include "heroes/hero_info.h"

namespace ns_unit::hero {

namespace {

int32_t count_of(const hero_info& in_info, hero_enum::grow_type in_type) {
  switch (in_type) {
    case hero_enum::grow_type::STAR_ADD: return in_info.star();
    case hero_enum::grow_type::AWAKENING: return in_info.awakening();
    case hero_enum::grow_type::TRANSCEDENCE: return in_info.transcedence();
    default: return -1;
  }
}

}  // namespace

void util_grow::init() {
  items_ = std::make_unique<list_type>();
  // The last argument is the slot or ability index the row opens: two stars open slot 1, four
  // stars slot 2.
  add_item(grow_type::STAR_ADD, 2, grow_result::SOLDIER_SLOT_OPEN, 1);
  add_item(grow_type::STAR_ADD, 3, grow_result::ABILITY, 0);
  add_item(grow_type::STAR_ADD, 4, grow_result::SOLDIER_SLOT_OPEN, 2);
  add_item(grow_type::STAR_ADD, 5, grow_result::ABILITY, 1);
  add_item(grow_type::AWAKENING, 1, grow_result::ABILITY, 2);
  add_item(grow_type::AWAKENING, 2, grow_result::ABILITY, 3);
}

bool util_grow::add_item(grow_type in_type, int32_t in_lv, grow_result in_result, int32_t in_sub_index) {
  if (in_result == grow_result::NONE || in_lv < 1 || in_type == grow_type::NONE || !items_) return false;
  items_->emplace_back(in_type, in_lv, in_result, in_sub_index);
  return true;
}

// The result points into the list and must not be kept across add_item() or init(), which can move
// or replace the rows.
const hero_grow_data* util_grow::get_item(grow_type in_type, int32_t in_lv) const {
  if (in_lv <= 0 || in_type == grow_type::NONE || !items_) return nullptr;
  for (const hero_grow_data& row : *items_)
    if (row.type() == in_type && row.lv() == in_lv) return &row;
  return nullptr;
}

const hero_grow_data* util_grow::get_item(grow_result in_result, int32_t in_sub_index) const {
  if (in_result == grow_result::NONE || !items_) return nullptr;
  for (const hero_grow_data& row : *items_)
    if (row.result() == in_result && row.sub_index() == in_sub_index) return &row;
  return nullptr;
}

util_grow::grow_result util_grow::get_grow_result(grow_type in_type, int32_t in_lv) const {
  const hero_grow_data* row = get_item(in_type, in_lv);
  return row ? row->result() : grow_result::NONE;
}

bool util_grow::is_soldier_slot_unlock(const hero_info* in_info, int32_t in_slot) const {
  if (in_info == nullptr) return false;
  if (in_slot == 0) return true;
  const hero_grow_data* row = get_item(grow_result::SOLDIER_SLOT_OPEN, in_slot);
  if (row == nullptr) return false;
  const int32_t count = count_of(*in_info, row->type());
  // At or above, so a slot stays open as the hero grows: slot 1 needs two stars, and a five-star
  // hero still has it.
  return count >= 0 && count >= row->lv();
}

}  // namespace ns_unit::hero

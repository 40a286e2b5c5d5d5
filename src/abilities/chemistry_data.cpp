/*
 * Stores the computed slot results and lines of one party set and answers lookups on them. Slots
 * are kept by slot index and lines in a plain list that is searched from the front. The add calls
 * refuse a slot or a pair that is already there, so the first result stays.
 */
#include "abilities/chemistry_data.h"

namespace ns_chemistry {

using ce = chemistry_enum;

ce::team_buff_type chemistry_data::team_buff_type_of(int32_t in_team_score) {
  // Tested from the highest start down, so a score gets the best type it reaches.
  if (in_team_score >= ce::TEAM_BUFF_TYPE_5_START) return ce::team_buff_type::TYPE_5;
  if (in_team_score >= ce::TEAM_BUFF_TYPE_4_START) return ce::team_buff_type::TYPE_4;
  if (in_team_score >= ce::TEAM_BUFF_TYPE_3_START) return ce::team_buff_type::TYPE_3;
  if (in_team_score >= ce::TEAM_BUFF_TYPE_2_START) return ce::team_buff_type::TYPE_2;
  return ce::team_buff_type::TYPE_1;
}

const chemistry_slot_data* chemistry_data::get_slot_item(int32_t in_slot) const {
  if (in_slot == party_slot::NONE) return nullptr;
  return slot_items_.get_item(in_slot).get();
}

const chemistry_slot_data* chemistry_data::get_slot_item_using_hero(int32_t in_hero_index) const {
  for (int32_t slot : slot_items_.index_list()) {
    const chemistry_slot_data* item = get_slot_item(slot);
    if (item && item->hero_index() == in_hero_index) return item;
  }
  return nullptr;
}

const chemistry_line_data* chemistry_data::get_line_item(int32_t in_slot_a, int32_t in_slot_b) const {
  // The result points into the vector, so adding a line may make it invalid.
  for (const chemistry_line_data& line : line_items_)
    if (line.is_valid_line(in_slot_a, in_slot_b)) return &line;
  return nullptr;
}

ce::slot_buff_type chemistry_data::get_slot_buff_type(int32_t in_hero_index) const {
  if (in_hero_index < 0) return ce::slot_buff_type::NONE;
  const chemistry_slot_data* item = get_slot_item_using_hero(in_hero_index);
  return item ? item->buff_type() : ce::slot_buff_type::NONE;
}

bool chemistry_data::add_slot_item(int32_t in_slot, int32_t in_hero_index, ce::slot_buff_type in_buff_type) {
  if (in_buff_type == ce::slot_buff_type::NONE || in_hero_index < 0 || in_slot < 0) return false;
  // Only the slot must be new; for a hero in two slots, the lookup by hero finds the one added
  // first.
  if (slot_items_.has_item(in_slot)) return false;
  return slot_items_.add(in_slot, std::make_shared<chemistry_slot_data>(in_slot, in_hero_index, in_buff_type)) == 1;
}

bool chemistry_data::add_line_item(int32_t in_slot_a, int32_t in_slot_b, ce::line_type in_line_type) {
  if (in_line_type == ce::line_type::NONE || in_slot_a < 0 || in_slot_b < 0) return false;
  // The lookup takes either order, so once 2 and 5 are joined, 5 and 2 are refused.
  if (get_line_item(in_slot_a, in_slot_b)) return false;
  line_items_.emplace_back(in_slot_a, in_slot_b, in_line_type);
  return true;
}

}  // namespace ns_chemistry

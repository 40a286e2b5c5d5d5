/*
 * Holds two plain row types, each filled from a parsed record by its `load`, which answers 0 for a
 * null record and leaves the fields untouched, else 1. Indices stay -1 until a load succeeds.
 */
#pragma once
// A making recipe of "data/equipment_deck" and a hidden (unidentified) item
// of "data/equipment_hidden".
#include <cstdint>
#include <string_view>
#include <vector>

#include "items/equipment_json_data.h"

namespace ns_equipment {

// In a recipe's lists `type` holds the ingredient index from the record, and `count` is above 0
// because pairs without a count are not added.
struct type_count_data {
  int32_t type = -1;
  int32_t count = 0;
};

class equipment_deck_data {
 public:
  int load(const json_deck_data* in_data);

  int32_t index() const { return index_; }
  int32_t equipment_index() const { return equipment_index_; }
  int32_t cost_type() const { return cost_type_; }
  int32_t cost() const { return cost_; }
  int32_t make_cost_type() const { return make_cost_type_; }
  int32_t make_cost() const { return make_cost_; }
  int32_t make_enable_lv() const { return make_enable_lv_; }
  // Both lists are handed out by reference, so a later `load` changes what the caller sees.
  const std::vector<type_count_data>& boss_ingredient_items() const { return boss_ingredient_items_; }
  const std::vector<type_count_data>& equipment_ingredient_items() const { return equipment_ingredient_items_; }

 private:
  int32_t index_ = -1;
  int32_t equipment_index_ = -1;
  int32_t cost_type_ = -1;
  int32_t cost_ = -1;
  int32_t make_cost_type_ = -1;
  int32_t make_cost_ = -1;
  int32_t make_enable_lv_ = -1;
  // At most two entries per list, in column order. If the first pair is unusable the second moves
  // to position 0, so a position does not tell which column it came from.
  std::vector<type_count_data> boss_ingredient_items_;
  std::vector<type_count_data> equipment_ingredient_items_;
};

class equipment_hidden_data {
 public:
  static constexpr std::string_view TAG = "equipment.equipment_hidden_data";

  int load(const json_hidden_data* in_data) {
    if (in_data == nullptr) return 0;
    index_ = in_data->i;
    base_index_ = in_data->b_i;
    return 1;
  }
  int32_t index() const { return index_; }
  int32_t base_index() const { return base_index_; }

 private:
  int32_t index_ = -1;
  int32_t base_index_ = -1;
};

}  // namespace ns_equipment

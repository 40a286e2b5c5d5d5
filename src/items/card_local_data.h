#pragma once
// The four card tables. The ability table attaches its records to the normal
// rows and keeps no model of its own; the card table copies finished sub-rows,
// so the load order is normal rows, abilities, monster rows, cards.
#include <memory>
#include <vector>

#include "frame/local_data_abstract.h"
#include "items/card_data.h"
#include "items/card_json_data.h"

namespace ns_card {

class local_normal_data : public local_json_data::local_data_abstract<card_normal_data, json_normal_data> {
 public:
  static local_normal_data& instance();
  model_ptr make_data(const json_normal_data* in_data) override;

 private:
  local_normal_data() : local_data_abstract("card normal_data", "data/card_normal") {}
};

// Placeholder model: the ability records make none.
struct card_ability_record {};

class local_normal_data_ability
    : public local_json_data::local_data_abstract<card_ability_record, json_ability_data> {
 public:
  static local_normal_data_ability& instance();
  // Attaches the record to its normal row when every check passes; no model.
  model_ptr make_data(const json_ability_data* in_data) override;

 private:
  local_normal_data_ability() : local_data_abstract("card normal_ability_data", "data/card_normal_ability") {}
};

class local_monster_data : public local_json_data::local_data_abstract<card_monster_data, json_monster_data> {
 public:
  static local_monster_data& instance();
  model_ptr make_data(const json_monster_data* in_data) override;

 private:
  local_monster_data() : local_data_abstract("card monster_data", "data/card_monster") {}
};

class local_data : public local_json_data::local_data_abstract<card_data, json_data> {
 public:
  static local_data& instance();
  model_ptr make_data(const json_data* in_data) override;

  // Pickable rows in file order, without `in_except_index` unless NONE; null for an empty table.
  std::optional<std::vector<model_ptr>> get_pick_enable_card_data_list(card_enum::index in_except_index) const;
  bool check_exception();

 private:
  local_data() : local_data_abstract("card data", "data/card") {}
};

}  // namespace ns_card

#pragma once
// The ten equipment tables, each a single instance keyed by array position.
// The ability and stat tables serve only the loading of the catalogue rows
// and are released after start-up; the rows keep their own copies.
#include <cstdint>
#include <map>
#include <utility>
#include <memory>
#include <optional>
#include <vector>

#include "abilities/stat_obj_ability_data.h"
#include "frame/local_data_abstract.h"
#include "items/equipment_base_data.h"
#include "items/equipment_data.h"
#include "items/equipment_deck_data.h"
#include "items/equipment_json_data.h"
#include "items/equipment_set_data.h"
#include "items/equipment_stat_data.h"

namespace ns_equipment {

// A table whose model is built by `Model::load(record)`.
template <class Model, class Record>
class loaded_table : public local_json_data::local_data_abstract<Model, Record> {
 public:
  using base = local_json_data::local_data_abstract<Model, Record>;
  using typename base::model_ptr;
  loaded_table(const char* in_tag, const char* in_path) : base(in_tag, in_path) {}
  model_ptr make_data(const Record* in_data) override {
    auto model = std::make_shared<Model>();
    return model->load(in_data) ? model : nullptr;
  }
};

class local_ability_data final : public loaded_table<ns_stat_obj::stat_obj_ability_data, ns_stat_obj::json_ability_data> {
 public:
  static local_ability_data& instance();
 private:
  local_ability_data() : loaded_table("equipment ability data", "data/equipment_ability") {}
};

template <class Record>
class local_stat_table : public loaded_table<equipment_stat_data, Record> {
 public:
  using loaded_table<equipment_stat_data, Record>::loaded_table;
};

class local_stat_weapon_data final : public local_stat_table<json_stat_weapon_data> {
 public:
  static local_stat_weapon_data& instance();
 private:
  local_stat_weapon_data() : local_stat_table("equipment stat weapon data", "data/equipment_stat_weapon") {}
};
class local_stat_shield_data final : public local_stat_table<json_stat_shield_data> {
 public:
  static local_stat_shield_data& instance();
 private:
  local_stat_shield_data() : local_stat_table("equipment stat shield data", "data/equipment_stat_shield") {}
};
class local_stat_ring_data final : public local_stat_table<json_stat_ring_data> {
 public:
  static local_stat_ring_data& instance();
 private:
  local_stat_ring_data() : local_stat_table("equipment stat ring data", "data/equipment_stat_ring") {}
};
class local_stat_necklace_data final : public local_stat_table<json_stat_necklace_data> {
 public:
  static local_stat_necklace_data& instance();
 private:
  local_stat_necklace_data() : local_stat_table("equipment stat necklace data", "data/equipment_stat_necklace") {}
};

class local_base_data final : public loaded_table<equipment_base_data, json_base_data> {
 public:
  static local_base_data& instance();
 private:
  local_base_data() : loaded_table("equipment base data", "data/equipment_base") {}
};

class local_data final : public loaded_table<equipment_data, json_data> {
 public:
  using row_list = std::vector<std::shared_ptr<equipment_data>>;
  static local_data& instance();

  // Pick-shop rows (appear type PICK, base row present) of the type (-1 any)
  // whose grade is listed (no list or an empty one: every grade); higher
  // grade first, then type, then weapon kind. None for an empty table.
  std::optional<row_list> get_pick_enable_data_list_using_type_and_grade(int32_t in_type,
                                                                         const std::vector<int32_t>* in_grades) const;
  std::optional<row_list> get_pick_enable_data_list_using_type_and_grade_minmax(int32_t in_type, int32_t in_low,
                                                                                int32_t in_high) const;
  row_list get_data_list_using_grade(int32_t in_grade) const;
  std::optional<row_list> get_data_list_using_base_index(int32_t in_base_index) const;
  row_list get_data_list_using_type(int32_t in_type) const;
  row_list get_data_list_using_type(int32_t in_type, int32_t in_sub_type) const;
  // The grades without -1 entries; none for no list or an empty one.
  static std::optional<std::vector<int32_t>> make_grade_list(const std::vector<int32_t>* in_grades);

  // Reports every row whose stat row is missing, once, with its position.
  int load_complete() override;
  void dispose() override;

 private:
  local_data() : loaded_table("equipment data", "data/equipment") {}
  // Picks ask for one type and one grade again and again over read-only
  // rows: those lists are kept once made.
  mutable std::map<std::pair<int32_t, int32_t>, row_list> pick_lists_;
  template <class Keep>
  row_list filter(Keep&& in_keep) const;
};

class local_set_data final : public loaded_table<equipment_set_data, json_set_data> {
 public:
  static local_set_data& instance();

  std::shared_ptr<equipment_set_data> get_data_using_equipment_index(int32_t in_equipment_index) const;
  // Every set with at least two worn pieces, in table order; none for an empty table.
  std::optional<std::vector<equipment_set_equip_data>> find_equip_set(int32_t in_weapon, int32_t in_shield,
                                                                       int32_t in_ring, int32_t in_necklace) const;
  static bool is_exist_item(const std::vector<equipment_set_equip_data>* in_list, int32_t in_set_index);

 private:
  local_set_data() : loaded_table("equipment set data", "data/equipment_set") {}
};

class local_deck_data final : public loaded_table<equipment_deck_data, json_deck_data> {
 public:
  static local_deck_data& instance();
 private:
  local_deck_data() : loaded_table("equipment deck data", "data/equipment_deck") {}
};

class local_hidden_data final : public loaded_table<equipment_hidden_data, json_hidden_data> {
 public:
  static local_hidden_data& instance();
  std::vector<int32_t> get_index_list_using_type(int32_t in_type) const;
  std::shared_ptr<equipment_hidden_data> get_data_using_base_index(int32_t in_base_index) const;
 private:
  local_hidden_data() : loaded_table("equipment hidden data", "data/equipment_hidden") {}
};

}  // namespace ns_equipment

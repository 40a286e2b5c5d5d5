/*
 * Turns the JSON records of the tactics tables into shared models and answers lookups on them.
 * Loading calls make_data for a record, which builds the model and lets it copy its fields; models
 * with text also keep their language keys, so reset_str can translate them again without the file.
 * The base table additionally drops misplaced rows after loading and finds a type from its three
 * sub-choices.
 */
#include "abilities/tactics_tables.h"

#include "frame/lang_mgr.h"

namespace ns_tactics {

namespace {

// The result of load is not needed: these models answer 0 only for a null record, which has
// already been turned into a null model.
template <class Model, class Record>
std::shared_ptr<Model> make_model(const Record* in_data) {
  if (!in_data) return nullptr;
  auto model = std::make_shared<Model>();
  model->load(in_data);
  return model;
}

std::string text_of(const std::string& in_key) { return lang_mgr::instance().get_text(in_key); }

}  // namespace

int tactics_data::load(const json_data* in_data) {
  if (!in_data) return 0;
  index_ = in_data->i;
  base_index_ = in_data->b_i;
  return 1;
}

int tactics_base_data::load(const json_base_data* in_data) {
  if (!in_data) return 0;
  index_ = in_data->i;
  type1_ = in_data->t_1;
  type2_ = in_data->t_2;
  type3_ = in_data->t_3;
  return 1;
}

int tactics_type_data::load(const json_type_data* in_data) {
  if (!in_data) return 0;
  index_ = in_data->i;
  name_lang_ = in_data->n;
  name_ = text_of(name_lang_);
  return 1;
}

int tactics_type_data::reset_str() {
  if (name_lang_.empty()) return 0;
  name_ = text_of(name_lang_);
  return 1;
}

int tactics_all_data::load(const json_all_data* in_data) {
  if (!in_data) return 0;
  index_ = in_data->i;
  name_lang_ = in_data->n;
  desc_lang_ = in_data->d;
  // The keys must be stored before this call, because reset_str reads them to fill in name and
  // description.
  return reset_str();
}

int tactics_all_data::reset_str() {
  name_ = text_of(name_lang_);
  desc_ = text_of(desc_lang_);
  return 1;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) { return make_model<tactics_data>(in_data); }

local_type_data::model_ptr local_type_data::make_data(const json_type_data* in_data) {
  return make_model<tactics_type_data>(in_data);
}

local_all_data::model_ptr local_all_data::make_data(const json_all_data* in_data) {
  return make_model<tactics_all_data>(in_data);
}

local_base_data& local_base_data::instance() {
  static local_base_data table;
  return table;
}

local_base_data::model_ptr local_base_data::make_data(const json_base_data* in_data) {
  return make_model<tactics_base_data>(in_data);
}

int local_base_data::load_complete() {
  // The callback only words the report. A row at position 3 whose "i" is 7 gives: row 3 has "i" 7:
  // dropped.
  drop_misplaced([](int32_t in_position, int32_t in_index) {
    return "row " + std::to_string(in_position) + " has \"i\" " + std::to_string(in_index) + ": dropped";
  });
  return 1;
}

// A plain scan that stops at the first match: if rows 1 and 2 both hold (1, 1, 0), row 1 is
// returned. Before anything is loaded there is no data and the answer is null.
local_base_data::model_ptr local_base_data::get_data(int32_t in_type1, int32_t in_type2, int32_t in_type3) const {
  if (!data_) return nullptr;
  for (int32_t position : data_->index_list()) {
    model_ptr row = data_->get_item(position);
    if (row->type1() == in_type1 && row->type2() == in_type2 && row->type3() == in_type3) return row;
  }
  return nullptr;
}

// The order is part of the contract, since a table's place here decides its load step: base is at
// step 12, heal, three places on, at step 15, and all move at step 24. The pointers stay valid
// because they refer to static instances.
std::array<local_json_data::local_data_base*, 13> tactics_tables_in_load_order() {
  return {&local_base_data::instance(),    &local_data_attack::instance(),       &local_data_skill_attack::instance(),
          &local_data_heal::instance(),    &local_data_buff::instance(),         &local_data_debuff::instance(),
          &local_data_move::instance(),    &local_data_move_defense::instance(), &local_type1_data::instance(),
          &local_type2_data::instance(),   &local_type3_data::instance(),        &local_all_attack_data::instance(),
          &local_all_move_data::instance()};
}

}  // namespace ns_tactics

/*
 * Builds the box rows and hangs the prizes on them. The box table has to be loaded before the
 * prize table, since a prize is attached to a row that already exists and is dropped if there is
 * none.
 */
#include "goods/reward_box_data.h"

#include <string>

#include "frame/lang_mgr.h"

namespace ns_reward_box {

reward_box_data::reward_box_data(const json_data& in_data)
    : index_(in_data.i),
      name_lang_(in_data.n),
      cooltime_(in_data.ct),
      key_index_(in_data.k_i),
      key_count_(in_data.k_c) {
  // The row keeps the language key and resolves the text now, so a later language change shows
  // only after reset_str is called again.
  reset_str();
}

void reward_box_data::add_reward(std::shared_ptr<ns_reward::reward_minmax_data> in_reward) {
  if (in_reward) reward_list_.push_back(std::move(in_reward));
}

void reward_box_data::reset_str() { name_ = lang_mgr::instance().get_text(name_lang_); }

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  return in_data ? std::make_shared<reward_box_data>(*in_data) : nullptr;
}

int local_data::load_complete() {
  // A record at position 2 that carries grade 3 is dropped, for example.
  drop_misplaced([](int32_t in_key, int32_t) {
    return "record " + std::to_string(in_key) + " dropped: its grade is not its position";
  });
  return 1;
}

local_data_reward& local_data_reward::instance() {
  static local_data_reward table;
  return table;
}

local_data_reward::model_ptr local_data_reward::make_data(const json_reward_data* in_data) {
  if (!in_data || in_data->r_t < 0) return nullptr;
  const auto row = local_data::instance().get_data_using_index(in_data->b_i);
  if (!row) return nullptr;
  auto prize = std::make_shared<ns_reward::reward_minmax_data>(in_data->r_t, in_data->r_i, in_data->r_v_mi,
                                                               in_data->r_v_ma);
  // The prize now belongs to the box row's list, so null is returned below even on success.
  if (prize->is_valid()) row->add_reward(std::move(prize));
  return nullptr;
}

}  // namespace ns_reward_box

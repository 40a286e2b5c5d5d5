#include "services/mission_data.h"

#include <string>

#include "frame/lang_mgr.h"

namespace ns_mission::mission {

mission_level_data::mission_level_data(const json_level_data& in_data)
    : level_(in_data.l),
      complete_value_(in_data.c_c),
      reward_data_(std::make_shared<ns_reward::reward_data>(in_data.r_t, in_data.r_i, in_data.r_v)) {}

mission_data::mission_data(const json_data& in_data)
    : index_(in_data.i), add_type_(in_data.a_t), name_lang_(in_data.n) {
  reset_str();
}

void mission_data::add_level(mission_level_ptr in_level) {
  if (!in_level) return;
  const int32_t level = in_level->level();
  level_items_.add(level, std::move(in_level));
}

void mission_data::reset_str() { name_ = lang_mgr::instance().get_text(name_lang_); }

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  return in_data ? std::make_shared<mission_data>(*in_data) : nullptr;
}

int local_data::load_complete() {
  drop_misplaced([](int32_t in_key, int32_t in_index) {
    return "record " + std::to_string(in_key) + " dropped: it names mission " + std::to_string(in_index);
  });
  return 1;
}

local_level_data& local_level_data::instance() {
  static local_level_data table;
  return table;
}

local_level_data::model_ptr local_level_data::make_data(const json_level_data* in_data) {
  if (!in_data) return nullptr;
  if (const auto mission = local_data::instance().get_data_using_index(in_data->b_i))
    mission->add_level(std::make_shared<mission_level_data>(*in_data));
  return nullptr;
}

}  // namespace ns_mission::mission

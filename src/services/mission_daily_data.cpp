#include "services/mission_daily_data.h"

#include <string>

#include "frame/lang_mgr.h"
#include "abilities/util_str.h"

namespace ns_mission::daily {

mission_daily_data::mission_daily_data(const json_data& in_data)
    : index_(in_data.i),
      name_lang_(in_data.n),
      complete_value_(in_data.c_c),
      reward_data_(std::make_shared<ns_reward::reward_data>(in_data.r_t, in_data.r_i, in_data.r_v)) {
  reset_str();
}

void mission_daily_data::reset_str() {
  name_ = lang_mgr::instance().get_text(name_lang_);
  ns_ability::util_str::replace_all(name_, "{0}", std::to_string(complete_value_));
}

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  return in_data ? std::make_shared<mission_daily_data>(*in_data) : nullptr;
}

int local_data::load_complete() {
  drop_misplaced([](int32_t in_key, int32_t in_index) {
    return "record " + std::to_string(in_key) + " dropped: it names daily mission " + std::to_string(in_index);
  });
  return 1;
}

}  // namespace ns_mission::daily

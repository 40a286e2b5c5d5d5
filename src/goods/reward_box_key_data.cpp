/*
 * Turns rows of the key table into records that keep both the language key and the resolved name,
 * so the name can be looked up again after the language changes.
 */
#include "goods/reward_box_key_data.h"

#include "frame/lang_mgr.h"

namespace ns_reward_box_key {

reward_box_key_data::reward_box_key_data(const json_data& in_data) : index_(in_data.i), name_lang_(in_data.n) {
  reset_str();
}

void reward_box_key_data::reset_str() { name_ = lang_mgr::instance().get_text(name_lang_); }

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  // A null row yields a null record.
  return in_data ? std::make_shared<reward_box_key_data>(*in_data) : nullptr;
}

}  // namespace ns_reward_box_key

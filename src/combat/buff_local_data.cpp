/*
 * Holds the one buff table, builds a buff_data from each JSON record and checks the rows against
 * their index after loading.
 */
#include "combat/buff_local_data.h"

namespace ns_buff {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  return in_data ? std::make_shared<buff_data>(*in_data) : nullptr;
}

int local_data::load_complete() {
  for (const int32_t row : *index_list()) get_data_using_index(row)->check_values(TAG, row);
  return 1;
}

}  // namespace ns_buff

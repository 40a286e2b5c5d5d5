/*
 * Builds the table's rows from their JSON records, a null record giving a null row, and describes
 * each misplaced record dropped after loading.
 */
#include "shop/shop_data.h"

#include <string>

namespace ns_shop {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  return in_data ? std::make_shared<shop_data>(*in_data) : nullptr;
}

int local_data::load_complete() {
  drop_misplaced([](int32_t in_key, int32_t in_index) {
    return "record " + std::to_string(in_key) + " dropped: it names shop index " + std::to_string(in_index);
  });
  return 1;
}

}  // namespace ns_shop

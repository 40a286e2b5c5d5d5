/*
 * Answers each buff question by looking the row up in the shared local_data table, so no row is
 * cached here.
 */
#include "combat/buff_mgr.h"

#include "combat/buff_local_data.h"

namespace ns_buff {

buff_mgr& buff_mgr::instance() {
  static buff_mgr mgr;
  return mgr;
}

std::shared_ptr<buff_data> buff_mgr::get_data(int32_t in_buff_index) const {
  return local_data::instance().get_data_using_index(in_buff_index);
}

bool buff_mgr::is_dps_attack(int32_t in_buff_index) const {
  const auto row = get_data(in_buff_index);
  // The null test comes first because a missing row is null; it then answers false.
  return row && row->is_dps_attack();
}

bool buff_mgr::is_duration_need(int32_t in_buff_index) const {
  const auto row = get_data(in_buff_index);
  return row && row->is_duration_need();
}

}  // namespace ns_buff

/*
 * Returns a record to the empty strings and -1 numbers it starts with.
 */
#include "arena/pvp/pvp_user_info.h"

namespace ns_pvp {

bool pvp_user_info::reset() {
  uid_.clear();
  db_index_ = -1;
  name_.clear();
  win_ = lose_ = rank_ = score_ = -1;
  return true;
}

}  // namespace ns_pvp

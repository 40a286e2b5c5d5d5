/*
 * Shared hub for the mail box: checks a take against the held letters, then hands the numbers to
 * message_box_connect_mgr.
 */
#include "services/message_box_mgr.h"

#include <vector>

#include "services/message_box_connect_mgr.h"
#include "services/message_box_info_mgr.h"

namespace ns_message_box {

message_box_mgr& message_box_mgr::instance() {
  static message_box_mgr mgr;
  return mgr;
}

int message_box_mgr::take(int32_t in_no) {
  if (!message_box_info_mgr::instance().get_item(in_no)) return 0;
  return message_box_connect_mgr::instance().take({in_no}) ? 1 : 0;
}

int message_box_mgr::take_all() {
  // A reference to the store's own list, not a copy, so it changes when letters are removed.
  const std::vector<int32_t>& held = message_box_info_mgr::instance().index_list();
  if (held.empty()) return 0;
  return message_box_connect_mgr::instance().take(held) ? 1 : 0;
}

}  // namespace ns_message_box

/*
 * Reads one list of single-field rows from the answer and adds each entry to the shared
 * chat_ban_mgr; both public methods do the same work. io_index carries the position from one call
 * to the next, so the calls must follow the order of the lists.
 */
#include "services/chat/util_packet_retrieve.h"

#include <string>

#include "network/util_network.h"
#include "services/chat/chat_ban_mgr.h"

namespace ns_chat {

int util_packet_retrieve::retrieve(const lib_network::packet* in_fields, int& io_index) const {
  std::optional<lib_network::packet_rows> rows = util_network::instance().retrive_packet(in_fields, 1, io_index);
  if (!rows) return 0;
  chat_ban_mgr& bans = chat_ban_mgr::instance();
  // A row of any other width is passed over without failing the list.
  for (const lib_network::packet_row& row : *rows)
    if (row.size() == 1) bans.add_item(std::string(row[0]));
  return 1;
}

int util_packet_retrieve::ban_global_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return retrieve(in_fields, io_index);
}

int util_packet_retrieve::ban_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return retrieve(in_fields, io_index);
}

}  // namespace ns_chat

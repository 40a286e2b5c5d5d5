#pragma once
// ns_chat::util_packet_retrieve: the ban answer's two row lists of one
// field each (a uid, or a sender id), each closed by "end".
#include "network/packet_types.h"

namespace ns_chat {

class util_packet_retrieve {
 public:
  // Read the list after io_index (the last field consumed) and ban every
  // entry in it; io_index ends on the list's "end". 1 when a list was read.
  int ban_global_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  int ban_retrieve(const lib_network::packet* in_fields, int& io_index) const;

 private:
  int retrieve(const lib_network::packet* in_fields, int& io_index) const;
};

}  // namespace ns_chat

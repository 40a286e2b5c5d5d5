/*
 * Turns the fields of an answer into a success flag, rows and whole numbers.
 */
#include "tools/op_tool/op_tool_answer.h"

#include "frame/util_mgr.h"
#include "network/util_network.h"

namespace ns_op_tool {

bool op_tool_answer::is_success(const lib_network::packet* in_fields) {
  // The size check comes before the read of field 1. A result such as "x" converts to -1 and so
  // counts as a failure.
  return in_fields != nullptr && in_fields->size() > 1 && to_int((*in_fields)[1]) == 1;
}

lib_network::packet_rows op_tool_answer::rows(const lib_network::packet* in_fields, int in_width) {
  int index = 1;
  auto read = util_network::instance().retrive_packet(in_fields, in_width, index);
  return read ? std::move(*read) : lib_network::packet_rows{};
}

int32_t op_tool_answer::to_int(std::string_view in_text) { return util_mgr::instance().convert_to_int(in_text, -1); }

}  // namespace ns_op_tool

#pragma once
// How every operator answer is read: field 1 is the result code (only 1
// counts), list rows follow from field 2 at the request's width until
// "end", and a panel keeps only rows of exactly that width (a cut last row
// is dropped). Numbers read as whole numbers, -1 when missing or not one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/component_custom_callback.h"
#include "network/packet_types.h"

namespace ns_op_tool {

class op_tool_answer {
 public:
  // Field 1 is 1.
  static bool is_success(const lib_network::packet* in_fields);
  // The rows of `in_width` fields from field 2; none for a missing answer.
  static lib_network::packet_rows rows(const lib_network::packet* in_fields, int in_width);
  static int32_t to_int(std::string_view in_text);
  // Whole-number text of a number, as every numeric form field is sent.
  static std::string str(int32_t in_value) { return std::to_string(in_value); }

  // An answer handler that reaches the component only while it lives.
  template <class T>
  static lib_network::answer_callback bind(T* in_self, void (T::*in_method)(const lib_network::packet*)) {
    return [alive = in_self->listener_life().state(), in_self, in_method](const lib_network::packet* in_fields) {
      if (*alive) (in_self->*in_method)(in_fields);
    };
  }
};

}  // namespace ns_op_tool

#pragma once
// The side a toast's talk picture stands on.
#include <cstdint>

namespace ns_notice {

class notice_enum {
 public:
  enum dir : int32_t { NONE = -1, LEFT = 0, RIGHT = 1, END = 2 };
};

}  // namespace ns_notice

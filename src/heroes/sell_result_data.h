#pragma once
// The gold a sale brought: soldier sales and the blacksmith's equipment sales.
#include <cstdint>

namespace ns_blacksmith {

struct sell_result_data {
  int64_t gold = 0;
};

}  // namespace ns_blacksmith

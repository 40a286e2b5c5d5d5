#pragma once
// Mission counters add up reports over years of play; a counter near the
// int maximum stays there instead of wrapping to a negative value.
#include <cstdint>
#include <limits>

namespace ns_mission {

inline int32_t saturated_add(int32_t in_value, int32_t in_add) {
  const int64_t sum = static_cast<int64_t>(in_value) + in_add;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

}  // namespace ns_mission

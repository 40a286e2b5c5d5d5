#pragma once
// The language keys of the target-type words: own side, enemy side.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ns_skill {

struct target_type_keys {
  std::string_view my;
  std::string_view enemy;
};

// Nothing for a type that has no words.
std::optional<target_type_keys> get_target_type_keys(int32_t in_target_type);

}  // namespace ns_skill

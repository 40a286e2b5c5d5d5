#pragma once
// What the skill texts ask of the hero and soldier tables, which are built
// above combat. Filled in app/. An empty entry answers the empty name.
#include <cstdint>
#include <functional>
#include <string>

namespace ns_skill {

struct skill_links {
  // Heroes: the display name of a hero index.
  std::function<std::string(int32_t in_hero_index)> hero_name;
  // Soldiers: the display name of a soldier kind.
  std::function<std::string(int32_t in_soldier_index)> soldier_name;

  static skill_links& instance();
  void reset_to_defaults() { *this = skill_links{}; }
};

}  // namespace ns_skill

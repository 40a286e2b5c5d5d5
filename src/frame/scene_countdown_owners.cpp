/*
 * Holds the two process-wide objects a scene change consults, each built on first use, and the
 * printable names of the countdown owners.
 */
#include "frame/scene_countdown_owners.h"

#include <array>

#include "frame/scene_links.h"

namespace ns_scene {

namespace {

// Names are found by position, so their order must follow the owner enum; a missing entry would
// leave an empty name at the end.
constexpr std::array<std::string_view, scene_countdown_owners::END> OWNER_NAMES{
    "reward box",           "object make",         "hero injury",        "guild battle cooltime",
    "guild stage reward",   "guild map refresh",   "guild battle result", "guild daily reward",
    "shop reset",           "ad cooltime",         "daily mission reset", "goods period reset",
    "dark eye cooltime",    "dungeon key reset",   "attendance reset",   "pvp season end",
    "infinity tower cooltime",
};

}  // namespace

scene_links& scene_links::instance() {
  static scene_links links;
  return links;
}

scene_countdown_owners& scene_countdown_owners::instance() {
  static scene_countdown_owners owners;
  return owners;
}

std::string_view scene_countdown_owners::str_owner(int in_owner) {
  if (in_owner < 0 || in_owner >= END) return "";
  return OWNER_NAMES[static_cast<std::size_t>(in_owner)];
}

}  // namespace ns_scene

#include "frame/scene_countdown_owners.h"

#include "frame/scene_links.h"

namespace ns_scene {

namespace {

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

int scene_countdown_owners::set_stop(int in_owner, std::function<void()> in_stop) {
  if (in_owner < 0 || in_owner >= END) return 0;
  stops_[static_cast<std::size_t>(in_owner)] = std::move(in_stop);
  return 1;
}

bool scene_countdown_owners::has_stop(int in_owner) const {
  if (in_owner < 0 || in_owner >= END) return false;
  return static_cast<bool>(stops_[static_cast<std::size_t>(in_owner)]);
}

int scene_countdown_owners::stop_all() const {
  int ran = 0;
  for (const auto& stop : stops_) {
    if (!stop) continue;
    stop();
    ++ran;
  }
  return ran;
}

std::string_view scene_countdown_owners::str_owner(int in_owner) {
  if (in_owner < 0 || in_owner >= END) return "";
  return OWNER_NAMES[static_cast<std::size_t>(in_owner)];
}

}  // namespace ns_scene

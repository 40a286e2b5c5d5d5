#pragma once
// What the tutorial engine and its scripts need of services that later
// subsystems build: the effect service's talk icons over units and the unit
// service's names and portraits. Each entry is filled by its owner at
// start-up; an empty entry answers as "absent" (nothing removed or shown,
// empty name, no portrait).
#include <functional>
#include <string>

#include "engine/sprite.h"

namespace ns_tutorial {

struct tutorial_links {
  // Removes every TALK_ICON effect (talk icons over units).
  std::function<void()> remove_talk_icons;
  // Shows a talk icon over the unit (unit type, unit index).
  std::function<void(int, int)> show_talk_icon;
  // The unit's name from its static data.
  std::function<std::string(int, int)> unit_name;
  // The unit's big portrait; heroes only, null for others.
  std::function<engine::sprite_ptr(int, int)> unit_big_pic;

  static tutorial_links& instance();
};

}  // namespace ns_tutorial

#pragma once
// What the scroll components ask of the battle scene framework, in one
// place. Tests replace single entries and call reset_to_defaults after. An
// empty entry answers as "absent": no unit for the camera to follow. (The
// phone build flag is conf::is_mobile.)
#include <functional>

namespace ns_scroll {

struct scroll_links {
  // The world x of the player's side's auto-scroll target unit: the battle
  // context's own side, when it is the player's side class, gives its
  // `auto_scroll_target_id`, and an id of 0 or more its unit. False when
  // there is no such unit (out_x unchanged).
  std::function<bool(float& out_x)> auto_scroll_target_x;

  static scroll_links& instance();
  void reset_to_defaults();
};

}  // namespace ns_scroll

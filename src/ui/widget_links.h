#pragma once
// What the common widgets ask of higher subsystems, in one place: the
// platform's phone flag and the unit stats' display names. instance()
// starts wired to what the program has; tests replace single entries and
// call reset_to_defaults after. An empty entry answers as "absent".
#include "frame/conf.h"
#include <functional>
#include <string>

namespace ns_ui {

struct widget_links {
  // Whether this is a phone build (empty: the build constant below).
  std::function<bool()> is_mobile;
  // The localised name of a unit stat by stat index 0..19 (empty: "").
  std::function<std::string(int)> stat_name;

  static widget_links& instance();
  void reset_to_defaults();
};

// The phone flag of this build.
inline constexpr bool k_is_mobile_build = conf::is_mobile;

bool is_mobile();

}  // namespace ns_ui

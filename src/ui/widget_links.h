#pragma once
// What the common widgets ask of higher subsystems, in one place: the unit
// stats' display names. (The phone build flag is conf::is_mobile.) instance()
// starts wired to what the program has; tests replace single entries and
// call reset_to_defaults after. An empty entry answers as "absent".
#include <functional>
#include <string>

namespace ns_ui {

struct widget_links {
  // The localised name of a unit stat by stat index 0..19 (empty: "").
  std::function<std::string(int)> stat_name;

  static widget_links& instance();
  void reset_to_defaults();
};

}  // namespace ns_ui

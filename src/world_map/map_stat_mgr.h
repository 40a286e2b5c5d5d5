#pragma once
// Names the map stat kinds and opens their overview popup.
#include <string>

#include "frame/shared_enums.h"

namespace map {

class map_stat_mgr {
 public:
  using stat_type = map_enum::stat_type;

  static map_stat_mgr& instance();

  // The localised name of the kind; empty for any other value.
  std::string str_name(stat_type in_type) const;
  // The localised description ("COMING_SOON" for any other kind).
  std::string str_desc(stat_type in_type) const;
  // Opens MAP_STAT_OVERVIEW with the kind; whether it opened.
  bool show_overview(stat_type in_type) const;

 private:
  map_stat_mgr() = default;
};

}  // namespace map

#pragma once
// Whether a scene's party could take more heroes before a battle.
#include <cstdint>

#include "parties/party_enum.h"

namespace ns_party {

class util_warning {
 public:
  using warning_type = party_enum::warning_type;

  warning_type check_warning(int32_t in_scene, int32_t in_stage) const;
  warning_type check_warning_guild(int32_t) const { return warning_type::OK; }

 private:
  static int32_t spare_hero_count(int32_t in_scene, const class party_info& in_set);
};

}  // namespace ns_party

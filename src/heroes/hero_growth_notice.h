#pragma once
// The toasts of the hero answers: the pick notice and the growth success.
#include <cstdint>

#include "frame/battle_enums.h"
#include "heroes/hero_links.h"

namespace ns_unit::hero {

class hero_growth_notice {
 public:
  // "PICK_NOTICE": the hero's name with job in red, then its name suffix.
  // Nothing without a table row.
  static bool show_pick_notice(hero_enum::index in_index);
  // "GROWN_SUCC" with the level text, then the level-up sound.
  static bool show_grown(hero_level_text in_kind, int32_t in_lv);
};

}  // namespace ns_unit::hero

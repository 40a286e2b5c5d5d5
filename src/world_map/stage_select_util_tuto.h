#pragma once
// Starts the difficulty, chemistry and joker tutorials when a stage is shown.
#include <cstdint>

#include "ui/tutorial_enum.h"

namespace map::stage_select {

class util_tuto {
 public:
  static constexpr int32_t STAGE_INDEX_EASY = 52;
  static constexpr int32_t STAGE_INDEX_NORMAL = 42;
  static constexpr int32_t STAGE_INDEX_HARD = 199;
  static constexpr int32_t JOKER_HERO_COUNT = 8;

  // The first of the three checks that starts a tutorial; false for a
  // negative stage or while a tutorial plays.
  bool check_tuto(int32_t in_stage_index) const;
  bool check_tuto_level(int32_t in_stage_index, int32_t in_tuto_stage_index,
                        ns_tutorial::tutorial_enum::index in_tuto) const;
  bool check_tuto_chemistry() const;
  bool check_tuto_joker() const;
};

}  // namespace map::stage_select

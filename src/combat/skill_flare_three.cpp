/*
 * Counts finished rounds and replays the object until the last one.
 */
#include "combat/skill_flare_three.h"

namespace ns_skill_obj {

bool skill_obj_pink_flare_three::reset() {
  count_ = 0;
  return skill_obj_normal_each::reset();
}

bool skill_obj_pink_flare_three::complete() {
  if (did_complete_) return false;
  // Counts 1 and 2 start another round; 3 completes.
  ++count_;
  if (count_ >= MAX_COUNT) return skill_obj_normal_each::complete();
  did_do_effect_ = false;
  did_complete_ = false;
  return play();
}

}  // namespace ns_skill_obj

/*
 * Collects frame time and, at each full interval, asks the controller for a fail and then a clear.
 */
#include "battle/frame/util_game_end_checker.h"

#include "battle/frame/controller_abstract.h"

namespace ns_scene_ingame {

bool util_game_end_checker::reset() {
  time_ = 0.0f;
  return true;
}

bool util_game_end_checker::update(float in_time_elapsed, controller_abstract* in_controller) {
  if (in_time_elapsed <= 0.0f || in_controller == nullptr) return false;
  time_ += in_time_elapsed;
  if (time_ < TARGET_TIME) return false;
  // The excess is dropped: at 10.4 s the next interval starts from 0, not 0.4.
  time_ = 0.0f;
  if (in_controller->is_failed(true) && in_controller->set_fail()) return true;
  return in_controller->check_clear(0.0f, 0.0f);
}

}  // namespace ns_scene_ingame

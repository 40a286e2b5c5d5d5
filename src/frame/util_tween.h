#pragma once
// util_tween: the screen and object shake. A shake is refused in the
// battle's sleep mode and with visual effects switched off. While one runs,
// `is_shake_ing` is true; a scaled seconds timer of type SHAKE_ING (unique)
// clears it when the shake's time is over. Pausing the game stops every
// shake (the settings state calls `stop_shake()`). Single instance.
#include <utility>
#include <vector>

#include "engine/ref.h"

namespace engine {
class game_object;
}

class util_tween {
 public:
  static util_tween& instance();
  util_tween(const util_tween&) = delete;
  util_tween& operator=(const util_tween&) = delete;

  // Shakes the object's position by in_amount in x and y (0 in z) for
  // in_time seconds, no loop. 0 for a null object, a time or amount of 0 or
  // less, sleep mode or effects off; otherwise the SHAKE_ING timer's answer
  // (0 without a timer service; the shake runs all the same).
  int shake(engine::game_object* in_game_obj, float in_amount, float in_time);
  // Stops the shakes of that object (its position loses the shake's
  // offset); 0 for a null object, else 1.
  int stop_shake(engine::game_object* in_game_obj);
  // When a shake runs: clears the flag, removes the SHAKE_ING timers and
  // stops every shake; 1, else 0.
  int stop_shake();
  // The SHAKE_ING timer's completion.
  void onShakeEnd();

  bool is_shake_ing() const noexcept { return is_shake_ing_; }

 private:
  util_tween() = default;
  void forget_ended();

  bool is_shake_ing_ = false;
  // The shake tweens started, by object; ended ones are dropped lazily.
  std::vector<std::pair<engine::ref<engine::game_object>, int>> shakes_;
};

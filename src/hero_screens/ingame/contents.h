#pragma once
// The part of a hero bar item that flips: scaled flat to (0, 1, 1) and back
// to (1, 1, 1), 0.2 s each way; a flip asked for while one plays is dropped.
#include "engine/component.h"

namespace ns_hero_ui::ingame {

class contents : public engine::component {
 public:
  static constexpr float TWEEN_TIME = 0.2f;

  // False (nothing started) while a flip plays.
  bool tween_start();
  bool is_playing() const { return is_playing_; }

 private:
  void tween_back();

  bool is_playing_ = false;
};

}  // namespace ns_hero_ui::ingame

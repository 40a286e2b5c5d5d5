#pragma once
// move_child: when it starts, moves its object up to (POS_X, 3, 0) over 3 s
// and, once there, back down to (POS_X, 0, 0) over 3 s (world positions,
// linear, once).
#include "engine/component.h"

class move_child : public engine::component {
 public:
  static constexpr float POS_X = 2.59f;

  // The library's completion of the move up.
  void onComplete();

 protected:
  void start() override;
};

#pragma once
// Feeds game_mgr the frame time once a frame. The first scene adds it to an
// object of its own; the object then survives every scene load, so the frame
// time is refreshed in every frame from then on.
#include "engine/component.h"

class time_updater : public engine::component {
 protected:
  void start() override;
  void update() override;
};

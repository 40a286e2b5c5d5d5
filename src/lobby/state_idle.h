#pragma once
// IDLE: the lobby at rest after the pan; hero taps count only here.
#include "frame/state_machine.h"

namespace ns_scene_lobby {

template <class O>
class state_idle final : public state<O> {
 public:
  void enter(O*) override {}
  void execute(O*, float) override {}
  void exit(O*) override {}
  void dispose() override {}
};

}  // namespace ns_scene_lobby

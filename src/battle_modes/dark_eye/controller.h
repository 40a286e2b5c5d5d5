#pragma once
// The dark eye's controller: the pattern's (a clear needs a kill) without
// the answer events, as the result states report by themselves; the
// frame's empty reward maker, so a kill drops nothing.
#include <string_view>

#include "battle_modes/dark_eye/scene_dark_eye.h"
#include "battle_modes/pattern/mode_controller.h"

namespace ns_scene_dark_eye {

class controller : public ns_battle_mode::mode_controller<scene_dark_eye> {
 public:
  static constexpr std::string_view TAG = "ns_scene_dark_eye.controller";

  bool add_event() override { return controller_abstract::add_event(); }
};

}  // namespace ns_scene_dark_eye

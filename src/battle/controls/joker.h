#pragma once
// The joker bar's help button holder: asks the layouts to rebuild when it is
// made and opens the "JOKER" help popup.
#include <string_view>

#include "engine/component.h"

namespace ns_scene_ingame {

class joker : public engine::component {
 public:
  static constexpr std::string_view TAG = "hud.joker";

  void init();
  // The common big popup: title "JOKER", body "JOKER_HELP", no actions,
  // closed by the back key, no close button.
  bool onHelpClick();

 protected:
  void awake() override { init(); }
};

}  // namespace ns_scene_ingame

#pragma once
// The start banner: the stage, dungeon or tower floor being played.
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace ns_scene_ingame::ui {

class game_start : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.ui.game_start";

  // Fills the banner for the current scene; false for a scene without one.
  bool refresh();
  void set_txt_stage(engine::text* in_text) { txt_stage_ = in_text; }

 private:
  bool set_text(std::string_view in_text);

  engine::ref<engine::text> txt_stage_;
};

}  // namespace ns_scene_ingame::ui

#pragma once
// The start banner: the stage, dungeon or tower floor being played. Once
// shown it stands for HOLD_SECONDS, fades out over FADE_SECONDS and hides
// itself, in unscaled time (a look of its own, so the fight is not played
// behind it); the HUD may hide it earlier.
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace ns_scene_ingame::ui {

class game_start : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.ui.game_start";
  static constexpr float HOLD_SECONDS = 2.0f;
  static constexpr float FADE_SECONDS = 0.5f;

  // Fills the banner for the current scene; false for a scene without one.
  bool refresh();
  void set_txt_stage(engine::text* in_text) { txt_stage_ = in_text; }

 protected:
  void on_enable() override;
  void update() override;

 private:
  bool set_text(std::string_view in_text);
  void set_alpha(float in_alpha);

  engine::ref<engine::text> txt_stage_;
  float shown_for_ = 0.0f;
};

}  // namespace ns_scene_ingame::ui

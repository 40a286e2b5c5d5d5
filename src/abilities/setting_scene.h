#pragma once
// The label that names the battle scene (or the stage) being set up
// ("SETTING_SCENE" with the name in single quotes), shown by the tactics
// editor, the party screens and the card screens. The text is the
// component's own object's.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace ns_card_ui {

// Stage names come from the world map, which sits above this subsystem.
struct setting_scene_links {
  static setting_scene_links& instance();
  // The stage's display name; empty when there is no such stage.
  std::function<std::string(int32_t in_stage_index)> stage_name;
};

class setting_scene : public engine::component {
 public:
  // Nothing for the scene -1 or without the text (0); else the text, 1.
  int set_info(int in_scene);
  // A stage index of 0 or more names that stage (the scene is not looked
  // at); a negative one is the one-argument form.
  int set_info(int in_scene, int in_stage);
  // The first-time set-up: the text of its own object.
  void init();

 protected:
  void awake() override { init(); }

 private:
  int write(const std::string& in_name);

  engine::ref<engine::text> txt_;
};

}  // namespace ns_card_ui

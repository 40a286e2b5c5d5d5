#pragma once
// The label that names the battle scene being set up ("SETTING_SCENE" with
// the scene's display name in single quotes), shown by the tactics editor
// and the card screens. The text is the component's own object's.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace ns_card_ui {

class setting_scene : public engine::component {
 public:
  // Nothing for the scene -1 (0); else the text, 1.
  int set_info(int in_scene);

 protected:
  void awake() override { txt_ = get_component<engine::text>(); }

 private:
  engine::ref<engine::text> txt_;
};

}  // namespace ns_card_ui

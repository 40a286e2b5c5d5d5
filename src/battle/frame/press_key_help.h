#pragma once
// The skip hint shown while the camera trip of a battle runs.
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"

namespace ns_scene_ingame {

class press_key_help : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.press_key_help";

  void set_txt(engine::text* in_text) { txt_ = in_text; }
  bool add_event() override;
  void reset();
  void onVisible(bool in_is_visible);

 protected:
  void awake() override;

 private:
  void init();

  engine::ref<engine::text> txt_;
  bool did_init_ = false;
};

}  // namespace ns_scene_ingame

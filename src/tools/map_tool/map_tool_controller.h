#pragma once
// ns_map_tool::controller: the stage editor scene's start routine, one step
// a frame: the desktop window (1860 x 900, windowed) and 60 fps, the
// language table, the static data tables, then the common atlas. The stage
// table is not loaded: the designer loads it on demand.
#include <string_view>

#include "engine/component.h"
#include "frame/multicast_event.h"

namespace ns_map_tool {

class controller : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.controller";
  static constexpr int WINDOW_WIDTH = 1860;
  static constexpr int WINDOW_HEIGHT = 900;
  static constexpr int FRAME_RATE = 60;
  // The last step; the routine has ended once step() reaches it.
  static constexpr int DONE = 5;

  void set_control(engine::game_object* in_obj_control) { obj_control_ = in_obj_control; }
  int step() const { return step_; }
  void onLangLoaded();
  // Hides the control panel when it is shown and shows it when hidden.
  void onControlToggleClick();

 protected:
  void awake() override;
  void on_destroy() override;
  void update() override;

 private:
  engine::game_object* obj_control_ = nullptr;
  int step_ = 0;
  subscription on_lang_loaded_;
};

}  // namespace ns_map_tool

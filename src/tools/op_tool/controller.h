#pragma once
// ns_op_tool::controller: the operator scene's start routine, one step a
// frame: a frame's wait, the desktop window (1860 x 900, windowed) and
// 60 fps with the loading canvas's camera, the language table (not forced),
// then the static data tables, and the loading screen hidden. Nothing is sent.
#include <string_view>

#include "frame/component_custom_callback.h"

namespace ns_op_tool {

class controller : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.controller";
  static constexpr int WINDOW_WIDTH = 1860;
  static constexpr int WINDOW_HEIGHT = 900;
  static constexpr int FRAME_RATE = 60;
  // The routine has ended once step() reaches it.
  static constexpr int DONE = 4;

  int step() const { return step_; }

 protected:
  void awake() override { add_event(); }
  void update() override;

 private:
  int step_ = 0;
};

}  // namespace ns_op_tool

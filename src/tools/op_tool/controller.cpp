#include "tools/op_tool/controller.h"

#include "engine/app_services.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/loading_mgr.h"

namespace ns_op_tool {

void controller::update() {
  switch (step_) {
    case 0:  // the first frame passes
      break;
    case 1:
      // This client is the desktop player.
      engine::services().set_window_mode(WINDOW_WIDTH, WINDOW_HEIGHT, false);
      engine::services().set_target_frame_rate(FRAME_RATE);
      loading_mgr::instance().refresh_camera();
      break;
    case 2:
      lang_mgr::instance().init(false);
      break;
    case 3:
      game_mgr::instance().load_json_data();
      // The scene's loading is over: its loading screen goes.
      loading_mgr::instance().hide_loading(false);
      break;
    default:
      return;
  }
  ++step_;
}

}  // namespace ns_op_tool

/*
 * Runs the start-up sequence from update(): step_ picks one case a call and rises until it reaches
 * 5. Apart from that, the language event sets a flag in map_tool_mgr, and a toggle shows or hides
 * the control panel.
 */
#include "tools/map_tool/map_tool_controller.h"

#include "engine/app_services.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "frame/atlas_enum.h"
#include "frame/atlas_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/loading_mgr.h"
#include "tools/map_tool/map_tool_mgr.h"

namespace ns_map_tool {

void controller::awake() {
  on_lang_loaded_ = game_event_mgr::instance().event_lang_loaded.connect([this] { onLangLoaded(); });
}

// The connected lambda holds this, so the subscription must not outlive the controller.
void controller::on_destroy() { on_lang_loaded_.reset(); }

void controller::onLangLoaded() { map_tool_mgr::instance().set_is_lang_loaded(true); }

void controller::onControlToggleClick() {
  if (obj_control_) obj_control_->set_active(!obj_control_->active_self());
}

void controller::update() {
  switch (step_) {
    case 0:
      // A missing panel is only reported; the sequence still goes on to step 1.
      if (!obj_control_) engine::report(TAG, "no control panel");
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
      break;
    case 4:
      ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::COMMON);
      break;
    default:
      // Returning here skips the increment, so step_ stays at 5.
      return;
  }
  ++step_;
}

}  // namespace ns_map_tool

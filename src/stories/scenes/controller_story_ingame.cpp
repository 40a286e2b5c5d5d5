/*
 * Turns the events a story scene hears into one way out. A skip goes from the question to the
 * scene's popup, whose confirm comes back to leave(); that ends the talk and dispatches the scene
 * change, and its handler calls next_scene. A talk that ends by itself reaches next_scene through
 * onTutoEnd, unless a scene overrides that to go on with its own states.
 */
#include "stories/scenes/controller_story_ingame.h"

#include "frame/game_event_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "stories/scenes/scene_story_ingame.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_scene_story_ingame {

namespace {
constexpr auto CONFIRM_POPUP = ns_popup::popup_enum::index::COMMON_CONFIRM_POPUP;
}

bool controller_story_ingame::add_event() {
  if (!controller_abstract::add_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  listen(hub.event_skip_confirm, this, &controller_story_ingame::onSkipConfirm);
  listen(hub.event_scene_change, this, &controller_story_ingame::onSceneChange);
  listen(ns_tutorial::tutorial_mgr::instance().event_end, this, &controller_story_ingame::on_tuto_end);
  return true;
}

// The base undoes every subscription made through listen, these three included.
bool controller_story_ingame::remove_event() { return controller_abstract::remove_event(); }

void controller_story_ingame::on_tuto_end(ns_tutorial::tutorial_enum::index in_index, bool in_is_skip) {
  // Runs first, so is_leaving() is already true when an override of onTutoEnd sees the skip.
  if (in_is_skip) leave();
  onTutoEnd(in_index, in_is_skip);
}

void controller_story_ingame::onTutoEnd(ns_tutorial::tutorial_enum::index, bool in_is_skip) {
  if (!in_is_skip) next_scene();
}

void controller_story_ingame::leave() {
  if (is_leaving_) return;
  // Set before end(true), whose end event comes back through on_tuto_end into leave(); the check
  // above stops that second pass.
  is_leaving_ = true;
  ns_tutorial::tutorial_mgr::instance().end(true);
  game_event_mgr::instance().dispatch_scene_change();
}

int controller_story_ingame::next_scene() {
  // A story that starts wins and the map is not requested; 0 means neither started, also when
  // there is no scene manager.
  if (map::map_mgr::instance().do_story()) return 1;
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr && scenes->change_scene(ns_scene::scene_enum::MAP, true, true, true) == 1 ? 1 : 0;
}

void controller_story_ingame::onSkipConfirm() {
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  if (popups.is_show(CONFIRM_POPUP)) {
    popups.hide(CONFIRM_POPUP, true);
    return;
  }
  if (ns_scene_story_ingame::scene_story_ingame* scene = scene_story_ingame()) scene->onSkipClick();
}

ns_scene_story_ingame::scene_story_ingame* controller_story_ingame::scene_story_ingame() const {
  return dynamic_cast<ns_scene_story_ingame::scene_story_ingame*>(scene());
}

}  // namespace ns_scene_story_ingame

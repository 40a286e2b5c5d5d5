/*
 * Runs the comic scene with one routine and one event handler that share story_index_ and
 * did_action_. init() takes the reserved index and tries the viewer: if it opens, the scene waits
 * for event_end, otherwise init() moves on itself. Both ways out set did_action_ before
 * next_scene(), so the scene is left once.
 */
#include "stories/comics/scene_story.h"

#include "frame/loading_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"
#include "stories/comics/story_info_mgr.h"
#include "stories/comics/story_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_scene_story {

using ns_story::story_enum;
using ns_story::story_mgr;

void scene_story::awake() {
  add_event();
  start_routine(init());
}

bool scene_story::add_event() {
  if (!scene_abstract::add_event()) return false;
  listen(story_mgr::instance().event_end, this, &scene_story::onStoryEnd);
  return true;
}

bool scene_story::remove_event() { return scene_abstract::remove_event(); }

engine::routine scene_story::init() {
  co_await engine::next_frame();
  did_action_ = false;
  story_mgr& stories = story_mgr::instance();
  // Copied before the reset below drops the reservation; later steps know the comic only by
  // story_index_.
  story_index_ = stories.reserved_story_index();
  stories.reset_reserved_story_index();
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_bgm(ns_sound::sound_enum::group_type::WORLD, 0, true);
  check_exception();
  if (show_story()) {
    loading_mgr& loading = loading_mgr::instance();
    loading.hide_loading(false);
    loading.hide_transition_tween(TRANSITION_HIDE_TIME);
    co_return;
  }
  did_action_ = true;
  next_scene();
}

bool scene_story::show_story() { return story_mgr::instance().show_viewer(story_enum::VARO, story_index_); }

void scene_story::onStoryEnd() {
  // Drops a second end event, or one arriving after init() has already moved on.
  if (did_action_) return;
  did_action_ = true;
  ns_story::story_info_mgr::instance().push_data(static_cast<story_enum::index>(story_index_), true, true);
  next_scene();
}

bool scene_story::next_scene() {
  // Tried before the next scene is looked up; when it returns true, no scene change is requested
  // here.
  if (map::map_mgr::instance().do_story()) return true;
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const int32_t next = story_mgr::instance().get_next_scene_index(story_index_);
  return scenes && scenes->change_scene(next, true, true, true) == 1;
}

}  // namespace ns_scene_story

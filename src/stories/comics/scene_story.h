#pragma once
// The root of the comic scene (STORY): one frame after it is made it takes
// the reserved comic, plays the world music, clears what the scene before
// left and opens the story viewer on it. When the viewer closes the comic
// is recorded as seen (saved and reported) and the player moves on: to the
// next reserved story, else to the login scene (a new player's first
// comic) or the world map. Nothing reserved: it moves on at once without
// recording anything.
#include <cstdint>
#include <string_view>

#include "engine/routine.h"
#include "frame/scene_abstract.h"

namespace ns_scene_story {

class scene_story : public ns_scene::scene_abstract {
 public:
  static constexpr std::string_view TAG = "scene.story.scene_story";
  static constexpr float TRANSITION_HIDE_TIME = 3.0f;

  bool add_event() override;
  bool remove_event() override;

  void onStoryEnd();
  // Whether a scene change (or a reserved story) started.
  bool next_scene();
  bool show_story();

  int32_t story_index() const { return story_index_; }
  bool did_action() const { return did_action_; }

 protected:
  void awake() override;

 private:
  engine::routine init();

  bool did_action_ = false;
  int32_t story_index_ = -1;
};

}  // namespace ns_scene_story

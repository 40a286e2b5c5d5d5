#pragma once
// The figures of a scene whose group walks in and out: the group, moved as
// one piece, and a further object of the scene beside it.
#include "engine/game_object.h"
#include "engine/ref.h"

namespace ns_scene_story_ingame {

class walk_figures {
 public:
  void set_objects(engine::game_object* in_units, engine::game_object* in_note) {
    obj_units_ = in_units;
    obj_note_ = in_note;
  }
  engine::game_object* obj_units() const { return obj_units_.get(); }
  engine::game_object* obj_note() const { return obj_note_.get(); }

 private:
  engine::ref<engine::game_object> obj_units_;
  engine::ref<engine::game_object> obj_note_;
};

}  // namespace ns_scene_story_ingame

#pragma once
// model::model_spine_ui: the wrapper a view owns for a skeleton drawn as a UI
// graphic on a canvas. It keeps no speed and no last name: plays start
// without a mix and at the entry's own speed; the state's speed is `speed`.
#include <string_view>

#include "engine/ref.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_rect_transform.h"
#include "ui/model_spine_base.h"

namespace model {

class model_spine_ui : public model_spine_base {
 public:
  // Binds to the graphic's skeleton, data and state; false when a piece is missing.
  bool init(engine::skeleton_graphic* in_skeleton_graphic);

  // Plays on track 0; false for no state or data, or an unknown name.
  bool play(std::string_view in_name, bool in_is_loop);
  // Clears every track and forgets the entry (the name reads empty at once).
  bool stop();
  // Pause and resume keep the entry.
  bool pause();
  bool resume();
  // The state's time scale, unclamped; -1 without a state.
  float speed() const;
  void set_speed(float in_speed);
  // Whether the graphic catches pointer rays; false without a graphic.
  bool raycast_target() const;
  void set_raycast_target(bool in_target);

  engine::game_object* animation_transform() const;
  engine::rect_transform* rect_transform() const;

  void dispose() override;

 private:
  engine::ref<engine::skeleton_graphic> skeleton_graphic_;
};

}  // namespace model

#pragma once
// model::model_spine: the wrapper a skeletal view owns for a skeleton placed
// in the world. Every operation checks its runtime pieces first and answers
// false, null, -1 or the empty text when they are missing.
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/skeleton_animation.h"
#include "ui/model_spine_base.h"

namespace model {

class model_spine : public model_spine_base {
 public:
  static constexpr float MIX_DURATION = 0.2f;
  static constexpr float SPEED_MAX = 3.0f;

  // Binds to the object's skeleton_animation: component, transform,
  // skeleton, data and state, each missing piece answering false.
  bool init(engine::game_object* in_game_obj);

  // Plays on track 0, replacing what played there. With blending a change of
  // animation crossfades over MIX_DURATION; the same name again restarts it
  // without one. False, nothing changed, for no state or data, an empty
  // name or one the skeleton lacks.
  bool play(std::string_view in_name, bool in_is_loop, bool in_use_blending);
  // Pause and resume of the whole state; an entry's own speed is kept.
  bool stop();
  bool resume();
  // Clamped to 0..SPEED_MAX, kept for later plays and given to the current
  // entry; a negative speed is refused.
  bool set_speed(float in_speed);
  // Horizontal scale -1 when flipped, else 1.
  bool set_flip(bool in_is_flip);
  bool has_ani(std::string_view in_name) const;
  const engine::skeleton_event_data* find_event(std::string_view in_event_name) const;
  const engine::skeleton_bone* find_bone(std::string_view in_bone_name) const;

  // Clears the tracks and forgets the entry, then drops every subscriber.
  void dispose() override;
  // Clears the tracks and forgets the entry, keeping the subscribers.
  bool dispose_tracks();

  engine::game_object* animation_transform() const { return animation_transform_.get(); }
  // The mesh renderer's order on the animation's object; -1 when missing.
  int sorting_order() const;
  void set_sorting_order(int in_order);

 private:
  engine::ref<engine::skeleton_animation> animation_;
  engine::ref<engine::game_object> animation_transform_;
  float time_scale_ = 1.0f;
  std::string last_ani_name_;
};

}  // namespace model

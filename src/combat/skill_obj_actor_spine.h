#pragma once
// The skeletal template objects: the template's model child plays "normal"
// once; its "skill" events apply the use (an event value above 0 leaves the
// object ready for the next one) and its end completes the object. The one
// for all targets stands beside its user; the per-target one on its target.
#include <cstdint>
#include <memory>
#include <string>

#include "combat/skill_obj_actor.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "frame/rect.h"
#include "ui/model_spine.h"

namespace ns_unit {
class unit;
}

namespace ns_skill_obj {

class skill_obj_actor_spine : public skill_obj_actor {
 public:
  static constexpr const char* ANI_NORMAL = "normal";
  static constexpr const char* EVENT_SKILL = "skill";

  // Set by the template.
  void set_model_obj(engine::game_object* in_model_obj) { model_obj_ = in_model_obj; }
  void set_rect_collider(engine::box_collider* in_box) { rect_collider_ = in_box; }

  // The base set-up, then the model over the model child (once), the own frame and the placement by anchor.
  bool init(skill_ptr in_skill, data_ptr in_data, const skill_obj_info& in_info, int32_t in_target_index) override;
  bool play() override;
  void hide() override;
  void dispose() override;
  bool stop() const { return model_ && model_->stop(); }
  bool resume() const { return model_ && model_->resume(); }
  bool set_flip(bool in_is_flip) const { return model_ && model_->set_flip(in_is_flip); }
  model::model_spine* model() const { return model_.get(); }
  const ns_rect::rect_center& rect() const { return rect_; }

 private:
  void onEvent(const std::string& in_name, int32_t in_value);
  void onComplete(const std::string& in_name);

  engine::ref<engine::game_object> model_obj_;
  engine::ref<engine::box_collider> rect_collider_;
  std::unique_ptr<model::model_spine> model_;
  ns_rect::rect_center rect_;
};

// One object for all targets beside its user; it shakes the camera when the use lands.
class skill_obj_actor_spine_all : public skill_obj_actor_spine {
 public:
  static constexpr float POS_Y_MIN = -2.0f;
  static constexpr float POS_Y_RANGE = 2.6f;

  bool do_effect() override;

 protected:
  void refresh_pos() override;
};

// One object per target on its target; only the first target's object shakes the camera.
class skill_obj_actor_spine_each : public skill_obj_actor_spine {
 public:
  bool do_effect() override;
  bool is_main_target() const { return target_index_ == 0; }
  // The target at the object's index; null for a negative index, one past the end or a unit that left.
  ns_unit::unit* target() const;

 protected:
  void refresh_pos() override;
};

}  // namespace ns_skill_obj

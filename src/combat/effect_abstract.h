#pragma once
// ns_effect::effect_abstract: the component on every effect template, a
// skeletal drawing with a "normal" animation over a rectangle of its own
// (read from a box on the template at creation, the box then removed).
// A non-looping showing ends when "normal" ends; any other animation started
// through play_ani is followed by "normal" once. Pooled by kind.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/physics.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "frame/pool_abstract.h"
#include "frame/rect.h"
#include "ui/model_spine.h"

namespace ns_effect {

class effect_abstract : public ns_custom::callback::ComponentCustomCallback, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "effect.effect_abstract";
  static constexpr const char* ANI_NORMAL = "normal";
  using delegate_complete = void(effect_abstract* in_effect);

  multicast_event<delegate_complete> event_complete;

  // Set by the template.
  void set_model_obj(engine::game_object* in_model_obj) { model_obj_ = in_model_obj; }
  void set_rect_collider(engine::box_collider* in_box) { rect_collider_ = in_box; }

  bool add_event() override;
  bool remove_event() override { return ComponentCustomCallback::remove_event(); }
  void dispose() override;
  bool is_same_index(int in_index) const override { return in_index == type_; }
  engine::game_object* get_game_obj() const override { return owner(); }

  void show(bool in_is_loop);
  void hide();
  bool play_ani(const std::string& in_name, bool in_is_loop);
  bool resume_ani();
  bool stop_ani();
  // The skeleton's local position puts that point of the own rectangle on the origin.
  bool reset_model_pos(int32_t in_anchor);
  bool dispatch_complete() { return event_complete.dispatch(this); }
  void onComplete(const std::string& in_name);

  int32_t type() const { return type_; }
  void set_type(int32_t in_type) { type_ = in_type; }
  bool is_loop() const { return is_loop_; }
  const ns_rect::rect_center& rect() const { return rect_; }
  model::model_spine* model() const { return model_.get(); }
  engine::game_object* model_obj() const { return model_obj_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::game_object> model_obj_;
  engine::ref<engine::box_collider> rect_collider_;
  std::unique_ptr<model::model_spine> model_;
  int32_t type_ = -1;
  ns_rect::rect_center rect_;
  bool is_loop_ = false;
};

// The skeletal effect; a template may carry it or the base.
class effect_spine : public effect_abstract {};

}  // namespace ns_effect

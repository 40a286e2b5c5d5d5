/*
 * Separates what callers ask for from what is loaded: requests sit in the reserved members until
 * the routine started by awake() has measured the rectangle and tried to build the model. Position
 * and size getters combine the live anchored position with that measured rectangle, so they are
 * meaningful once is_init_complete() is true.
 */
#pragma once
// ns_unit::unit_ui: a unit shown as a small animated figure on a screen
// outside battle. It loads its interface skeleton over up to 100 frames,
// remembers flip, speed, tap area and fitting asked for before that, plays
// "attack" when tapped (not while a list scrolls) and "idle" after it, and
// can scale itself to fit a height.
#include <memory>
#include <string>

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "engine/vec.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "frame/rect.h"
#include "ui/model_spine_ui.h"
#include "units/unit_local_data.h"

namespace ns_unit {

class unit_ui : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_unit.unit_ui";
  static constexpr const char* ANI_NAME_IDLE = "idle";
  static constexpr const char* ANI_NAME_ATTACK = "attack";
  static constexpr int LOAD_FRAMES_MAX = 100;
  using delegate_event = void();

  multicast_event<delegate_event> event_click;
  // Also raised when loading ran out of frames, so a listener must still test model() for null.
  multicast_event<delegate_event> event_init_complete;

  // Set by the template.
  void set_parts(engine::rect_transform* in_rect, engine::skeleton_graphic* in_model_obj, engine::button* in_btn);

  // Restarts loading if called again; awake() makes the first call.
  void init();
  bool ani_idle();
  bool ani_attack();
  void set_flip(bool in_is_flip);
  // Needs the unit's data row for its default direction and returns false without one.
  bool set_dir(unit_enum::dir in_dir);
  void set_scale_info(float in_height, float in_max_scale);
  bool refresh_scale();
  bool dispatch_click() { return event_click.dispatch(); }
  bool dispatch_init_complete() { return event_init_complete.dispatch(); }
  engine::game_object* get_game_obj() const { return owner(); }
  void onClick();
  void onComplete(const std::string& in_name);
  void dispose() override;

  engine::vec2 position() const;
  void set_position(engine::vec2 in_position);
  float rect_x() const { return rect_.x(); }
  float rect_y() const { return rect_.y(); }
  float width() const { return rect_.width(); }
  float height() const { return rect_.height(); }
  float unit_x() const { return position().x + rect_.x(); }
  void set_unit_x(float in_x);
  // Lower edge of the figure, taking the rectangle's y as its middle: 70 + 0 - 50 gives 20.
  float unit_y() const { return position().y + rect_.y() - rect_.height_half(); }
  void set_unit_y(float in_y);
  bool btn_interactable() const;
  void set_btn_interactable(bool in_interactable);
  const std::shared_ptr<const unit_local_data>& get_unit_local_data() const { return unit_local_data_; }
  void set_unit_local_data(std::shared_ptr<const unit_local_data> in_row) { unit_local_data_ = std::move(in_row); }
  bool is_init_complete() const { return is_init_complete_; }
  // -1 stands for "no model yet", even when a speed is already stored.
  float speed() const { return model_ ? model_->speed() : -1.0f; }
  void set_speed(float in_speed);
  // Stays owned by the figure and is destroyed in dispose(), so callers should not keep the
  // pointer.
  model::model_spine_ui* model() const { return model_.get(); }

 protected:
  void awake() override { init(); }

 private:
  engine::routine load();
  bool parts_ready() const;
  void build_model();

  engine::ref<engine::rect_transform> rect_transform_;
  engine::ref<engine::skeleton_graphic> model_obj_;
  engine::ref<engine::button> btn_;
  // Handed back to the button in dispose() to remove the tap callback.
  int click_id_ = 0;
  // Measured once per load, relative to the anchored position; it does not follow later size
  // changes.
  ns_rect::rect_xy rect_;
  std::unique_ptr<model::model_spine_ui> model_;
  std::shared_ptr<const unit_local_data> unit_local_data_;
  engine::routine_handle loading_;
  bool is_init_complete_ = false;
  bool is_btn_interactable_reserved_ = true;
  bool is_flip_reserved_ = false;
  // Below 1 means that no fitting was asked for.
  float rect_height_reserved_ = -1.0f;
  float max_scale_reserved_ = 1.0f;
  float speed_reserved_ = 1.0f;
};

}  // namespace ns_unit

#pragma once
// ns_unit::model_obj: the component on a battle unit's model object, the
// child that carries the skeleton. It moves, scales and colours the model
// relative to the unit root for what must not move the unit in the battle
// logic: the shake back of a normal hit, the skill push (handed to the root
// through event_pos_reset when it ends), the fall of a tower unit, the
// squash of the flat state and the red hit flash.
//
// "Ping-pong" here is one pass there and one back: the flash goes red and
// back once, a normal push goes out and returns, each over twice the
// duration, and then completes.
#include <cstdint>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/tween_ease.h"
#include "engine/vec.h"
#include "frame/multicast_event.h"
#include "frame/rect.h"

namespace engine {
class renderer;
}

namespace ns_unit {

class model_obj : public engine::component {
 public:
  enum class MOVE_STATE : int32_t { NONE = 0, KNOCK_BACK_NORMAL = 1, KNOCK_BACK_SKILL = 2, MOVE_Y = 3 };
  using delegate_pos_reset = void();
  static constexpr engine::color TWINKLE_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

  multicast_event<delegate_pos_reset> event_pos_reset;

  bool init();
  // Lights, reflections, shadows, motion vectors and dynamic occlusion off on
  // the mesh renderer; false without one.
  bool reset_setting();
  // Resting place (−centre x, half height − centre y, 0); moves there unless a
  // tween runs. False for no rectangle.
  bool set_rect(const ns_rect::rect_center* in_rect);
  void reset_pos();
  bool knock_back_normal(float in_x, float in_duration);
  bool knock_back_skill(float in_x, float in_duration, bool in_is_force);
  bool move_y(float in_y, float in_duration, float in_delay, engine::tween_ease in_ease);
  void kill_tween_move();
  bool set_twinkle(float in_duration);
  void kill_tween_twinkle();
  void reset_twinkle();
  bool tween_scale(float in_x, float in_y, float in_z, float in_duration);
  void kill_tween_scale();
  void reset();
  void kill_tween();
  void reset_scale();
  bool dispatch_pos_reset() const { return event_pos_reset.dispatch(); }

  bool is_tween_ing() const;
  MOVE_STATE move_state() const { return move_state_; }
  void set_move_state(MOVE_STATE in_state) { move_state_ = in_state; }
  bool is_knock_back_ing() const {
    return move_state_ == MOVE_STATE::KNOCK_BACK_NORMAL || move_state_ == MOVE_STATE::KNOCK_BACK_SKILL;
  }
  bool is_knock_back_skill_ing() const { return move_state_ == MOVE_STATE::KNOCK_BACK_SKILL; }
  engine::vec3 position() const;
  void set_position(engine::vec3 in_position);
  engine::vec3 scale() const;
  void set_scale(engine::vec3 in_scale);
  engine::vec3 moved_pos() const;
  engine::vec3 pos_default() const { return pos_default_; }
  engine::renderer* material() const;
  engine::color color() const;
  void set_color(const engine::color& in_color);

 protected:
  void awake() override { init(); }
  void on_destroy() override;

 private:
  void stop_move_tween();
  void on_move_end(bool in_is_dispatch);

  engine::vec3 pos_default_{};
  MOVE_STATE move_state_ = MOVE_STATE::NONE;
  int move_tween_id_ = 0;
  int twinkle_tween_id_ = 0;
  int scale_tween_id_ = 0;
};

}  // namespace ns_unit

#pragma once
// What a battle unit asks of its view: the skeletal model, the model object
// that carries it, and the overlay with the hp and curse gauges and the buff
// icons. The view classes implement it; the unit owns its view and hears the
// model's animation events through the events below. A unit without view
// refuses every animation request and shows nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/vec.h"
#include "frame/battle_enums.h"
#include "frame/multicast_event.h"
#include "frame/rect.h"

namespace ns_unit {

class unit_view {
 public:
  virtual ~unit_view() = default;

  // --- skeletal model ------------------------------------------------------------
  // False when the animation is missing or cannot play.
  virtual bool play(const std::string& in_name, bool in_is_loop, bool in_use_blending) = 0;
  virtual bool has_ani(const std::string& in_name) const = 0;
  virtual void stop() = 0;
  virtual void resume() = 0;
  virtual void set_speed(float in_speed) = 0;
  virtual void set_alpha(float in_alpha) = 0;
  virtual void set_color(float in_r, float in_g, float in_b, float in_a) = 0;
  virtual void set_flip(bool in_is_flip) = 0;
  virtual void set_sorting_order(int32_t in_order) = 0;
  virtual bool is_hurt_ani_ing() const = 0;
  virtual bool is_skill_ani_ing() const = 0;
  virtual bool is_attack_ani_ing() const = 0;
  virtual std::vector<engine::vec2> bullet_pos_list() const = 0;
  // The world points of the model's skill bullet bones; none without them.
  virtual std::vector<engine::vec2> skill_bullet_pos_list() const { return {}; }
  // The world point of the model's "hit" bone; (0, 0) without one.
  virtual engine::vec2 hit_pos() const { return {}; }
  // The world point of the model's skill "hit" bone; (0, 0) without one.
  virtual engine::vec2 skill_hit_pos() const { return {}; }

  // --- model object --------------------------------------------------------------
  // Places the model relative to the body rectangle.
  virtual void set_model_rect(const ns_rect::rect_center& in_rect) = 0;
  virtual void reset_model_obj() = 0;
  virtual void set_model_visible(bool in_visible) = 0;
  virtual void tween_scale(float in_x, float in_y, float in_z, float in_duration) = 0;
  // Moves the model object to the unit's y plus the difference (bouncing
  // ease-out) after the delay; false when it cannot.
  virtual bool move_model_y(float in_diff_y, float in_duration, float in_delay) = 0;
  // The model object's pushes: its x, whether one runs, a skill push or a
  // normal push to an x over a time, and stopping a running one (its
  // position reset fires first).
  virtual float model_x() const = 0;
  virtual bool is_knock_back_ing() const = 0;
  virtual bool knock_back_skill(float in_target_x, float in_duration) = 0;
  virtual bool knock_back_normal(float in_target_x, float in_duration) = 0;
  virtual void stop_knock_back() = 0;
  // The red hit flash with the tint shader; false when the shader cannot be set.
  virtual bool set_twinkle() = 0;
  virtual bool reset_twinkle() = 0;
  // The displacement the model object moved away from rest, then back at rest.
  virtual engine::vec2 take_moved_pos() = 0;

  // --- overlay: gauges and buff icons ----------------------------------------------
  virtual void set_hp_gauge_type(unit_enum::hp_gauge_type in_type) = 0;
  virtual bool refresh_hp_gauge(int32_t in_hp, int32_t in_max_hp) = 0;
  // False when the overlay refuses to show it.
  virtual bool show_hp_gauge() = 0;
  virtual void hide_hp_gauge() = 0;
  virtual bool refresh_curse_gauge(int32_t in_curse) = 0;
  virtual bool show_curse_gauge() = 0;
  virtual void hide_curse_gauge() = 0;
  virtual void reset_gauge_pos(float in_body_height) = 0;
  // True when the icon showed or hid.
  virtual bool buff_show(int32_t in_buff_index, float in_ratio) = 0;
  virtual bool buff_hide(int32_t in_buff_index) = 0;
  virtual bool is_buff_showing(int32_t in_buff_index) const = 0;
  virtual void reset_buff() = 0;

  // The model's events, raised on the main thread inside its update.
  multicast_event<void(std::vector<engine::vec2>)> event_attack;
  multicast_event<void()> event_attack_ani_end;
  multicast_event<void(int32_t)> event_skill;
  multicast_event<void()> event_skill_ani_end;
  multicast_event<void()> event_dead_ani_end;
  multicast_event<void()> event_hurt_ani_end;
  multicast_event<void()> event_appear_ani_end;
  multicast_event<void(std::string)> event_ani_end;
  multicast_event<void()> event_pos_reset;
};

}  // namespace ns_unit

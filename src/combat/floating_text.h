#pragma once
// ns_effect::floating_text: the shared sequence of the damage numbers and
// the kill texts, all in game time: a pop from scale 0 to a peak in 0.1 s,
// down to the resting size in 0.1 s, a hold of 0.4 s, then a rise of 1 over
// 2 s while the colour fades towards its transparent self by a factor of
// 2 x frame time each unpaused frame; at 2 s or alpha below 0.01 it ends
// (at most 2.6 s in all). Pooled; any pooled text serves any request.
#include <cstdint>
#include <string>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "frame/pool_abstract.h"

namespace ns_effect {

class floating_text : public engine::component, public ns_pool::pool_item {
 public:
  static constexpr float START_SCALE = 0.0f;
  static constexpr float START_DURATION = 0.1f;
  static constexpr float MID_DURATION = 0.1f;
  static constexpr float HOLD_DURATION = 0.4f;
  static constexpr float RISE = 1.0f;
  static constexpr float ALPHA_ANI_DURATION = 2.0f;
  static constexpr float ALPHA_END = 0.01f;
  using delegate_complete = void(floating_text* in_text);

  multicast_event<delegate_complete> event_complete;

  // Set by the template.
  void set_text(engine::text* in_text) { txt_ = in_text; }
  void set_transform(engine::game_object* in_node) { transform_ = in_node; }

  bool is_same_index(int) const override { return true; }
  engine::game_object* get_game_obj() const override { return owner(); }
  virtual void dispose();

  bool start_tween();
  void onComplete1();
  void onComplete2();
  void onComplete3();
  void ani_move_for_hide();
  void onCompleteAll();
  void stop();
  void hide();
  void kill_tween();
  bool dispatch_complete() { return event_complete.dispatch(this); }

  engine::text* text() const { return txt_.get(); }
  engine::game_object* node() const { return transform_.get(); }
  bool is_playing() const { return is_playing_; }
  bool is_fading() const { return is_playing_alpha_ani_; }

 protected:
  // Visible, tweens stopped, flags cleared, at (x, y), scale 0, with that colour and text.
  bool reset_internal(float in_x, float in_y, const engine::color& in_color, const std::string& in_text);
  virtual float peak_scale() const = 0;
  virtual float rest_scale() const = 0;
  void update() override;
  void on_destroy() override;

 private:
  int scale_to(float in_scale, float in_duration, void (floating_text::*in_next)());

  engine::ref<engine::text> txt_;
  engine::ref<engine::game_object> transform_;
  engine::color hide_color_{0.0f, 0.0f, 0.0f, 1.0f};
  bool is_playing_ = false;
  bool is_playing_alpha_ani_ = false;
  float alpha_ani_time_ = 0.0f;
};

// A number over a unit or at a point: skill damage, damage over time, heals.
class damage_effect : public floating_text {
 public:
  static constexpr float MID_SCALE = 2.5f;
  static constexpr float END_SCALE = 1.0f;
  bool show(float in_x, float in_y, const engine::color& in_color, int32_t in_value) {
    return reset(in_x, in_y, in_color, in_value);
  }
  bool reset(float in_x, float in_y, const engine::color& in_color, int32_t in_value);

 protected:
  float peak_scale() const override { return MID_SCALE; }
  float rest_scale() const override { return END_SCALE; }
};

// "{0}KILL" over the unit that killed, sized and coloured by its kill count.
class kill_string : public floating_text {
 public:
  static constexpr const char* FORMAT_SUFFIX = "KILL";
  static constexpr const char* COLOR_MANY = "#00c8bd";
  static constexpr int32_t RED_MAX = 9;
  static constexpr float POP_OVER = 0.5f;
  bool show(float in_x, float in_y, int32_t in_value) { return reset(in_x, in_y, in_value); }
  bool reset(float in_x, float in_y, int32_t in_value);
  static engine::color get_color(int32_t in_value);
  // clamp(0.05 x count + 0.8, 0.8, 2).
  static float calc_font_scale(int32_t in_value);
  float font_scale() const { return font_scale_; }

 protected:
  float peak_scale() const override { return font_scale_ + POP_OVER; }
  float rest_scale() const override { return font_scale_; }

 private:
  float font_scale_ = 1.0f;
};

}  // namespace ns_effect

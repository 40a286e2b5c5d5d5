/*
 * Fades a decoration frame by frame. `hide_tween` sets the tint shader and the first step,
 * `update` picks the step by `mode_`, and each step advances the shared `time_` until `duration_`
 * is reached. The tint step hands over to the opacity step, which ends by restoring the shader and
 * hiding the object.
 */
#include "battle_modes/deco/deco_obj_spine.h"

#include <algorithm>

#include "frame/game_mgr.h"
#include "frame/shader_loader.h"

namespace ns_deco {

namespace {

const std::string& loader_shader(bool in_tint) {
  // Static because the function returns a reference; `set_shader` refuses this empty name.
  static const std::string none;
  const ns_loader::shader_loader* loader = ns_loader::shader_loader::instance();
  if (loader == nullptr) return none;
  return in_tint ? loader->shader_spine_tint() : loader->shader_spine_normal();
}

engine::color mix(const engine::color& in_from, const engine::color& in_to, float in_t) {
  return {in_from.r + (in_to.r - in_from.r) * in_t, in_from.g + (in_to.g - in_from.g) * in_t,
          in_from.b + (in_to.b - in_from.b) * in_t, in_from.a + (in_to.a - in_from.a) * in_t};
}

// The step's share done after this frame's scaled time.
float advance(float& io_time, float in_duration) {
  // The clamp stops a long frame from overshooting: 0.55 s of a 0.5 s step gives 1, not 1.1. The
  // division needs a positive duration, which both callers check first.
  io_time += game_mgr::instance().time_elapsed();
  return std::clamp(io_time / in_duration, 0.0f, 1.0f);
}

}  // namespace

bool deco_obj_spine::show() {
  if (!deco_obj::show()) return false;
  set_alpha(1.0f);
  return true;
}

bool deco_obj_spine::hide_tween() {
  if (!set_shader(loader_shader(true))) return hide_internal();
  duration_ = STEP_TIME;
  mode_ = HIDE_TWEEN_STEP1;
  time_ = 0.0f;
  color_start_ = {0.0f, 0.0f, 0.0f, 1.0f};
  color_end_ = {1.0f, 1.0f, 1.0f, 1.0f};
  return true;
}

bool deco_obj_spine::set_hide_tween_step2() {
  mode_ = HIDE_TWEEN_STEP2;
  time_ = 0.0f;
  duration_ = STEP_TIME;
  return true;
}

void deco_obj_spine::update() {
  // At most one step runs per frame, so the opacity starts in the frame after the tint ends.
  if (mode_ == HIDE_TWEEN_STEP2) hide_alpha();
  else if (mode_ == HIDE_TWEEN_STEP1) hide_bright();
}

bool deco_obj_spine::hide_bright() {
  engine::renderer* shown = material();
  if (duration_ <= 0.0f || shown == nullptr) return false;
  const float t = advance(time_, duration_);
  shown->set_material_color(BLACK, mix(color_start_, color_end_, t));
  if (time_ < duration_) return true;
  // A virtual call, so a derived decoration can act at the change of step.
  return set_hide_tween_step2();
}

bool deco_obj_spine::hide_alpha() {
  if (duration_ <= 0.0f || material() == nullptr) return false;
  set_alpha(1.0f - advance(time_, duration_));
  if (time_ < duration_) return true;
  mode_ = IDLE;
  set_shader(loader_shader(false));
  hide_internal();
  return true;
}

bool deco_obj_spine::set_alpha(float in_value) {
  engine::renderer* shown = material();
  if (shown == nullptr) return false;
  // Read, change and write back, so that only the alpha changes and the red, green and blue stay.
  engine::color c = shown->material_color();
  c.a = in_value;
  shown->set_material_color(c);
  return true;
}

bool deco_obj_spine::set_shader(const std::string& in_shader) {
  engine::renderer* shown = material();
  if (in_shader.empty() || shown == nullptr) return false;
  shown->set_shader_name(in_shader);
  return true;
}

}  // namespace ns_deco

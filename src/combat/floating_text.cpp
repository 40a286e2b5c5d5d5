/*
 * Shows a number that pops up, settles, holds, and then rises while it fades. reset_internal
 * starts a chain in which the end of each tween starts the next step; the fade itself is done by
 * update, frame by frame, and leads to onCompleteAll. stop ends the chain at any point, so one
 * object can be used again and again.
 */
#include "combat/floating_text.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "frame/game_info_mgr.h"
#include "frame/util_mgr.h"

namespace ns_effect {

namespace {

constexpr engine::color RED{1.0f, 0.0f, 0.0f, 1.0f};

// Linear per channel: 0 gives in_a and 1 gives in_b. in_t is not limited here, so the caller keeps
// it in range.
engine::color blend(const engine::color& in_a, const engine::color& in_b, float in_t) {
  return {in_a.r + (in_b.r - in_a.r) * in_t, in_a.g + (in_b.g - in_a.g) * in_t, in_a.b + (in_b.b - in_a.b) * in_t,
          in_a.a + (in_b.a - in_a.a) * in_t};
}

}  // namespace

bool floating_text::reset_internal(float in_x, float in_y, const engine::color& in_color, const std::string& in_text) {
  engine::text* text = txt_.get();
  engine::game_object* node = transform_.get();
  if (text == nullptr || node == nullptr) return false;
  owner()->set_active(true);
  // Ends a chain still running and clears is_playing_; otherwise start_tween would refuse and the
  // old tweens would go on.
  stop();
  owner()->set_local_position({in_x, in_y, 0.0f});
  node->set_local_scale({START_SCALE, START_SCALE, START_SCALE});
  text->set_color(in_color);
  text->set_text(in_text);
  start_tween();
  return true;
}

int floating_text::scale_to(float in_scale, float in_duration, void (floating_text::*in_next)()) {
  engine::tween_params params;
  params.duration = in_duration;
  params.listener = this;
  // The next step is passed as a member pointer, so one helper serves both scale steps.
  params.on_complete = [this, in_next] { (this->*in_next)(); };
  return engine::tween_scale(transform_.get(), {in_scale, in_scale, in_scale}, std::move(params));
}

bool floating_text::start_tween() {
  if (is_playing_ || transform_.get() == nullptr) return false;
  is_playing_ = true;
  scale_to(peak_scale(), START_DURATION, &floating_text::onComplete1);
  return true;
}

void floating_text::onComplete1() { scale_to(rest_scale(), MID_DURATION, &floating_text::onComplete2); }

void floating_text::onComplete2() {
  engine::tween_params hold;
  hold.duration = HOLD_DURATION;
  hold.listener = this;
  hold.on_complete = [this] { onComplete3(); };
  // The value itself is not used: this tween is only a timer for the hold.
  engine::tween_value(owner(), 0.0f, 1.0f, std::move(hold), {});
}

void floating_text::onComplete3() {
  if (engine::text* text = txt_.get()) {
    // The target is the present colour with alpha 0, so the fade leaves red, green and blue alone.
    hide_color_ = text->get_color();
    hide_color_.a = 0.0f;
  }
  is_playing_alpha_ani_ = true;
  alpha_ani_time_ = 0.0f;
  ani_move_for_hide();
}

void floating_text::ani_move_for_hide() {
  engine::game_object* object = owner();
  // No on_complete here: the rise runs beside the fade, and update decides when both end.
  engine::tween_params rise;
  rise.duration = ALPHA_ANI_DURATION;
  rise.listener = this;
  const float from = object->local_position().y;
  engine::tween_value(object, from, from + RISE, std::move(rise), [object](float v) {
    engine::vec3 p = object->local_position();
    p.y = v;
    object->set_local_position(p);
  });
}

void floating_text::update() {
  engine::text* text = txt_.get();
  if (!is_playing_alpha_ani_ || text == nullptr || game_info_mgr::instance().is_pause()) return;
  const float dt = engine::delta_time();
  alpha_ani_time_ += dt;
  // Each frame covers a part of the gap that is left: at 0.1 s a frame, alpha goes from 1 to 0.8
  // to 0.64. It only nears 0, hence the two limits below; the cap at 1 stops a frame over 0.5 s
  // from overshooting.
  text->set_color(blend(text->get_color(), hide_color_, std::min(1.0f, 2.0f * dt)));
  if (alpha_ani_time_ > ALPHA_ANI_DURATION || text->get_color().a < ALPHA_END) onCompleteAll();
}

void floating_text::onCompleteAll() {
  stop();
  dispatch_complete();
  hide();
}

void floating_text::stop() {
  kill_tween();
  is_playing_ = false;
  is_playing_alpha_ani_ = false;
  alpha_ani_time_ = 0.0f;
}

void floating_text::hide() { owner()->set_active(false); }

void floating_text::kill_tween() {
  // Both objects carry tweens: the scale steps run on transform_, the hold and the rise on the
  // owner.
  engine::stop_tweens(owner());
  engine::stop_tweens(transform_.get());
}

void floating_text::dispose() {
  stop();
  event_complete.clear();
}

void floating_text::on_destroy() { dispose(); }

bool damage_effect::reset(float in_x, float in_y, const engine::color& in_color, int32_t in_value) {
  return reset_internal(in_x, in_y, in_color, std::to_string(in_value));
}

bool kill_string::reset(float in_x, float in_y, int32_t in_value) {
  // Set before reset_internal, which starts the first scale tween at once.
  font_scale_ = calc_font_scale(in_value);
  return reset_internal(in_x, in_y, get_color(in_value), std::to_string(in_value) + FORMAT_SUFFIX);
}

engine::color kill_string::get_color(int32_t in_value) {
  if (in_value <= RED_MAX) return RED;
  return util_mgr::instance().convert_color_using_string(COLOR_MANY, RED);
}

float kill_string::calc_font_scale(int32_t in_value) {
  // A value of 10 gives 1.3; the scale stops growing at 24, and 0 or less stays at 0.8.
  return std::clamp(0.05f * static_cast<float>(in_value) + 0.8f, 0.8f, 2.0f);
}

}  // namespace ns_effect

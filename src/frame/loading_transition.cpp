/*
 * Shows and hides a picture, at once or by fading its alpha. Both tween methods start play_tween
 * from the current alpha, so a reversal halfway continues from there without a jump. target_alpha_
 * remembers where the last fade leads, which lets repeated requests be recognised. The configured
 * duration is available only after awake has run.
 */
#include "frame/loading_transition.h"

#include "engine/game_object.h"
#include "frame/loading_indicator.h"

loading_transition::loading_transition(loading_indicator* in_indicator, float in_time)
    : indicator_(in_indicator), time_(in_time) {
  // Transparent until first faded in.
  fade_.set_alpha(0.0f);
}

// Keeps the duration the scene configured, for requests that ask for none.
void loading_transition::awake() { origin_time_ = time_; }

int loading_transition::show(bool in_is_show_indicator) {
  if (in_is_show_indicator && indicator_) indicator_->show();
  owner()->set_active(true);
  return 1;
}

int loading_transition::hide() {
  if (indicator_) indicator_->hide();
  target_alpha_ = 0.0f;
  fade_.stop();
  owner()->set_active(false);
  return 1;
}

int loading_transition::show_tween(float in_time) {
  if (is_visible() && target_alpha_ == 1.0f) return 0;
  if (indicator_) indicator_->show();
  owner()->set_active(true);
  return play_tween(fade_.alpha(), 1.0f, in_time, {});
}

int loading_transition::hide_tween(float in_time) {
  if (is_visible() && target_alpha_ == 0.0f) return 0;
  if (indicator_) indicator_->hide();
  owner()->set_active(true);
  // The owner stays active during the fade; hide runs from the completion callback and deactivates
  // it.
  return play_tween(fade_.alpha(), 0.0f, in_time, [this] { hide(); });
}

int loading_transition::play_tween(float in_src_alpha, float in_dest_alpha, float in_time,
                                   std::function<void()> in_callback) {
  // A request for where a running fade already goes leaves that fade alone.
  if (in_dest_alpha == target_alpha_ && fade_.is_playing()) return 1;
  fade_.stop();
  target_alpha_ = in_dest_alpha;
  // With a configured 1.0, a request for 0.05 lasts 1.0, while 0.1 or more is taken as given.
  const float duration = in_time < MIN_TIME ? origin_time_ : in_time;
  time_ = duration;
  return fade_.begin(*this, in_src_alpha, in_dest_alpha, duration, std::move(in_callback));
}

bool loading_transition::is_visible() const { return owner()->active_self(); }

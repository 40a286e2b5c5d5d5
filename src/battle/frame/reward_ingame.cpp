/*
 * Runs a drop's short life: enabling the object starts a routine that waits, then starts the fade
 * and the rise together and switches the object off once their time is over. The parts it works on
 * are looked up on waking unless they were set before; a missing one is logged and its step fails
 * with false, while the rest of the routine goes on.
 */
#include "battle/frame/reward_ingame.h"

#include "engine/game_object.h"
#include "engine/tween.h"
#include "frame/log_mgr.h"
#include "goods/reward_util_pic.h"

namespace ns_reward::ingame {

void reward_abstract::init() {
  // The fade stands on the drop or on its picture, whose body it fades.
  if (!tween_) tween_ = get_component_in_children<::tween_alpha>(true);
  // tag() is virtual, so the log entry names the derived class.
  if (!tween_) log_mgr::instance().log_error(tag(), "tween");
}

void reward_abstract::on_enable() { start_routine(life()); }

engine::routine reward_abstract::life() {
  co_await engine::wait_seconds(WAIT_TIME);
  tween_alpha(FADE_TIME);
  tween_move(FADE_TIME);
  // Both tweens run side by side, so one wait of FADE_TIME covers them.
  co_await engine::wait_seconds(FADE_TIME);
  owner()->set_active(false);
}

bool reward_abstract::tween_alpha(float in_duration) {
  ::tween_alpha* tween = tween_.get();
  if (tween == nullptr) return false;
  tween->set_loop_type(engine::tween_loop::none);
  tween->set_duration(in_duration);
  tween->set_alpha_from(1.0f);
  tween->set_alpha_to(0.0f);
  tween->stop_tween();
  return tween->start_tween();
}

bool reward_abstract::tween_move(float in_duration) {
  engine::vec3 to = owner()->position();
  // Measured from where the drop stands at this moment: y 2.0 goes to 2.5.
  to.y += RISE;
  engine::tween_params params;
  params.duration = in_duration;
  return engine::tween_move(owner(), to, params) > 0;
}

void reward_normal::init() {
  reward_abstract::init();
  if (!sprite_renderer_) sprite_renderer_ = get_component_in_children<engine::sprite_renderer>(true);
  if (!sprite_renderer_) log_mgr::instance().log_error(TAG, "sprite_renderer");
}

bool reward_normal::set_info(int32_t in_type, int32_t in_index) {
  engine::sprite_renderer* renderer = sprite_renderer_.get();
  if (renderer == nullptr) return false;
  engine::sprite_ptr pic = util_pic().get_pic(in_type, in_index);
  if (!pic) return false;
  renderer->set_sprite(std::move(pic));
  return true;
}

}  // namespace ns_reward::ingame

/*
 * Runs one skill use on two timers and draws its visuals. play() starts the timers, then the sound
 * and visuals; the first timer calls do_effect(), the second calls do_effect() again and then
 * complete(). The did_do_effect_ flag makes the second call harmless when the first has already
 * applied the use. Derived classes supply show_effects(), which turns the target list into
 * play_effect() calls.
 */
#include "combat/skill_obj_normal.h"

#include <algorithm>

#include "combat/effect_enum.h"
#include "combat/effect_mgr.h"
#include "combat/particle_mgr.h"
#include "combat/skill_obj_mgr.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "frame/timer.h"

namespace ns_skill_obj {

namespace {
using obj_type = ns_effect::effect_enum::obj_type;
}  // namespace

bool skill_obj_normal::play() {
  start_timers();
  play_sound();
  show_effects();
  return true;
}

bool skill_obj_normal::reset() {
  stop_timers();
  return skill_obj_base::reset();
}

bool skill_obj_normal::do_effect() {
  // The flag is set before the work starts, so a call that comes back in during shake() or the
  // manager's do_effect() returns false instead of applying the use twice.
  if (did_do_effect_ || did_complete_) return false;
  did_do_effect_ = true;
  shake();
  return skill_obj_mgr::instance().do_effect(skill_obj_data_.get(), true);
}

bool skill_obj_normal::complete() {
  stop_timers();
  return skill_obj_base::complete();
}

void skill_obj_normal::start_timers() {
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (timer == nullptr) return;
  // A second play() must drop the running pair first; otherwise their ids would be overwritten and
  // stop_timers() could no longer remove them.
  stop_timers();
  // The callbacks reach the object through this ref and check it when they fire, so a null answer
  // ends them quietly.
  const engine::ref<skill_obj_normal> self(this);
  effect_timer_id_ = timer->start_using_sec(
      ns_timer::timer_enum::SKILL_OBJ_DO_EFFECT, skill_obj_info_.effect_time, false,
      [self](const ns_timer::timer_obj_list&) {
        if (skill_obj_normal* obj = self.get()) {
          obj->effect_timer_id_ = -1;
          obj->do_effect();
        }
      },
      {}, false);
  complete_timer_id_ = timer->start_using_sec(
      ns_timer::timer_enum::SKILL_OBJ_COMPLETE, skill_obj_info_.complete_time, false,
      [self](const ns_timer::timer_obj_list&) {
        if (skill_obj_normal* obj = self.get()) {
          // Cleared before complete(), whose stop_timers() then no longer holds the id of the
          // timer that is firing now.
          obj->complete_timer_id_ = -1;
          obj->do_effect();
          obj->complete();
        }
      },
      {}, false);
}

void skill_obj_normal::stop_timers() {
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (timer != nullptr) {
    timer->remove_item(effect_timer_id_);
    timer->remove_item(complete_timer_id_);
  }
  effect_timer_id_ = -1;
  complete_timer_id_ = -1;
}

void skill_obj_normal::play_effect(float in_center_x, float in_center_y, float in_width_half, float in_height_half,
                                   float in_delay_sec, float in_scale_x, float in_scale_y,
                                   engine::game_object* in_parent) const {
  const auto kind = static_cast<obj_type>(skill_obj_info_.obj_type);
  // Object types other than these two show nothing. A particle takes only the centre, the delay
  // and the x scale; half sizes, y scale and parent are dropped.
  if (kind == obj_type::SPINE) {
    engine::game_object* parent = skill_obj_info_.is_effect_need_parent ? in_parent : nullptr;
    ns_effect::effect_mgr::instance().dispatch_make(skill_obj_info_.sub_type, in_center_x, in_center_y,
                                                    in_width_half, in_height_half, in_delay_sec, in_scale_x,
                                                    in_scale_y, parent, false);
  } else if (kind == obj_type::PARTICLE) {
    ns_particle::particle_mgr::instance().show_particle(skill_obj_info_.sub_type, in_center_x, in_center_y,
                                                        in_delay_sec, in_scale_x);
  }
}

std::optional<ns_rect::rect> skill_obj_normal_all::get_target_rect() const {
  if (!skill_obj_data_) return std::nullopt;
  std::optional<ns_rect::rect> box;
  for (const auto& target : skill_obj_data_->target_list) {
    const ns_unit::unit* u = target.get();
    if (u == nullptr) continue;
    // The first present target seeds the box and later ones stretch it. Units spanning 2 to 3 and
    // 5 to 6 give left 1 and right 7. Top grows by max and bottom by min, as y points up, and
    // neither gets the margin.
    if (!box) {
      box = ns_rect::rect(u->left() - 1.0f, u->right() + 1.0f, u->top(), u->bottom());
      continue;
    }
    box->set_left(std::min(box->left(), u->left() - 1.0f));
    box->set_right(std::max(box->right(), u->right() + 1.0f));
    box->set_top(std::max(box->top(), u->top()));
    box->set_bottom(std::min(box->bottom(), u->bottom()));
  }
  return box;
}

void skill_obj_normal_all::show_effects() {
  const auto box = get_target_rect();
  if (!box) return;
  // The scatter is only a picture: it draws from the presentation source.
  engine::random_source& random = engine::presentation_random();
  // A settings count of 4 is raised to 10, while 25 stays 25.
  const int32_t count = std::max(skill_obj_info_.max_count, MIN_EFFECT_COUNT);
  for (int32_t k = 0; k < count; ++k) {
    const float x = random.range(box->left(), box->right());
    // Height comes from the fixed band, not from the box, so only the targets' horizontal spread
    // matters here.
    const float y = random.range(SCATTER_Y_MIN, SCATTER_Y_MAX);
    play_effect(x, y, 0.0f, 0.0f, static_cast<float>(k) * skill_obj_info_.delay_sec, 0.0f, 0.0f, nullptr);
  }
}

void skill_obj_normal_each::show_effects() {
  if (!skill_obj_data_) return;
  float delay = 0.0f;
  for (const auto& target : skill_obj_data_->target_list) {
    ns_unit::unit* u = target.get();
    if (u == nullptr) continue;
    play_effect(u->center_x(), u->center_y(), u->width_half(), u->height_half(), delay, 0.0f, 0.0f, u->owner());
    // Only present targets advance the delay, so a missing one leaves no gap in the sequence.
    delay += skill_obj_info_.delay_sec;
  }
}

}  // namespace ns_skill_obj

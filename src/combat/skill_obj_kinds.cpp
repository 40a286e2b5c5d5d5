/*
 * Lays out the effects of skills with a pattern of their own and limits the hits of the dragon's
 * claw. The show_effects methods work out positions from the target rectangle, the user or the
 * camera's view, and show nothing when that is absent. The sweeps issue all their effects in one
 * call and spread them over time by growing delays.
 */
#include "combat/skill_obj_kinds.h"

#include "engine/color.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/shared_enums.h"
#include "ui/camera_mgr.h"
#include "units/unit.h"

namespace ns_skill_obj {

namespace {
using sweep = skill_obj_sweep;
using ns_team::team_enum;
}  // namespace

void skill_obj_kenji::show_effects() {
  const auto box = get_target_rect();
  if (!box) return;
  play_effect(box->center_x(), box->center_y(), 0.0f, 0.0f, EFFECT_DELAY_SEC, EFFECT_SCALE, EFFECT_SCALE, nullptr);
  // The setting governs only the blink; the slash is shown either way.
  if (game_info_mgr::instance().use_effect())
    game_event_mgr::instance().dispatch_blink(engine::color{0.0f, 0.0f, 1.0f, 1.0f}, BLINK_SEC, 0.0f, 1.0f);
}

void skill_obj_dragon_fire::show_effects() {
  const ns_unit::unit* from = skill_obj_data_ ? skill_obj_data_->from.get() : nullptr;
  const auto view = ns_camera::camera_mgr::instance().camera_rect();
  if (from == nullptr || !view) return;
  float x = 0.0f, end = 0.0f, step = 0.0f;
  if (from->team() == team_enum::MY_TEAM) {
    x = view->left(), end = view->right(), step = sweep::STEP;
  } else if (from->team() == team_enum::ENEMY_TEAM) {
    x = view->right(), end = view->left(), step = -sweep::STEP;
  } else {
    return;
  }
  float delay = 0.0f;
  // At least one column is shown. In a view 10 wide, columns stand at 0 to 8.75 from the starting
  // edge, and the step to 10 ends the loop: eight columns, the last delayed by 0.7 s.
  do {
    for (int32_t i = 0; i < sweep::ROWS; ++i)
      play_effect(x, view->top() - sweep::STEP * static_cast<float>(i), 0.0f, 0.0f, delay, sweep::SCALE, sweep::SCALE,
                  nullptr);
    x += step;
    delay += skill_obj_info_.delay_sec;
  } while (!sweep::check_arrived(x, end, step));
}

void skill_obj_fire_line::show_effects() {
  const ns_unit::unit* from = skill_obj_data_ ? skill_obj_data_->from.get() : nullptr;
  if (from == nullptr) return;
  const bool is_right = from->target_dir() == ns_unit::unit_enum::dir::RIGHT;
  const float step = is_right ? sweep::STEP : -sweep::STEP;
  const engine::vec2 hit = from->get_skill_hit_pos();
  // A point of (0, 0) counts as no hit point.
  const bool has_hit = hit.x != 0.0f || hit.y != 0.0f;
  float x = has_hit ? hit.x : (is_right ? from->right() + FRONT_GAP : from->left() - FRONT_GAP);
  const float y = has_hit ? hit.y : from->center_y();
  const float end = x + (is_right ? LENGTH : -LENGTH);
  float delay = 0.0f;
  // The end itself gets no effect: from x = 0 facing right, eight effects stand at 0 to 8.75.
  for (; !sweep::check_arrived(x, end, step); x += step) {
    play_effect(x, y, 0.0f, 0.0f, delay, sweep::SCALE, sweep::SCALE, nullptr);
    delay += skill_obj_info_.delay_sec;
  }
}

void skill_obj_fireball_type3::show_effects() {
  const auto view = ns_camera::camera_mgr::instance().camera_rect();
  // The layout ignores the user's team, but a user that has left cancels the rain.
  if (!skill_obj_data_ || !skill_obj_data_->from.get() || !view) return;
  for (int32_t i = 0; i < sweep::ROWS; ++i) {
    const float y = view->top() - sweep::STEP * static_cast<float>(i);
    const float delay = skill_obj_info_.delay_sec * static_cast<float>(i);
    float x = view->left();
    for (int32_t n = 0; n < MAX_PER_ROW; ++n, x += sweep::STEP) {
      play_effect(x, y, 0.0f, 0.0f, delay, sweep::SCALE, sweep::SCALE, nullptr);
      // Checked after the effect is played, so a view 10 wide gets nine per row, the last on the
      // right edge.
      if (sweep::check_arrived(x, view->right())) break;
    }
  }
}

bool skill_obj_dragons_claw::reset() {
  // Without this a pooled object would keep its count of 3 and refuse every hit of its next play.
  count_ = 0;
  return skill_obj_actor_spine_each::reset();
}

bool skill_obj_dragons_claw::do_effect() {
  if (count_ >= MAX_COUNT) return false;
  if (!skill_obj_actor_spine_each::do_effect()) return false;
  // Only a hit that took effect counts. Clearing the flag readies the object for the next one,
  // which leaves count_ as the limit.
  ++count_;
  did_do_effect_ = false;
  return true;
}

}  // namespace ns_skill_obj

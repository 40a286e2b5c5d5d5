/*
 * Plays a skill's skeleton animation and turns its callbacks into game steps: a skill event
 * applies the effect and the end of the normal animation completes the object. The model is built
 * on the first successful init() and kept until dispose(). Of the two variants, one applies the
 * whole use at once and stands relative to the user, the other applies it to one target and stands
 * on that target.
 */
#include "combat/skill_obj_actor_spine.h"

#include "combat/skill_obj_mgr.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "frame/util_mgr.h"
#include "frame/util_transform.h"
#include "units/unit.h"
#include "units/view_frame.h"

namespace ns_skill_obj {

bool skill_obj_actor_spine::init(skill_ptr in_skill, data_ptr in_data, const skill_obj_info& in_info,
                                 int32_t in_target_index) {
  // Runs first because the placement below reads the settings it stores.
  if (!skill_obj_actor::init(std::move(in_skill), std::move(in_data), in_info, in_target_index)) return false;
  if (!model_obj_) engine::report(TAG, "model_obj");
  // Reported only while there is no model yet; a later init() may lack the collider and then keeps
  // the earlier rect_.
  if (rect_collider_.get() == nullptr && !model_) engine::report(TAG, "rect_collider");
  // Skipped once a model exists, so a reused object does not attach its listeners twice.
  if (!model_ && model_obj_) {
    auto made = std::make_unique<model::model_spine>();
    // If this fails the model stays null, init() still returns true, and play() answers false.
    if (made->init(model_obj_.get())) {
      model_ = std::move(made);
      listen(model_->event_event, this, &skill_obj_actor_spine::onEvent);
      listen(model_->event_complete, this, &skill_obj_actor_spine::onComplete);
    }
    util_mgr::instance().reset_mesh_renderer_setting(model_obj_->get_component<engine::mesh_renderer>());
  }
  if (auto frame = ns_unit::take_frame_rect(rect_collider_)) rect_ = *frame;
  ns_unit::place_by_anchor(model_obj_.get(), rect_, skill_obj_info_.anchor);
  return true;
}

bool skill_obj_actor_spine::play() {
  if (!model_) return false;
  model_->resume();
  play_sound();
  return model_->play(ANI_NORMAL, false, true);
}

void skill_obj_actor_spine::hide() {
  skill_obj_actor::hide();
  stop();
}

void skill_obj_actor_spine::dispose() {
  skill_obj_actor::dispose();
  if (model_) model_->dispose();
  model_.reset();
}

// Events with values 1, 0, 0 apply the use twice: the 1 reopens the effect, the first 0 leaves it
// marked done, and the last event is refused.
void skill_obj_actor_spine::onEvent(const std::string& in_name, int32_t in_value) {
  if (in_name != EVENT_SKILL) return;
  // A positive value marks an animation with more hits to come.
  if (do_effect() && in_value > 0) did_do_effect_ = false;
}

void skill_obj_actor_spine::onComplete(const std::string& in_name) {
  // The end of another animation does not complete the object.
  if (in_name == ANI_NORMAL) complete();
}

bool skill_obj_actor_spine_all::do_effect() {
  if (!skill_obj_actor_spine::do_effect()) return false;
  // Reached only when the use applied, so a refused or failed use does not shake.
  shake();
  return true;
}

// Without a user, or with a user whose team is -1, the object stays where it was.
void skill_obj_actor_spine_all::refresh_pos() {
  const ns_unit::unit* from = skill_obj_data_ ? skill_obj_data_->from.get() : nullptr;
  if (from == nullptr) return;
  const int team = from->team_for_find_target();
  if (team == -1) return;
  const bool is_enemy = team == ns_team::team_enum::ENEMY_TEAM;
  set_flip(is_enemy && skill_obj_info_.is_flip_enemy_team);
  const float offset = is_enemy ? skill_obj_info_.pos_x_enemy_offset : skill_obj_info_.pos_x_offset;
  // The height runs from POS_Y_MIN at ratio 0 to POS_Y_MIN + POS_Y_RANGE at ratio 1. Sideways, a
  // user at x 3 with offset 2 puts the object at 5.
  owner()->set_position({from->x() + offset, POS_Y_MIN + POS_Y_RANGE * skill_obj_info_.pos_y_ratio, 0.0f});
}

// Null for a negative index, one past the end of the list, or an empty entry, so callers test the
// result.
ns_unit::unit* skill_obj_actor_spine_each::target() const {
  if (!skill_obj_data_ || target_index_ < 0) return nullptr;
  const auto& list = skill_obj_data_->target_list;
  if (static_cast<size_t>(target_index_) >= list.size()) return nullptr;
  return list[static_cast<size_t>(target_index_)].get();
}

bool skill_obj_actor_spine_each::do_effect() {
  ns_unit::unit* on = target();
  // The target is tested first: without one the object is not marked done, and a later call can
  // still apply the effect.
  if (on == nullptr || !begin_effect()) return false;
  // Objects on the other targets stay still. Unlike the variant above, the shake comes before the
  // use and does not depend on its result.
  if (is_main_target()) shake();
  return skill_obj_mgr::instance().do_effect_each(skill_obj_data_.get(), on, true);
}

void skill_obj_actor_spine_each::refresh_pos() {
  const ns_unit::unit* on = target();
  if (on == nullptr) return;
  // Worked out from the target's centre and half sizes, so targets of different size get different
  // places.
  const engine::vec2 p =
      util_transform::instance().calc_pos(static_cast<util_transform::anchor>(skill_obj_info_.show_pos),
                                          on->center_x(), on->center_y(), on->width_half(), on->height_half());
  owner()->set_local_position({p.x, p.y, 0.0f});
}

}  // namespace ns_skill_obj

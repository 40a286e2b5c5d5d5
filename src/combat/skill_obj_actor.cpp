/*
 * Runs a skill object on its play time and guards its effect against repeats. Timed calls and
 * calls from subclasses meet in begin_effect(), whose flag refuses a further use until something
 * clears it.
 */
#include "combat/skill_obj_actor.h"

#include "combat/skill_obj_mgr.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "frame/game_info_mgr.h"

namespace ns_skill_obj {

bool skill_obj_actor::init(skill_ptr in_skill, data_ptr in_data, const skill_obj_info& in_info,
                           int32_t in_target_index) {
  return skill_obj_base::init(std::move(in_skill), std::move(in_data), in_info, in_target_index);
}

bool skill_obj_actor::reset() {
  skill_obj_base::reset();
  // Subclasses place the object here, so each reset places it anew.
  refresh_pos();
  play_time_ = 0.0f;
  return true;
}

void skill_obj_actor::show() { owner()->set_active(true); }
void skill_obj_actor::hide() { owner()->set_active(false); }

void skill_obj_actor::dispose() {
  ComponentCustomCallback::dispose();
  skill_obj_data_.reset();
  // Without this pointer update() returns at once, so a frame after disposal changes nothing.
  skill_data_.reset();
}

void skill_obj_actor::update() {
  if (did_do_effect_ || !skill_data_ || game_info_mgr::instance().is_pause()) return;
  play_time_ += engine::delta_time();
  if (play_time_ >= skill_obj_info_.effect_time) do_effect();
  if (play_time_ >= skill_obj_info_.complete_time) {
    // When one frame passes both times, begin_effect() refuses this second call.
    do_effect();
    complete();
  }
}

bool skill_obj_actor::begin_effect() {
  if (did_do_effect_ || did_complete_) return false;
  // Set before the use is handed on, so a call made from within it is refused.
  did_do_effect_ = true;
  return true;
}

bool skill_obj_actor::do_effect() {
  return begin_effect() && skill_obj_mgr::instance().do_effect(skill_obj_data_.get(), true);
}

}  // namespace ns_skill_obj

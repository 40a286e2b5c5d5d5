/*
 * Holds the state of one use for a skill object: init stores it, reset clears both flags before a
 * play, and complete reports to the manager at most once until the next reset.
 */
#include "combat/skill_obj_base.h"

#include "combat/skill_obj_mgr.h"
#include "frame/sound_helper.h"
#include "ui/camera_mgr.h"

namespace ns_skill_obj {

bool skill_obj_base::init(skill_ptr in_skill, data_ptr in_data, const skill_obj_info& in_info,
                          int32_t in_target_index) {
  // Both pointers are checked before anything moves, so a refused init leaves the object as it
  // was.
  if (!in_skill || !in_data) return false;
  skill_data_ = std::move(in_skill);
  skill_obj_data_ = std::move(in_data);
  skill_obj_info_ = in_info;
  target_index_ = in_target_index;
  return true;
}

bool skill_obj_base::reset() {
  did_do_effect_ = false;
  did_complete_ = false;
  return true;
}

bool skill_obj_base::complete() {
  if (did_complete_) return false;
  did_complete_ = true;
  return skill_obj_mgr::instance().dispatch_skill_obj_complete(this);
}

void skill_obj_base::shake() const {
  ns_camera::camera_mgr::instance().shake(skill_obj_info_.shake_amount, skill_obj_info_.shake_time);
}

void skill_obj_base::play_sound() const { ns_sound::sound_helper::instance().play_effect_skill(skill_index()); }

}  // namespace ns_skill_obj

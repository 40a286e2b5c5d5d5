/*
 * Connects the unit's model interface to the skeleton wrapper: calls from the unit go down to
 * `model_`, and the wrapper's events come back up through onEvent and onComplete as the base
 * class's events. Construction binds first and subscribes second; dispose drops the wrapper
 * together with the bone pointers found through it. While `model_` is null, playback and tint
 * calls return false.
 */
#include "units/unit_model_spine.h"

#include <string>

#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "ui/util_spine.h"
#include "units/unit.h"

namespace ns_unit {

// The order matters: add_event subscribes only to a wrapper that init has already made.
unit_model_spine::unit_model_spine(unit* in_unit) : unit_model_abstract(in_unit) {
  init();
  add_event();
}

unit_model_spine::~unit_model_spine() { dispose(); }

void unit_model_spine::init() {
  if (unit_ == nullptr || model_) return;
  auto* skeleton = unit_->owner()->get_component_in_children<engine::skeleton_animation>(true);
  if (skeleton == nullptr) return;
  auto made = std::make_unique<model::model_spine>();
  // `model_` is set only after the wrapper's own init succeeds, so a failed bind leaves it null
  // and the bone lookups below do not run.
  if (!made->init(skeleton->owner())) return;
  model_ = std::move(made);
  bullet_bone_list_ = collect_bones("bullet");
  skill_bullet_bone_list_ = collect_bones("skill_bullet");
  hit_bone_ = model_->find_bone("hit");
  skill_hit_bone_ = model_->find_bone("skill_hit");
}

unit_model_spine::bone_list unit_model_spine::collect_bones(const char* in_prefix) const {
  bone_list found;
  // Gaps are skipped and the list is packed, so an index is not a bone number: with bullet1 and
  // bullet3 present, index 1 holds bullet3.
  for (int n = 1; n <= BULLET_BONE_MAX; ++n)
    if (const auto* bone = model_->find_bone(std::string(in_prefix) + std::to_string(n))) found.push_back(bone);
  return found;
}

bool unit_model_spine::add_event() {
  if (!unit_model_abstract::add_event()) return false;
  if (model_) {
    model_->event_event.subscribe(this, &unit_model_spine::onEvent);
    model_->event_complete.subscribe(this, &unit_model_spine::onComplete);
  }
  return true;
}

bool unit_model_spine::remove_event() {
  if (!unit_model_abstract::remove_event()) return false;
  if (model_) {
    model_->event_event.unsubscribe(this, &unit_model_spine::onEvent);
    model_->event_complete.unsubscribe(this, &unit_model_spine::onComplete);
  }
  return true;
}

void unit_model_spine::dispose() {
  unit_model_abstract::dispose();
  // Without a wrapper there is nothing more to release, so a repeated call, such as the
  // destructor's after an explicit dispose, ends here.
  if (!model_) return;
  model_->dispose();
  model_.reset();
  bullet_bone_list_.clear();
  skill_bullet_bone_list_.clear();
  hit_bone_ = nullptr;
  skill_hit_bone_ = nullptr;
}

bool unit_model_spine::set_color(float in_r, float in_g, float in_b, float in_a) {
  if (!model_) return false;
  model_->set_color({in_r, in_g, in_b, in_a});
  return true;
}

bool unit_model_spine::set_alpha(float in_alpha) {
  if (!model_) return false;
  model_->set_alpha(in_alpha);
  return true;
}

bool unit_model_spine::set_flip(bool in_is_flip) { return model_ && model_->set_flip(in_is_flip); }
bool unit_model_spine::resume() { return model_ && model_->resume(); }
bool unit_model_spine::stop() { return model_ && model_->stop(); }

bool unit_model_spine::ani_start(const std::string& in_name, bool in_is_loop, bool in_use_blending) {
  return model_ && model_->play(in_name, in_is_loop, in_use_blending);
}

bool unit_model_spine::set_speed(float in_speed) { return model_ && model_->set_speed(in_speed); }

// Both bullet lists share `positions_`: the next read of either one overwrites what an earlier
// pointer shows, so a caller that needs both must copy the first.
const unit_model_abstract::pos_list* unit_model_spine::read_positions(const bone_list& in_bones) {
  positions_ = util_spine::instance().get_bone_pos_list(model_.get(), &in_bones);
  return positions_ ? &*positions_ : nullptr;
}

engine::vec2 unit_model_spine::get_hit_pos() const {
  return util_spine::instance().get_bone_pos(model_.get(), hit_bone_);
}

engine::vec2 unit_model_spine::get_skill_hit_pos() const {
  return util_spine::instance().get_bone_pos(model_.get(), skill_hit_bone_);
}

bool unit_model_spine::has_ani(const std::string& in_name) const { return model_ && model_->has_ani(in_name); }

std::string unit_model_spine::current_ani_name() const { return model_ ? model_->current_ani_name() : std::string{}; }

void unit_model_spine::set_sorting_order(int in_order) {
  if (model_) model_->set_sorting_order(in_order);
}

void unit_model_spine::onEvent(const std::string& in_name, int32_t in_value) {
  if (in_name == EVENT_ATTACK) {
    // Read now: the positions of the frame in which the event fires.
    const pos_list* positions = get_bullet_pos_list();
    // The conditional yields a copy, so a listener that reads positions again does not change the
    // list it was handed. With no positions the event still fires, with an empty list.
    dispatch_attack(positions ? *positions : pos_list{});
  } else if (in_name == EVENT_SKILL) {
    dispatch_skill(in_value);
  }
}

void unit_model_spine::onComplete(const std::string& in_name) {
  if (in_name.empty()) return;
  if (in_name == ANI_ATTACK) {
    dispatch_attack_ani_end();
  } else if (in_name == ANI_SKILL) {
    dispatch_skill_ani_end();
  } else if (in_name == ANI_DEAD) {
    dispatch_dead_ani_end();
  } else if (in_name == ANI_HURT) {
    dispatch_hurt_ani_end();
  } else if (in_name == ANI_APPEAR) {
    dispatch_appear_ani_end();
  } else if (in_name == ANI_DEFENSE_READY) {
    // This completion is consumed here and raises no event. The looping defense reports its own
    // completion through the last branch.
    ani_start(ANI_DEFENSE, true, true);
  } else {
    dispatch_ani_end(in_name);
  }
}

}  // namespace ns_unit

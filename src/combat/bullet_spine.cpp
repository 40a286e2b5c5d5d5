/*
 * Plays an attack animation at the target instead of flying there. init builds the model once and
 * listens to it, and set_data uses the same model for the next record. The animation sets the
 * timing: its attack event hurts, and its end hurts and reports completion.
 */
#include "combat/bullet_spine.h"

#include "combat/bullet_data.h"
#include "engine/game_object.h"
#include "ui/model_spine.h"

namespace ns_bullet {

// Defined here, where model_spine is a complete type, because destroying the owned model needs
// that.
bullet_spine::bullet_spine() = default;
bullet_spine::~bullet_spine() = default;

bool bullet_spine::add_event() {
  if (!model_ || !bullet_abstract::add_event()) return false;
  listen(model_->event_event, this, &bullet_spine::onEvent);
  listen(model_->event_complete, this, &bullet_spine::onComplete);
  return true;
}

bool bullet_spine::remove_event() { return bullet_abstract::remove_event(); }

void bullet_spine::dispose() {
  bullet_abstract::dispose();
  if (model_) model_->dispose();
}

bool bullet_spine::init(record_ptr in_record) {
  if (!bullet_abstract::init(std::move(in_record))) return false;
  type_ = bullet_enum::item_type::SPINE;
  if (!row()) return false;
  if (!model_) {
    model_ = std::make_unique<model::model_spine>();
    if (!model_->init(owner())) return false;
  }
  if (!set_pos() || !start_flight()) return false;
  // set_data does not repeat this step; listening twice would call each handler twice.
  add_event();
  return true;
}

bool bullet_spine::set_data(record_ptr in_record) {
  if (!bullet_abstract::set_data(std::move(in_record)) || !model_) return false;
  return set_pos() && start_flight();
}

bool bullet_spine::set_pos() {
  const std::optional<engine::vec3> at = dest_point(0.2f);
  if (!at || owner() == nullptr) return false;
  owner()->set_position(*at);
  return true;
}

void bullet_spine::start_move() {
  if (did_start_ || !model_) return;
  did_start_ = true;
  model_->play(ANI_ATTACK, false, false);
}

void bullet_spine::onEvent(const std::string& in_name, int32_t) {
  if (in_name == EVENT_ATTACK) do_hurt();
}

void bullet_spine::onComplete(const std::string& in_ani_name) {
  if (in_ani_name == ANI_ATTACK) onArrived();
}

void bullet_spine::onArrived() {
  if (!did_start_) return;
  did_start_ = false;
  // An animation that raised no attack event still hurts here, before completion is reported.
  do_hurt();
  dispatch_complete();
}

}  // namespace ns_bullet

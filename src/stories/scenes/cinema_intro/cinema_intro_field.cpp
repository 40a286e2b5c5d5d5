/*
 * Moves the intro's scenery with tweens in answer to tutorial events. Waking hides and places the
 * crystal, starts a light shake of the whole field, then connects the events. Later events change
 * the shake, drop one piece or the whole field, pause or resume a fall, and show or hide the
 * crystal. The shake and the whole-field fall both act on the owner object, so the first is
 * stopped before the second begins.
 */
#include "stories/scenes/cinema_intro/cinema_intro_field.h"

#include "combat/particle_mgr.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/tween_kind.h"
#include "frame/sound_mgr.h"
#include "frame/util_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_scene_story_cinema_intro {

using ns_tutorial::tutorial_enum;

// The order of the pieces is the index the fall event uses. Call this before awake, or init finds
// no crystal to hide and place.
void field::set_parts(std::vector<engine::game_object*> in_pieces, engine::game_object* in_crystal) {
  fields_.assign(in_pieces.begin(), in_pieces.end());
  crystal_ = in_crystal;
}

void field::awake() {
  init();
  add_event();
}

void field::init() {
  if (engine::game_object* gem = crystal_.get()) {
    util_mgr::instance().set_visible_obj(gem, false);
    // Only x and y are replaced; the crystal keeps its own depth.
    const engine::vec3 at = gem->position();
    gem->set_position({CRYSTAL_X, CRYSTAL_Y, at.z});
  }
  shake(SHAKE_START);
}

bool field::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  listen(tutorials.event_field_fall, this, &field::onFieldFall);
  listen(tutorials.event_field_fall_play, this, &field::onFieldFallPlay);
  listen(tutorials.event_field_shake, this, &field::onFieldShake);
  listen(tutorials.event_state_change, this, &field::onTutoStateChange);
  return true;
}

int field::shake(float in_amount) {
  // The old loop goes first so that shakes replace each other instead of piling up.
  stop_shake();
  engine::tween_params loop;
  loop.duration = SHAKE_LOOP_TIME;
  loop.loop = engine::tween_loop::loop;
  return engine::tween_shake(owner(), {in_amount, in_amount, 0.0f}, loop) > 0 ? 1 : 0;
}

int field::stop_shake() {
  engine::stop_tweens(owner(), engine::tween_kind::shake, true);
  return 1;
}

engine::game_object* field::get_item(int32_t in_index) const {
  if (in_index < 0 || static_cast<size_t>(in_index) >= fields_.size()) return nullptr;
  return fields_[static_cast<size_t>(in_index)].get();
}

int field::set_fall(int32_t in_index) {
  return set_fall_internal(get_item(in_index), PIECE_FALL_TIME, engine::tween_ease::in_quart);
}

// The target is a fixed height, not a distance: a piece at (4, 1, 0) ends at (4, -10, 0). A null
// object, such as get_item gives for an index past the end, returns 0 without a sound.
int field::set_fall_internal(engine::game_object* in_object, float in_time, engine::tween_ease in_ease) {
  if (in_object == nullptr) return 0;
  const engine::vec3 at = in_object->position();
  engine::tween_params fall;
  fall.duration = in_time;
  fall.ease = in_ease;
  engine::tween_move(in_object, {at.x, FALL_Y, at.z}, fall);
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_effect(ns_sound::sound_enum::effect_type::EARCHQUAKE_SHORT, FALL_VOLUME, false);
  return 1;
}

void field::onFieldFall(int32_t in_index) {
  // Zero and above name one piece and leave the shake running; a negative index drops the whole
  // field.
  if (in_index >= 0) {
    set_fall(in_index);
    return;
  }
  stop_shake();
  set_fall_internal(owner(), FIELD_FALL_TIME, engine::tween_ease::in_cubic);
}

// Only move tweens are held or resumed, so a running shake carries on.
void field::onFieldFallPlay(bool in_is_play) {
  if (in_is_play) engine::resume_tweens(owner(), engine::tween_kind::move, true);
  else engine::pause_tweens(owner(), engine::tween_kind::move, true);
}

void field::onTutoStateChange(tutorial_enum::state::value in_state, const std::any&) {
  if (!is_active_and_enabled()) return;
  if (in_state != tutorial_enum::state::CRYSTAL_SHOW && in_state != tutorial_enum::state::CRYSTAL_HIDE) return;
  engine::game_object* gem = crystal_.get();
  // A missing crystal, or one whose visibility could not be set, ends the talk. Otherwise the
  // particle plays at the crystal for showing and hiding alike.
  if (gem == nullptr || util_mgr::instance().set_visible_obj(gem, in_state == tutorial_enum::state::CRYSTAL_SHOW) == 0) {
    ns_tutorial::tutorial_mgr::instance().end(false);
    return;
  }
  const engine::vec3 at = gem->position();
  ns_particle::particle_mgr::instance().show_particle_appear(at.x, at.y);
}

}  // namespace ns_scene_story_cinema_intro

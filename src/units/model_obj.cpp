/*
 * Runs the model's movement, flash and scaling as tweens, with one remembered id for each, 0
 * meaning none. Movement also has a state, which decides whether a new push is refused, replaces
 * the old one or first hands its distance over. A normal push ends at the resting place, while a
 * skill push or a vertical move ends by dispatching event_pos_reset. Its listener is expected to
 * read moved_pos, move the root and then call reset_pos, since the model is left displaced until
 * then.
 */
#include "units/model_obj.h"

#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/tween.h"

namespace ns_unit {

namespace {

engine::vec3 lerp(engine::vec3 in_a, engine::vec3 in_b, float in_t) {
  return {in_a.x + (in_b.x - in_a.x) * in_t, in_a.y + (in_b.y - in_a.y) * in_t, in_a.z + (in_b.z - in_a.z) * in_t};
}

engine::color lerp(const engine::color& in_a, const engine::color& in_b, float in_t) {
  return {in_a.r + (in_b.r - in_a.r) * in_t, in_a.g + (in_b.g - in_a.g) * in_t, in_a.b + (in_b.b - in_a.b) * in_t,
          in_a.a + (in_b.a - in_a.a) * in_t};
}

// One pass out and one back, 2 x in_duration in all, as a value 0..1..0.
template <class Apply>
int ping_pong_once(engine::component* in_owner, float in_duration, Apply in_apply, std::function<void()> in_done) {
  engine::tween_params params;
  params.duration = 2.0f * in_duration;
  params.listener = in_owner;
  params.on_complete = std::move(in_done);
  // The tween runs from 0 to 2 and the second half is mirrored, so 1.5 is applied as 0.5. With a
  // duration of 0.1 the peak comes at 0.1 s and the end at 0.2 s.
  return engine::tween_value(in_owner->owner(), 0.0f, 2.0f, std::move(params),
                             [in_apply](float v) { in_apply(v <= 1.0f ? v : 2.0f - v); });
}

}  // namespace

bool model_obj::init() {
  move_state_ = MOVE_STATE::NONE;
  return reset_setting();
}

bool model_obj::reset_setting() {
  auto* mesh = get_component<engine::mesh_renderer>();
  if (mesh == nullptr) return false;
  mesh->set_use_light_probes(false);
  mesh->set_use_reflection_probes(false);
  mesh->set_shadow_casting_mode(engine::mesh_renderer::shadow_casting::OFF);
  mesh->set_receive_shadows(false);
  mesh->set_motion_vector_mode(engine::mesh_renderer::motion_vectors::FORCE_NO_MOTION);
  mesh->set_allow_occlusion_when_dynamic(false);
  return true;
}

bool model_obj::set_rect(const ns_rect::rect_center* in_rect) {
  if (in_rect == nullptr) return false;
  // A centre of (0.1, 0.5) with half height 0.5 gives (-0.1, 0, 0).
  pos_default_ = {-in_rect->center_x(), in_rect->height_half() - in_rect->center_y(), 0.0f};
  // Any tween on the object counts, a flash or scaling included. The new resting place is stored
  // all the same and takes effect at the next reset_pos.
  if (!is_tween_ing()) reset_pos();
  return true;
}

void model_obj::reset_pos() { owner()->set_local_position(pos_default_); }

void model_obj::stop_move_tween() {
  engine::stop_tween(move_tween_id_);
  move_tween_id_ = 0;
}

void model_obj::on_move_end(bool in_is_dispatch) {
  // Id and state are cleared before the dispatch, so a listener that starts a new move is not
  // refused and its id is not overwritten afterwards.
  move_tween_id_ = 0;
  move_state_ = MOVE_STATE::NONE;
  if (in_is_dispatch)
    dispatch_pos_reset();
  else
    reset_pos();
}

bool model_obj::knock_back_normal(float in_x, float in_duration) {
  if (in_duration <= 0.0f || move_state_ != MOVE_STATE::NONE) return false;
  // Even with no move running this puts the model back at rest, so the world position read below
  // is the resting one. The target x is a world coordinate too.
  kill_tween_move();
  move_state_ = MOVE_STATE::KNOCK_BACK_NORMAL;
  const engine::vec3 from = owner()->position();
  const engine::vec3 to{in_x, from.y, from.z};
  engine::game_object* object = owner();
  move_tween_id_ = ping_pong_once(
      this, in_duration, [object, from, to](float t) { object->set_position(lerp(from, to, t)); },
      [this] { on_move_end(false); });
  return true;
}

bool model_obj::knock_back_skill(float in_x, float in_duration, bool in_is_force) {
  // A vertical move cannot be interrupted by a skill push, forced or not; a running skill push
  // gives way only to a forced one.
  if (in_duration <= 0.0f || move_state_ == MOVE_STATE::MOVE_Y) return false;
  if (move_state_ == MOVE_STATE::KNOCK_BACK_SKILL && !in_is_force) return false;
  if (move_state_ == MOVE_STATE::KNOCK_BACK_SKILL) {
    // The unit keeps the distance already covered.
    stop_move_tween();
    move_state_ = MOVE_STATE::NONE;
    // Must come before the start position is read: the listener moves the root and puts the model
    // back to rest, and the new push starts from there. The other branch throws away the distance
    // of a normal push.
    dispatch_pos_reset();
  } else {
    kill_tween_move();
  }
  move_state_ = MOVE_STATE::KNOCK_BACK_SKILL;
  const engine::vec3 from = owner()->position();
  engine::tween_params params;
  params.duration = in_duration;
  params.listener = this;
  params.on_complete = [this] { on_move_end(true); };
  move_tween_id_ = engine::tween_move(owner(), {in_x, from.y, from.z}, std::move(params));
  return true;
}

bool model_obj::move_y(float in_y, float in_duration, float in_delay, engine::tween_ease in_ease) {
  if (in_duration <= 0.0f) return false;
  // Drops a running push without dispatching, so its distance is lost to the root. The model is at
  // rest before its start height is read.
  kill_tween_move();
  move_state_ = MOVE_STATE::MOVE_Y;
  engine::game_object* object = owner();
  engine::tween_params params;
  params.duration = in_duration;
  params.delay = in_delay;
  params.ease = in_ease;
  params.listener = this;
  params.on_complete = [this] { on_move_end(true); };
  // Works on local y, unlike the pushes, and rereads the position at every step so that x and z
  // keep whatever they hold.
  move_tween_id_ = engine::tween_value(object, object->local_position().y, in_y, std::move(params), [object](float v) {
    engine::vec3 p = object->local_position();
    p.y = v;
    object->set_local_position(p);
  });
  return true;
}

// Cancels without telling listeners: the completion callback is not what resets the state here, so
// it is done by hand.
void model_obj::kill_tween_move() {
  stop_move_tween();
  move_state_ = MOVE_STATE::NONE;
  reset_pos();
}

bool model_obj::set_twinkle(float in_duration) {
  if (in_duration <= 0.0f) return false;
  kill_tween_twinkle();
  const engine::color from = color();
  twinkle_tween_id_ = ping_pong_once(
      this, in_duration, [this, from](float t) { set_color(lerp(from, TWINKLE_COLOR, t)); },
      [this] { twinkle_tween_id_ = 0; });
  return true;
}

void model_obj::kill_tween_twinkle() {
  engine::stop_tween(twinkle_tween_id_);
  twinkle_tween_id_ = 0;
}

void model_obj::reset_twinkle() {
  kill_tween_twinkle();
  set_color({});
}

bool model_obj::tween_scale(float in_x, float in_y, float in_z, float in_duration) {
  if (in_duration <= 0.0f) return false;
  kill_tween_scale();
  engine::tween_params params;
  params.duration = in_duration;
  params.listener = this;
  params.on_complete = [this] { scale_tween_id_ = 0; };
  scale_tween_id_ = engine::tween_scale(owner(), {in_x, in_y, in_z}, std::move(params));
  return true;
}

void model_obj::kill_tween_scale() {
  engine::stop_tween(scale_tween_id_);
  scale_tween_id_ = 0;
}

void model_obj::kill_tween() {
  // Stops everything on the object at once, so all three ids must be cleared with it. The move
  // state is left to the caller.
  engine::stop_tweens(owner());
  move_tween_id_ = twinkle_tween_id_ = scale_tween_id_ = 0;
}

void model_obj::reset() {
  // Tweens stop first, otherwise a running one could write over the restored colour, place or
  // scale. An unfinished push is discarded, not handed to the root.
  kill_tween();
  set_color({});
  reset_pos();
  reset_scale();
  move_state_ = MOVE_STATE::NONE;
}

void model_obj::reset_scale() { owner()->set_local_scale({1.0f, 1.0f, 1.0f}); }

bool model_obj::is_tween_ing() const { return engine::tween_count(owner()) > 0; }
engine::vec3 model_obj::position() const { return owner()->local_position(); }
void model_obj::set_position(engine::vec3 in_position) { owner()->set_local_position(in_position); }
engine::vec3 model_obj::scale() const { return owner()->local_scale(); }
void model_obj::set_scale(engine::vec3 in_scale) { owner()->set_local_scale(in_scale); }

engine::vec3 model_obj::moved_pos() const {
  const engine::vec3 p = owner()->local_position();
  // Measured from the resting place in local space: resting at x -0.1 and standing at 0.9 gives
  // 1.0, the amount the root has to take over.
  return {p.x - pos_default_.x, p.y - pos_default_.y, p.z - pos_default_.z};
}

engine::renderer* model_obj::material() const { return get_component<engine::renderer>(); }

engine::color model_obj::color() const {
  const engine::renderer* r = material();
  return r ? r->material_color() : engine::color{};
}

void model_obj::set_color(const engine::color& in_color) {
  if (auto* r = material()) r->set_material_color(in_color);
}

void model_obj::on_destroy() {
  // The tween callbacks hold raw pointers to this component and its object, so they must be
  // stopped before both go away.
  kill_tween();
  event_pos_reset.clear();
}

}  // namespace ns_unit

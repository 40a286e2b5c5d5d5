/*
 * Runs property animations on game objects, one list of them per app. The tween_* functions check
 * their arguments, capture the starting value and hand a tween_state to tween_system::add(). Once
 * a frame tick() steps the list: advance_pass() turns time into linear progress, the ease curve
 * bends it, and apply() writes the property or calls back. Callbacks may start or stop tweens in
 * the middle of that pass, so a stopped tween is first marked dead and erased only when no pass is
 * running.
 */
#include "engine/tween.h"
#include "engine/tween_kind.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/path_curve.h"
#include "engine/per_app_state.h"
#include "engine/game_object.h"
#include "engine/tween_path.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/renderer.h"
#include "engine/time.h"

namespace engine {

namespace detail {
// The count each game object keeps of its tweens not yet ended.
struct tween_counts {
  static int32_t& of(game_object& io_object) noexcept { return io_object.live_tweens_; }
};
}  // namespace detail

namespace {

// One tween, held through a unique_ptr so that its address survives growth of the list. The use of
// `from` and `to` depends on the kind: value and fade read only x, rotate only z, move and scale
// all three axes, and a shake keeps its amount per axis in `to`.
struct tween_state {
  int id = 0;
  tween_kind kind = tween_kind::value;
  ref<game_object> target;
  ref<component> listener;
  // A destroyed listener and one that was never given both read as null through the ref; this flag
  // tells them apart.
  bool has_listener = false;
  tween_params params;
  std::function<void(float)> on_update;
  // A path tween: a value tween from 0 to 1 that moves its object along the
  // curve itself, then calls on_step (no closure to reach the curve through).
  std::optional<detail::path_curve> path;
  std::function<void()> on_step;
  vec3 from{};
  vec3 to{};
  color from_color{};
  color to_color{};
  vec3 shake_offset{};  // the offset the last shake advance applied
  float pass_time = 0.0f;
  bool backwards = false;
  int64_t born_frame = 0;
  bool dead = false;
  bool paused = false;

  bool callbacks_allowed() const { return !has_listener || listener.get() != nullptr; }
};

vec3 lerp(vec3 in_a, vec3 in_b, float in_t) noexcept {
  return {in_a.x + (in_b.x - in_a.x) * in_t, in_a.y + (in_b.y - in_a.y) * in_t,
          in_a.z + (in_b.z - in_a.z) * in_t};
}

vec3 add(vec3 in_a, vec3 in_b) noexcept { return {in_a.x + in_b.x, in_a.y + in_b.y, in_a.z + in_b.z}; }
vec3 sub(vec3 in_a, vec3 in_b) noexcept { return {in_a.x - in_b.x, in_a.y - in_b.y, in_a.z - in_b.z}; }

// Moves the pass clock on by in_dt; answers the linear progress of the pass
// and whether a tween_loop::none tween has ended.
float advance_pass(tween_state& in_t, float in_dt, bool& out_finished) {
  out_finished = false;
  if (in_t.params.delay > 0.0f) {
    in_t.params.delay -= in_dt;
    // Negative progress tells step() that the delay is still running and the property must not be
    // touched.
    if (in_t.params.delay > 0.0f) return -1.0f;
    // The delay is now zero or below, and what it overshot by belongs to the pass: a delay of 0.5
    // with a step of 0.7 leaves 0.2 for the first pass.
    in_dt = -in_t.params.delay;
    in_t.params.delay = 0.0f;
  }
  const float duration = in_t.params.duration;
  // Also keeps the divisions below from dividing by zero. A looping tween with such a duration
  // sits at its end value and never finishes.
  if (duration <= 0.0f) {
    out_finished = in_t.params.loop == tween_loop::none;
    return 1.0f;
  }
  in_t.pass_time += in_dt;
  if (in_t.params.loop == tween_loop::none) {
    if (in_t.pass_time < duration) return in_t.pass_time / duration;
    out_finished = true;
    return 1.0f;
  }
  if (in_t.pass_time >= duration) {
    // One large step may span many passes; count them instead of looping.
    const float passes = std::floor(in_t.pass_time / duration);
    // With a duration of 1 and a pass time of 3.2, three passes are counted and 0.2 is kept. Three
    // is odd, so a ping_pong tween that ran forwards now runs backwards and the answer is 1 - 0.2
    // = 0.8.
    in_t.pass_time -= passes * duration;
    // Float rounding can leave the remainder just outside the pass; starting the pass at 0 keeps
    // the progress within 0 to 1.
    if (in_t.pass_time < 0.0f || in_t.pass_time >= duration) in_t.pass_time = 0.0f;
    if (in_t.params.loop == tween_loop::ping_pong && std::fmod(passes, 2.0f) != 0.0f)
      in_t.backwards = !in_t.backwards;
  }
  const float t = in_t.pass_time / duration;
  return in_t.backwards ? 1.0f - t : t;
}

// Swaps the old offset for a new one relative to where the object is now, so movement from
// elsewhere between two advances is kept. An object at x 10 with an old offset of 2 and a new one
// of -1 goes to 7. At zero strength no random number is drawn and only the old offset is removed.
void apply_shake(tween_state& in_t, game_object& in_object, float in_strength) {
  random_source& rnd = presentation_random();
  vec3 offset{};
  if (in_strength > 0.0f) {
    const vec3 a = in_t.to;
    offset = {rnd.range(-a.x, a.x) * in_strength, rnd.range(-a.y, a.y) * in_strength,
              rnd.range(-a.z, a.z) * in_strength};
  }
  in_object.set_position(add(sub(in_object.position(), in_t.shake_offset), offset));
  in_t.shake_offset = offset;
}

color lerp_color(const color& in_a, const color& in_b, float in_t) noexcept {
  return {in_a.r + (in_b.r - in_a.r) * in_t, in_a.g + (in_b.g - in_a.g) * in_t,
          in_a.b + (in_b.b - in_a.b) * in_t, in_a.a + (in_b.a - in_a.a) * in_t};
}

// A value tween hands its value on; a path tween goes to that point of its curve.
void apply_value(tween_state& in_t, game_object& in_object, float in_e, bool in_finished) {
  // The last advance takes the end value itself, so neither the ease curve nor rounding can leave
  // the result slightly off. The other kinds do the same.
  const float v = in_finished ? in_t.to.x : in_t.from.x + (in_t.to.x - in_t.from.x) * in_e;
  if (!in_t.callbacks_allowed()) return;
  if (in_t.path) {
    in_object.set_position(in_t.path->point(v));
    if (in_t.on_step) in_t.on_step();
  } else if (in_t.on_update) {
    in_t.on_update(v);
  }
}

// Writes the property at eased progress in_e.
void apply(tween_state& in_t, game_object& in_object, float in_e, bool in_finished) {
  switch (in_t.kind) {
    case tween_kind::value:
      apply_value(in_t, in_object, in_e, in_finished);
      break;
    case tween_kind::move:
      in_object.set_position(in_finished ? in_t.to : lerp(in_t.from, in_t.to, in_e));
      break;
    case tween_kind::fade:
      // The renderer is looked up at every advance because it may have been removed since the
      // start. The colour is read back first, so a change made meanwhile to red, green or blue
      // survives the fade.
      if (auto* r = in_object.get_component<renderer>()) {
        color c = r->material_color();
        c.a = in_finished ? in_t.to.x : in_t.from.x + (in_t.to.x - in_t.from.x) * in_e;
        r->set_material_color(c);
      }
      break;
    case tween_kind::color:
      if (auto* r = in_object.get_component<renderer>())
        r->set_material_color(in_finished ? in_t.to_color : lerp_color(in_t.from_color, in_t.to_color, in_e));
      break;
    case tween_kind::rotate:
      in_object.set_rotation(in_finished ? in_t.to.z : in_t.from.z + (in_t.to.z - in_t.from.z) * in_e);
      break;
    case tween_kind::scale:
      in_object.set_local_scale(in_finished ? in_t.to : lerp(in_t.from, in_t.to, in_e));
      break;
    case tween_kind::shake:
      // Strength is what remains of the progress: at an eased 0.25 the shake uses 0.75 of its
      // amount. The finishing advance passes 0, which takes the last offset away.
      apply_shake(in_t, in_object, in_finished ? 0.0f : 1.0f - in_e);
      break;
  }
}

// Owns the tweens of one app in the order they were made. Two rules hold it together: an object's
// live count equals the number of its tweens not marked dead, and entries leave the list only
// through compact(), never during tick().
class tween_system {
 public:
  int add(std::unique_ptr<tween_state> in_tween) {
    in_tween->id = ++last_id_;
    in_tween->born_frame = frame_count();
    // The target must exist at this point, as its count is reached through the ref; start_with()
    // has already refused null and dying objects.
    ++detail::tween_counts::of(*in_tween->target.get());
    const int id = in_tween->id;
    entries_.push_back(std::move(in_tween));
    return id;
  }

  void tick() {
    const float scaled = tween_delta_time(false);
    const float unscaled = tween_delta_time(true);
    const int64_t frame = frame_count();
    // While this is set, stops only mark tweens dead. Erasing at once would shift the entries
    // under the loop index and could free the very tween whose callback is running.
    ticking_ = true;
    // Tweens made by callbacks during this pass wait for the next frame.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      tween_state* t = entries_[i].get();  // stable: entries hold pointers
      // A tween made in frame 5 is passed over for the rest of frame 5 and takes its first step in
      // frame 6.
      if (t->dead || t->paused || t->born_frame >= frame) continue;
      step(*t, t->params.is_unscaled ? unscaled : scaled);
    }
    ticking_ = false;
    compact();
  }

  int stop_object(game_object* in_object) {
    // The object's own count spares a walk through the whole list when there is nothing to stop.
    if (detail::tween_counts::of(*in_object) == 0) return 0;
    int count = 0;
    for (auto& t : entries_)
      if (!t->dead && t->target.get() == in_object) {
        end(*t);
        ++count;
      }
    if (!ticking_) compact();
    return count;
  }

  // The live tweens of that kind on the object (and its subtree), handed to in_do.
  template <class F>
  int for_kind(const game_object* in_object, tween_kind in_kind, bool in_with_children, F in_do) {
    int count = 0;
    for (auto& t : entries_) {
      // Path tweens are stored as tween_kind::value, so they are found under that kind and not
      // under tween_kind::move.
      if (t->dead || t->kind != in_kind) continue;
      const game_object* target = t->target.get();
      if (target == nullptr || !holds(in_object, target, in_with_children)) continue;
      count += in_do(*t) ? 1 : 0;
    }
    if (!ticking_) compact();
    return count;
  }

  int stop_id(int in_id) {
    for (auto& t : entries_)
      if (!t->dead && t->id == in_id && t->target) {
        end(*t);
        if (!ticking_) compact();
        return 1;
      }
    return 0;
  }

  // Fills in the endpoints of a colour tween after add(), since the vec3 endpoints have no room
  // for a fourth channel. This is in time because a new tween does not advance before the next
  // frame.
  void set_colors(int in_id, const color& in_from, const color& in_to) {
    for (auto& t : entries_)
      if (t->id == in_id) {
        t->from_color = in_from;
        t->to_color = in_to;
      }
  }

  int count(const game_object* in_object) const {
    int n = 0;
    for (const auto& t : entries_)
      if (!t->dead && t->target && (!in_object || t->target.get() == in_object)) ++n;
    return n;
  }

 private:
  void step(tween_state& in_t, float in_dt) {
    game_object* object = in_t.target.get();
    if (!object) {
      in_t.dead = true;  // its object and the object's count are gone
      return;
    }
    bool finished = false;
    const float linear = advance_pass(in_t, in_dt, finished);
    if (linear < 0.0f) return;  // still waiting out its delay
    apply(in_t, *object, ease_value(in_t.params.ease, linear), finished);
    if (!finished || in_t.dead) return;  // an update callback may have stopped it
    // Marking comes before the callback, so on_complete already sees the object without this tween
    // in its count and can start a follow-up on it.
    mark_dead(in_t);
    if (in_t.params.on_complete && in_t.callbacks_allowed()) {
      auto done = std::move(in_t.params.on_complete);
      done();
    }
  }

  // Walks up from the target instead of down from the root, so the cost is the target's depth and
  // not the size of the subtree.
  static bool holds(const game_object* in_root, const game_object* in_target, bool in_with_children) {
    if (in_target == in_root) return true;
    if (!in_with_children) return false;
    for (const game_object* up = in_target->parent(); up != nullptr; up = up->parent())
      if (up == in_root) return true;
    return false;
  }

 public:
  // Marks the tween stopped; a shake takes its offset back.
  static void end(tween_state& in_t) {
    mark_dead(in_t);
    if (in_t.kind != tween_kind::shake) return;
    if (game_object* o = in_t.target.get()) o->set_position(sub(o->position(), in_t.shake_offset));
    in_t.shake_offset = {};
  }

 private:
  static void mark_dead(tween_state& io_t) {
    // A tween lowers its object's count once, however often it is ended; a second decrement would
    // make stop_object() overlook tweens that still run.
    if (io_t.dead) return;
    io_t.dead = true;
    if (game_object* o = io_t.target.get()) --detail::tween_counts::of(*o);
  }

  void compact() {
    std::erase_if(entries_, [](const std::unique_ptr<tween_state>& t) { return t->dead; });
  }

  std::vector<std::unique_ptr<tween_state>> entries_;
  int last_id_ = 0;
  bool ticking_ = false;
};

// Ties tick() to the tweens phase of the app's frame. Starting a tween passes true; stops, pauses,
// resumes and counts pass false and take a null answer to mean that there are no tweens.
tween_system* current_system(bool in_create) {
  return detail::per_app_state<tween_system>(tick_phase::tweens, [](tween_system& s) { s.tick(); }, in_create);
}

bool finite(vec3 in_v) noexcept {
  return std::isfinite(in_v.x) && std::isfinite(in_v.y) && std::isfinite(in_v.z);
}

// The enums are compared as integers to catch values cast from outside their range. A negative
// duration or delay is accepted: advance_pass() treats it like zero.
bool valid_params(const tween_params& in_params) noexcept {
  const auto loop = static_cast<int32_t>(in_params.loop);
  const auto ease = static_cast<int32_t>(in_params.ease);
  return std::isfinite(in_params.duration) && std::isfinite(in_params.delay) && loop >= 0 && loop < static_cast<int32_t>(tween_loop::END) &&
         ease >= 0 && ease < static_cast<int32_t>(tween_ease::END);
}

// Shared checks and registration of every start; in_fill adds what the kind
// carries beyond the endpoints.
template <class Fill>
int start_with(tween_kind in_kind, game_object* in_object, vec3 in_from, vec3 in_to, tween_params in_params,
               Fill in_fill) {
  // Bad arguments are judged first, so they answer -1 even when the object is being destroyed or
  // there is no app.
  if (!in_object || !finite(in_from) || !finite(in_to) || !valid_params(in_params)) return -1;
  if (in_object->is_destroying()) return 0;
  tween_system* system = current_system(true);
  if (!system) return 0;
  auto t = std::make_unique<tween_state>();
  t->kind = in_kind;
  t->target = in_object;
  t->has_listener = in_params.listener != nullptr;
  t->listener = in_params.listener;
  t->from = in_from;
  t->to = in_to;
  in_fill(*t);
  t->params = std::move(in_params);
  t->params.listener = nullptr;  // kept as a ref above, never as a raw pointer
  return system->add(std::move(t));
}

int start(tween_kind in_kind, game_object* in_object, vec3 in_from, vec3 in_to, tween_params in_params,
          std::function<void(float)> in_on_update = {}) {
  return start_with(in_kind, in_object, in_from, in_to, std::move(in_params),
                    [&](tween_state& io_t) { io_t.on_update = std::move(in_on_update); });
}

}  // namespace

// The one place that decides the tweens' time base.
float tween_delta_time(bool in_is_unscaled) noexcept { return in_is_unscaled ? unscaled_delta_time() : delta_time(); }

int tween_value(game_object* in_owner, float in_from, float in_to, tween_params in_params,
                std::function<void(float)> in_on_update) {
  return start(tween_kind::value, in_owner, {in_from, 0, 0}, {in_to, 0, 0}, std::move(in_params),
               std::move(in_on_update));
}

int tween_path(game_object* in_object, const std::vector<vec3>& in_points, tween_params in_params,
               std::function<void()> in_on_step) {
  if (in_object == nullptr || in_points.size() < 2) return -1;
  // Since the value runs from 0 to 1, apply_value() can hand it straight to the curve as the
  // position along it, and the finishing advance asks for exactly 1.
  return start_with(tween_kind::value, in_object, {0, 0, 0}, {1, 0, 0}, std::move(in_params), [&](tween_state& io_t) {
    io_t.path.emplace(in_points);
    io_t.on_step = std::move(in_on_step);
  });
}

int tween_move(game_object* in_object, vec3 in_position, tween_params in_params) {
  if (!in_object) return -1;
  return start(tween_kind::move, in_object, in_object->position(), in_position, std::move(in_params));
}

int tween_fade(game_object* in_object, float in_alpha, tween_params in_params) {
  if (!in_object) return -1;
  const renderer* r = in_object->get_component<renderer>();
  // The arguments are still checked without a renderer, so a non-finite alpha answers -1 on any
  // object and 0 is left for a valid request with nothing to fade.
  if (!r) return std::isfinite(in_alpha) && valid_params(in_params) ? 0 : -1;
  return start(tween_kind::fade, in_object, {r->material_color().a, 0, 0}, {in_alpha, 0, 0},
               std::move(in_params));
}

int tween_color(game_object* in_object, color in_color, tween_params in_params) {
  if (!in_object) return -1;
  const renderer* r = in_object->get_component<renderer>();
  const bool finite_color = std::isfinite(in_color.r) && std::isfinite(in_color.g) && std::isfinite(in_color.b) &&
                            std::isfinite(in_color.a);
  if (!finite_color) return -1;
  if (!r) return valid_params(in_params) ? 0 : -1;
  const color from = r->material_color();
  const int id = start(tween_kind::color, in_object, {}, {}, std::move(in_params));
  // A positive id means that start() has just used the system, so it exists here and needs no null
  // check.
  if (id > 0) current_system(false)->set_colors(id, from, in_color);
  return id;
}

int tween_rotate(game_object* in_object, vec3 in_euler_degrees, tween_params in_params) {
  if (!in_object) return -1;
  return start(tween_kind::rotate, in_object, {0, 0, in_object->rotation()}, in_euler_degrees,
               std::move(in_params));
}

int tween_scale(game_object* in_object, vec3 in_scale, tween_params in_params) {
  if (!in_object) return -1;
  return start(tween_kind::scale, in_object, in_object->local_scale(), in_scale, std::move(in_params));
}

// Null needs no check of its own here: nothing is read from the object before start_with() refuses
// it.
int tween_shake(game_object* in_object, vec3 in_amount, tween_params in_params) {
  return start(tween_kind::shake, in_object, {}, in_amount, std::move(in_params));
}

int stop_tweens(game_object* in_object) {
  if (!in_object) return 0;
  tween_system* system = current_system(false);
  return system ? system->stop_object(in_object) : 0;
}

int stop_tween(int in_id) {
  tween_system* system = current_system(false);
  return system && in_id > 0 ? system->stop_id(in_id) : 0;
}

int stop_tweens(game_object* in_object, tween_kind in_kind, bool in_with_children) {
  tween_system* system = in_object != nullptr ? current_system(false) : nullptr;
  if (system == nullptr) return 0;
  return system->for_kind(in_object, in_kind, in_with_children, [](tween_state& io_t) {
    tween_system::end(io_t);
    return true;
  });
}

// Counts only the tweens whose state changes: std::exchange gives back the old flag, so pausing
// twice answers 0 the second time. A paused tween keeps its place, its delay stands still too, and
// it is still included in tween_count().
int pause_tweens(game_object* in_object, tween_kind in_kind, bool in_with_children) {
  tween_system* system = in_object != nullptr ? current_system(false) : nullptr;
  if (system == nullptr) return 0;
  return system->for_kind(in_object, in_kind, in_with_children,
                          [](tween_state& io_t) { return !std::exchange(io_t.paused, true); });
}

int resume_tweens(game_object* in_object, tween_kind in_kind, bool in_with_children) {
  tween_system* system = in_object != nullptr ? current_system(false) : nullptr;
  if (system == nullptr) return 0;
  return system->for_kind(in_object, in_kind, in_with_children,
                          [](tween_state& io_t) { return std::exchange(io_t.paused, false); });
}

int tween_count(const game_object* in_object) {
  // Null has to stop here, because tween_system::count() takes it to mean the tweens of all
  // objects.
  if (!in_object) return 0;
  const tween_system* system = current_system(false);
  return system ? system->count(in_object) : 0;
}

int tween_count() {
  const tween_system* system = current_system(false);
  return system ? system->count(nullptr) : 0;
}

}  // namespace engine

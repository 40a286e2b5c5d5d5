/*
 * Places a skeleton's bones and moves animation tracks through time, reporting the events and
 * completions they pass. The skeleton recomputes its bones whenever a scale is set. The animation
 * state works in two stages: update first advances each track, and any entry it is mixing from,
 * into one list, and dispatch then calls the listeners. Because of that split a listener can
 * change tracks or listeners without disturbing the walk over them.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// A frame that spans more cycles than this (a tiny animation and a huge
// frame time) reports only the last ones, so one update stays bounded.
constexpr double MAX_CYCLES_PER_UPDATE = 256.0;

// NaN, infinities and negative values all become 0, so track time can stand still but never run
// backwards, which the crossing test in advance relies on.
float sanitize_scale(float in_scale) noexcept {
  return std::isfinite(in_scale) && in_scale > 0.0f ? in_scale : 0.0f;
}

}  // namespace

// --- skeleton ----------------------------------------------------------------

skeleton::skeleton(skeleton_data_ptr in_data) : data_(std::move(in_data)) {
  if (!data_) return;
  bones_.reserve(data_->bones.size());
  // A bone keeps the same index here as in the data, so parent indices and the result of
  // find_bone_index can be used on bones_ directly.
  for (size_t i = 0; i < data_->bones.size(); ++i)
    bones_.push_back({&data_->bones[i], static_cast<int32_t>(i), 0.0f, 0.0f});
  update_world();
}

void skeleton::set_scale_x(float in_scale) noexcept {
  // The stored bone positions have the scale multiplied in, so they must be computed again after
  // it changes.
  set_look(scale_x_, in_scale);
  update_world();
}

void skeleton::set_scale_y(float in_scale) noexcept {
  set_look(scale_y_, in_scale);
  update_world();
}

const skeleton_bone* skeleton::find_bone(std::string_view in_name) const {
  if (!data_) return nullptr;
  const int32_t index = data_->find_bone_index(in_name);
  return index < 0 ? nullptr : &bones_[static_cast<size_t>(index)];
}

void skeleton::update_world() noexcept {
  // Parents come before their children, so one pass in order is enough.
  for (skeleton_bone& bone : bones_) {
    // Only the bone's own offset is scaled here, since the parent's world position already carries
    // the scale. With scale_x -1, a parent at 10 and a child offset of 5 give -10 and then -5 +
    // -10 = -15.
    float x = bone.data->x * scale_x_;
    float y = bone.data->y * scale_y_;
    if (bone.data->parent >= 0) {
      const skeleton_bone& parent = bones_[static_cast<size_t>(bone.data->parent)];
      x += parent.world_x;
      y += parent.world_y;
    }
    bone.world_x = x;
    bone.world_y = y;
  }
}

// --- track entry ---------------------------------------------------------------

void track_entry::set_mix_duration(float in_seconds) noexcept {
  // 0 stands for no mix: advance_mix then drops the old entry at the next update.
  mix_duration_ = std::isfinite(in_seconds) && in_seconds > 0.0f ? in_seconds : 0.0f;
}

void track_entry::set_time_scale(float in_scale) noexcept { time_scale_ = sanitize_scale(in_scale); }

// --- animation state -----------------------------------------------------------

animation_state::animation_state(skeleton_data_ptr in_data)
    : data_(std::move(in_data)), tracks_(static_cast<size_t>(TRACK_COUNT)) {}

void animation_state::set_time_scale(float in_scale) noexcept { time_scale_ = sanitize_scale(in_scale); }

// The old entry is kept as the mixing source even though the new mix duration is still 0. The
// caller sets a duration on the returned entry before the next update; after that update the old
// entry is gone and a mix can no longer begin.
track_entry_ptr animation_state::set_animation(int32_t in_track, std::string_view in_name, bool in_loop) {
  if (in_track < 0 || in_track >= TRACK_COUNT || !data_) return nullptr;
  const skeleton_animation_data* anim = data_->find_animation(in_name);
  if (!anim) return nullptr;
  auto entry = std::make_shared<track_entry>();
  entry->data_ = data_;
  entry->animation_ = anim;
  entry->track_index_ = in_track;
  entry->loop_ = in_loop;
  track_entry_ptr& slot = tracks_[static_cast<size_t>(in_track)];
  if (slot) {
    // Mixes chain one deep: the entry being replaced stops mixing from its own predecessor.
    slot->mixing_from_.reset();
    entry->mixing_from_ = std::move(slot);
  }
  slot = entry;
  note_look_change();  // the figure names its animation
  return entry;
}

track_entry_ptr animation_state::get_current(int32_t in_track) const {
  if (in_track < 0 || in_track >= TRACK_COUNT) return nullptr;
  return tracks_[static_cast<size_t>(in_track)];
}

// An entry that a caller still holds stays valid, but it no longer advances.
void animation_state::clear_tracks() {
  for (track_entry_ptr& t : tracks_) t.reset();
  note_look_change();
}

int animation_state::add_listener(event_listener in_on_event, complete_listener in_on_complete) {
  auto made = std::make_shared<listener_entry>();
  made->id = ++last_listener_id_;
  made->on_event = std::move(in_on_event);
  made->on_complete = std::move(in_on_complete);
  listeners_.push_back(std::move(made));
  return last_listener_id_;
}

int animation_state::add_event_listener(event_listener in_listener) {
  if (!in_listener) return 0;
  return add_listener(std::move(in_listener), {});
}

int animation_state::add_complete_listener(complete_listener in_listener) {
  if (!in_listener) return 0;
  return add_listener({}, std::move(in_listener));
}

// The flag is set before the entry is erased because a snapshot in dispatch may still hold it; the
// flag makes dispatch pass over it there.
void animation_state::remove_listener(int in_id) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
    if ((*it)->id == in_id) {
      (*it)->removed = true;
      listeners_.erase(it);
      return;
    }
}

void animation_state::update(float in_delta) {
  const float delta = std::isfinite(in_delta) && in_delta > 0.0f ? in_delta : 0.0f;
  std::vector<fired> out;
  // Copies: a listener may replace the entries while they are delivered.
  const std::vector<track_entry_ptr> current = tracks_;
  for (const track_entry_ptr& entry : current) {
    if (!entry) continue;
    const double step = static_cast<double>(delta) * static_cast<double>(time_scale_) *
                        static_cast<double>(entry->time_scale_);
    // The mix goes first, so what the old entry fires is reported before what the new one fires.
    // It gets the plain delta because the old entry has a time scale of its own.
    advance_mix(entry, delta, out);
    advance(entry, step, out);
  }
  dispatch(out);
}

void animation_state::advance_mix(const track_entry_ptr& in_entry, float in_delta,
                                  std::vector<fired>& out_fired) const {
  track_entry_ptr from = in_entry->mixing_from_;
  if (!from) return;
  if (in_entry->mix_duration_ <= 0.0f) {
    in_entry->mixing_from_.reset();
    return;
  }
  const double from_step = static_cast<double>(in_delta) * static_cast<double>(time_scale_) *
                           static_cast<double>(from->time_scale_);
  advance(from, from_step, out_fired);
  // The mix runs at the state's time scale and ignores the speeds of both entries. With a duration
  // of 0.5 and steps of 0.25 it ends in the second update, after the old entry has advanced once
  // more.
  in_entry->mix_time_ += in_delta * time_scale_;
  if (in_entry->mix_time_ >= in_entry->mix_duration_) in_entry->mixing_from_.reset();
}

void animation_state::advance(const track_entry_ptr& in_entry, double in_step,
                              std::vector<fired>& out_fired) const {
  track_entry& e = *in_entry;
  const skeleton_animation_data& anim = *e.animation_;
  const bool first = !e.updated_;
  e.updated_ = true;
  // The update covers the time from p to c. The track time is stored before anything is reported,
  // so listeners read the new value.
  const double p = e.track_time_;
  const double c = p + in_step;
  e.track_time_ = c;
  auto fire_event = [&](const skeleton_timed_event& k) {
    skeleton_event ev{&data_->events[static_cast<size_t>(k.event_index)], k.int_value, k.time};
    out_fired.push_back({in_entry, false, ev});
  };
  auto fire_complete = [&] {
    // Counted while collecting, not while delivering: if one update completes three loops, the
    // listeners see the full count in all three calls.
    ++e.completions_;
    out_fired.push_back({in_entry, true, {}});
  };
  // Leaving out p keeps a key that lies exactly on a frame boundary from firing twice. The first
  // update takes p in, as no earlier update could have fired a key at 0.
  auto crossed = [&](double in_time) { return (first ? in_time >= p : in_time > p) && in_time <= c; };

  const double d = static_cast<double>(anim.duration);
  // Handled apart because the cycle numbers below are found by dividing by the duration.
  if (d <= 0.0) {
    if (first)
      for (const auto& k : anim.events) fire_event(k);
    if (e.loop_ || e.completions_ == 0) fire_complete();
    return;
  }
  if (!e.loop_) {
    // Keys fire in the order in which they are stored, so reports come in time order only if the
    // list is sorted by time.
    for (const auto& k : anim.events)
      if (crossed(static_cast<double>(k.time))) fire_event(k);
    // Track time keeps growing past the duration, so without the count this would fire again on
    // every later update.
    if (e.completions_ == 0 && c >= d) fire_complete();
    return;
  }
  const double k_last = std::floor(c / d);
  // With a duration of 1, going from 0.75 to 2.25 visits cycles 0 to 2 and completes at 1 and 2. A
  // jump from cycle 0 to cycle 1000 starts at 744, and the completions of the cycles passed over
  // are not counted either.
  const double k_first = std::max(std::floor(p / d), k_last - MAX_CYCLES_PER_UPDATE);
  for (double k = k_first; k <= k_last; k += 1.0) {
    const double base = k * d;
    for (const auto& key : anim.events)
      if (crossed(base + static_cast<double>(key.time))) fire_event(key);
    const double end = (k + 1.0) * d;
    if (end > p && end <= c) fire_complete();
  }
}

void animation_state::dispatch(const std::vector<fired>& in_fired) {
  if (in_fired.empty() || listeners_.empty()) return;
  for (const fired& f : in_fired) {
    // Copied anew for each report, so a listener added during one report hears the next, and the
    // loop is not upset when a callback changes listeners_.
    const std::vector<std::shared_ptr<listener_entry>> snapshot = listeners_;
    for (const auto& l : snapshot) {
      if (l->removed) continue;
      if (f.is_complete) {
        if (l->on_complete) l->on_complete(f.entry.get());
      } else if (l->on_event) {
        l->on_event(f.entry.get(), f.event);
      }
    }
  }
}

}  // namespace engine

#pragma once
// The skeletal animation runtime: a skeleton (pose, tint, flip, bones) and
// its animation state (tracks of entries, a global time scale, event and
// completion callbacks). The components that own them and the per-frame
// tick are in engine/skeleton_animation.h.
//
// Time. An entry's track time is a double: the sum of the steps of the
// frames it was updated in, each step = the frame's scaled delta (float) x
// the state's time scale x the entry's time scale, multiplied in double, so a
// given run of frames gives the same sum every time.
//
// Crossing rule. An update moves an entry from track time p to c (p < c). A
// timed event at animation time t of cycle k (global time k x duration + t;
// non-looping entries have only cycle 0) fires in that update when
// p < k x duration + t <= c. The entry's first update also takes in p itself,
// so an event at time 0 fires on its first frame. A completion happens at
// every (k + 1) x duration the update crosses the same way (looping), or
// once when the track time first reaches the duration (not looping). Within
// one update everything fires in time order; at equal times: the events of
// the ending cycle, its completion, then the events at 0 of the next.
// An animation of duration 0 completes on every update while it loops and
// once otherwise; its events fire on the first update only.
//
// Dispatch. State::update first advances every track and collects what
// fired, then calls the listeners, event by event, in that order. A listener
// may set or clear animations: entries it starts advance from the next
// update on; what was already collected is still delivered (with the old
// entry, so listeners compare entries). An entry replaced with a mix keeps
// advancing (and firing) until its mix is over; mixes chain one deep.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/look_serial.h"
#include "engine/skeleton_data.h"
#include "engine/team_colours.h"
#include "engine/ui_graphic.h"
#include "engine/vec.h"

namespace engine {

struct figure_row;  // engine/figure_set.h
using figure_row_ptr = std::shared_ptr<const figure_row>;

// One bone of a pose. Positions are in skeleton space: the parent chain's
// sum of the setup offsets, with the skeleton's scale applied (so a flip
// mirrors x).
struct skeleton_bone {
  const skeleton_bone_data* data = nullptr;
  int32_t index = -1;
  float world_x = 0.0f;
  float world_y = 0.0f;
};

class skeleton {
 public:
  explicit skeleton(skeleton_data_ptr in_data);

  const skeleton_data_ptr& data() const noexcept { return data_; }
  const color& get_color() const noexcept { return color_; }
  // The tint of every attachment.
  void set_color(const color& in_color) noexcept { set_look(color_, in_color); }
  float scale_x() const noexcept { return scale_x_; }
  float scale_y() const noexcept { return scale_y_; }
  void set_scale_x(float in_scale) noexcept;
  void set_scale_y(float in_scale) noexcept;

  // The frame series a window draws for the skeleton (engine/figure_set.h);
  // null draws its stand-in.
  const figure_row_ptr& figure() const noexcept { return figure_; }
  void set_figure(figure_row_ptr in_figure) noexcept { set_look(figure_, std::move(in_figure)); }
  // The way the figure looks while neither scale mirrors it (the way the
  // unit's own art faces); right by default.
  bool rests_facing_right() const noexcept { return rests_facing_right_; }
  void set_rests_facing_right(bool in_right) noexcept { set_look(rests_facing_right_, in_right); }
  // The side whose colours the figure wears; none keeps the art's own.
  team_colour side() const noexcept { return side_; }
  void set_side(team_colour in_side) noexcept { set_look(side_, in_side); }

  // Null for an empty or unknown name.
  const skeleton_bone* find_bone(std::string_view in_name) const;
  const std::vector<skeleton_bone>& bones() const noexcept { return bones_; }

 private:
  void update_world() noexcept;

  skeleton_data_ptr data_;
  std::vector<skeleton_bone> bones_;
  color color_{};
  figure_row_ptr figure_;
  team_colour side_ = team_colour::none;
  bool rests_facing_right_ = true;
  float scale_x_ = 1.0f;
  float scale_y_ = 1.0f;
};

// One animation event as it fired.
struct skeleton_event {
  const skeleton_event_data* data = nullptr;  // the definition, never null when fired
  int32_t int_value = 0;
  float time = 0.0f;  // animation time of the key
};

class track_entry {
 public:
  const skeleton_animation_data* animation() const noexcept { return animation_; }
  int32_t track_index() const noexcept { return track_index_; }
  bool loop() const noexcept { return loop_; }
  void set_loop(bool in_loop) noexcept { loop_ = in_loop; }
  // Seconds over which this entry fades in over the one it replaced.
  float mix_duration() const noexcept { return mix_duration_; }
  void set_mix_duration(float in_seconds) noexcept;
  // Seconds of the mix so far.
  float mix_time() const noexcept { return mix_time_; }
  // The entry this one is mixing from, null when none (or the mix is over).
  const std::shared_ptr<track_entry>& mixing_from() const noexcept { return mixing_from_; }
  // The entry's own speed; negative or non-finite is read as 0.
  float time_scale() const noexcept { return time_scale_; }
  void set_time_scale(float in_scale) noexcept;
  double track_time() const noexcept { return track_time_; }
  // Completions so far (loops finished).
  int32_t completion_count() const noexcept { return completions_; }

 private:
  friend class animation_state;

  skeleton_data_ptr data_;  // keeps animation_ alive as long as the entry
  const skeleton_animation_data* animation_ = nullptr;
  int32_t track_index_ = 0;
  bool loop_ = false;
  float mix_duration_ = 0.0f;
  float mix_time_ = 0.0f;
  float time_scale_ = 1.0f;
  double track_time_ = 0.0;
  bool updated_ = false;  // had its first update
  int32_t completions_ = 0;
  std::shared_ptr<track_entry> mixing_from_;
};

using track_entry_ptr = std::shared_ptr<track_entry>;

class animation_state {
 public:
  using event_listener = std::function<void(track_entry*, const skeleton_event&)>;
  using complete_listener = std::function<void(track_entry*)>;

  explicit animation_state(skeleton_data_ptr in_data);

  const skeleton_data_ptr& data() const noexcept { return data_; }
  // Multiplies every entry's speed; 0 pauses (the pose stays). Negative or
  // non-finite values are read as 0.
  float time_scale() const noexcept { return time_scale_; }
  void set_time_scale(float in_scale) noexcept;

  // Puts the animation on the track (0..7), replacing its entry: with the
  // new entry's mix duration above 0 the old one keeps playing under it
  // until the mix ends, otherwise it is dropped. The new entry starts at 0
  // with mix duration 0 and time scale 1. Null for an unknown animation or
  // a track outside 0..7.
  track_entry_ptr set_animation(int32_t in_track, std::string_view in_name, bool in_loop);
  // The track's entry, null when none.
  track_entry_ptr get_current(int32_t in_track) const;
  // Empties every track (nothing is reported).
  void clear_tracks();

  // Listener ids are > 0; 0 for an empty listener. Removing an unknown id is harmless.
  int add_event_listener(event_listener in_listener);
  int add_complete_listener(complete_listener in_listener);
  void remove_listener(int in_id);

  // Advances by in_delta seconds (scaled frame time) and reports what fired,
  // as the header says.
  void update(float in_delta);

  static constexpr int32_t TRACK_COUNT = 8;

 private:
  struct fired {
    track_entry_ptr entry;
    bool is_complete = false;
    skeleton_event event;
  };
  struct listener_entry {
    int id = 0;
    bool removed = false;
    event_listener on_event;
    complete_listener on_complete;
  };
  int add_listener(event_listener in_on_event, complete_listener in_on_complete);

  void advance(const track_entry_ptr& in_entry, double in_step, std::vector<fired>& out_fired) const;
  void advance_mix(const track_entry_ptr& in_entry, float in_delta, std::vector<fired>& out_fired) const;
  void dispatch(const std::vector<fired>& in_fired);

  skeleton_data_ptr data_;
  std::vector<track_entry_ptr> tracks_;
  // Shared so that a listener removed while it runs stays alive until it returns.
  std::vector<std::shared_ptr<listener_entry>> listeners_;
  int last_listener_id_ = 0;
  float time_scale_ = 1.0f;
};

}  // namespace engine

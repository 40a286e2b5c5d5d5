#pragma once
// engine::particle_system: a headless particle emitter. It draws nothing and
// emits nothing; it keeps what the game reads and writes of an emitter: the
// emission duration, the lifetime of its particles, the range of their start
// size, whether it loops, and whether it is still alive.
//
// Time: scaled time (time_since_start), so the game speed shortens a play and
// a pause holds it. A play that does not loop stays alive until its duration
// plus the particles' lifetime have run since `play`; a looping one until
// `stop`. The "with children" forms take in every particle system on the
// object's descendants as well. Main thread only.
#include "engine/component.h"

namespace engine {

class particle_system : public component {
 public:
  float duration() const noexcept { return duration_; }
  void set_duration(float in_seconds) noexcept;
  float start_lifetime() const noexcept { return start_lifetime_; }
  void set_start_lifetime(float in_seconds) noexcept;
  bool loop() const noexcept { return loop_; }
  void set_loop(bool in_loop) noexcept { loop_ = in_loop; }
  // The start size of the particles, drawn between min and max; a range with
  // min above max is stored swapped, non-finite values are refused (0).
  float start_size_min() const noexcept { return start_size_min_; }
  float start_size_max() const noexcept { return start_size_max_; }
  int set_start_size(float in_min, float in_max) noexcept;

  // Starts a play from now (a play under way starts over).
  void play(bool in_with_children = true);
  // Ends the play at once: no longer alive.
  void stop(bool in_with_children = true);
  bool is_playing() const noexcept { return playing_; }
  bool is_alive(bool in_with_children = true) const;

 private:
  bool is_alive_self() const;
  float duration_ = 1.0f;
  float start_lifetime_ = 1.0f;
  float start_size_min_ = 1.0f;
  float start_size_max_ = 1.0f;
  bool loop_ = false;
  bool playing_ = false;
  double play_time_ = 0.0;
};

}  // namespace engine

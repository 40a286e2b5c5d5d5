#pragma once
// What the timer service reads of the frame: which frame it is, whether the game
// is paused, and the two frame times. One interface so that the service can be
// stepped by the engine in the game and by a hand-driven clock in tests and
// benchmarks.
#include <cstdint>
#include <functional>
#include <memory>

namespace ns_timer {

class timer_clock {
 public:
  virtual ~timer_clock() = default;
  // The engine's frame number; a timer is never counted in the frame it started in.
  virtual int64_t frame_count() const = 0;
  // The game's pause (settings and session state); nothing advances while it holds.
  virtual bool is_pause() const = 0;
  // The scaled frame time of the current frame, in seconds.
  virtual float time_elapsed() const = 0;
  // The unscaled frame time of the current frame (the game manager's), in seconds.
  virtual float time_elapsed_origin() const = 0;
};

// The game's clock: the engine's frame count and scaled frame time, the game
// manager's unscaled frame time and the settings' pause.
std::shared_ptr<const timer_clock> make_game_timer_clock();
// Where the game clock reads the pause: the settings and session state
// registers `game_info_mgr::is_pause` here at start-up. Unset: never paused.
void set_game_pause_source(std::function<bool()> in_source);

// A clock set by hand. `advance` moves to the next frame with the given times.
class manual_timer_clock final : public timer_clock {
 public:
  int64_t frame_count() const override { return frame_; }
  bool is_pause() const override { return pause_; }
  float time_elapsed() const override { return elapsed_; }
  float time_elapsed_origin() const override { return elapsed_origin_; }

  void set_pause(bool in_is_pause) { pause_ = in_is_pause; }
  // Next frame: `in_elapsed` scaled seconds and `in_elapsed_origin` unscaled seconds.
  void advance(float in_elapsed, float in_elapsed_origin) {
    ++frame_;
    elapsed_ = in_elapsed;
    elapsed_origin_ = in_elapsed_origin;
  }

 private:
  int64_t frame_ = 0;
  bool pause_ = false;
  float elapsed_ = 0.0f;
  float elapsed_origin_ = 0.0f;
};

}  // namespace ns_timer

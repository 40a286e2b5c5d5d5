/*
 * Answers the timer service's questions about the frame from the engine and the game manager, and
 * the pause from one callable shared by every game clock, so a source registered later also
 * reaches clocks already made.
 */
#include "frame/timer_clock.h"

#include <utility>

#include "engine/time.h"
#include "frame/game_mgr.h"

namespace ns_timer {

namespace {

std::function<bool()>& pause_source() {
  static std::function<bool()> source;
  return source;
}

class game_timer_clock final : public timer_clock {
 public:
  int64_t frame_count() const override { return engine::frame_count(); }
  bool is_pause() const override {
    const std::function<bool()>& source = pause_source();
    // Calling an empty `std::function` throws, so the source is tested first.
    return source && source();
  }
  float time_elapsed() const override { return engine::delta_time(); }
  float time_elapsed_origin() const override { return game_mgr::instance().time_elapsed_origin(); }
};

}  // namespace

void set_game_pause_source(std::function<bool()> in_source) {
  pause_source() = std::move(in_source);
}

std::shared_ptr<const timer_clock> make_game_timer_clock() {
  return std::make_shared<game_timer_clock>();
}

}  // namespace ns_timer

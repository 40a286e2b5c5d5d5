#pragma once
// A select popup's wait for the answer it needs before a start: the busy
// indicator and the loading toast stay up from the request until the answer
// and for at least a minimum real time, so that a quick answer does not flash
// them on and off.
#include <functional>
#include <memory>

namespace ns_modes {

class answer_wait {
 public:
  explicit answer_wait(float in_min_sec) : min_sec_(in_min_sec) {}

  // Before the request: not received, the indicator and the toast up.
  void begin();
  // On the answer: in_done runs now, or once the minimum has passed through
  // the popup delay timer while in_alive holds; nothing once the wait ended.
  void arrive(std::shared_ptr<const bool> in_alive, std::function<void()> in_done) const;
  // Received, the indicator and the toast down; false when it had ended.
  bool end();

  bool received() const { return received_; }
  bool shown() const { return shown_; }

 private:
  float min_sec_;
  bool received_ = false;
  bool shown_ = false;
  double sent_at_ = 0.0;
};

}  // namespace ns_modes

#pragma once
// The loading screen: a full-screen picture with the text "Loading" and 0 to
// 5 animated full stops, shown and hidden with an alpha fade.
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "frame/loading_fade.h"

class loading : public engine::component {
 public:
  // Seconds of scaled time between two steps of the dots.
  static constexpr float DOT_STEP_TIME = 0.7f;

  // 0 when already active; otherwise makes it visible and, with in_use_tween,
  // fades its alpha from 0 to 1 over in_duration (the fade's result), else 1.
  int show(bool in_use_tween, float in_duration);
  // 0 when not active; with in_use_tween fades from 1 to 0 over in_duration
  // and hides when the fade completes (the fade's result); without, hides at
  // once and returns 1.
  int hide(bool in_use_tween, float in_duration);
  // Dots to 0 and the text refreshed.
  void reset();

  // Active in the hierarchy and enabled.
  bool is_active() const { return is_active_and_enabled(); }
  // "Loading" followed by dot_count full stops.
  const std::string& text() const { return text_; }
  int dot_count() const { return dot_count_; }
  float alpha() const { return fade_.alpha(); }

  // One step of the ping-pong dots shared by the loading texts: add the offset
  // and turn it round when the count leaves 1..4. Counts from 0: 1, 2, 3, 4,
  // 5, 4, 3, 2, 1, 0, 1, ...
  static void step_dots(int& io_dot_count, int& io_add_offset);

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void refresh_text();
  engine::routine dot_routine();

  std::string text_ = "Loading";
  ns_loading::loading_fade fade_;
  engine::routine_handle dot_handle_;
  int dot_count_ = 0;
  int add_offset_ = 1;
};

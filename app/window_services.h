#pragma once
// The client's services: the local platform's, and the window modes the
// game asks for (the options' window sizes, the tools' window) handed on to
// the open window, so that asking for a mode is one call wherever it is made.
#include <functional>
#include <utility>

#include "engine/app_services.h"

namespace client {

class window_services final : public engine::local_app_services {
 public:
  using mode_target = std::function<void(int in_width, int in_height, bool in_is_full_screen)>;

  // Kept as every run keeps it, then taken by the window while one is open.
  void set_window_mode(int in_width, int in_height, bool in_is_full_screen) override {
    local_app_services::set_window_mode(in_width, in_height, in_is_full_screen);
    if (target_) target_(in_width, in_height, in_is_full_screen);
  }
  // The open window; none (empty) while headless.
  void set_mode_target(mode_target in_target) { target_ = std::move(in_target); }

 private:
  mode_target target_;
};

}  // namespace client

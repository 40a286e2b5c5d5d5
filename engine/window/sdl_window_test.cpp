// Opening the window never crashes: without a display or with a driver that
// cannot start, one diagnostics line and no window (the caller runs headless).
#include "engine/window/sdl_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/ui_screen.h"

namespace engine::window {
namespace {

// Sets or clears an environment variable for one test, restoring it after.
class scoped_env {
 public:
  scoped_env(const char* in_name, const char* in_value) : name_(in_name) {
    if (const char* old = std::getenv(in_name)) old_ = old;
    if (in_value) setenv(in_name, in_value, 1); else unsetenv(in_name);
  }
  ~scoped_env() {
    if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

std::vector<std::string> open_and_collect(std::unique_ptr<sdl_window>& out) {
  std::vector<std::string> lines;
  set_diagnostic_sink([&lines](std::string_view, std::string_view in_text) { lines.emplace_back(in_text); });
  out = sdl_window::open({});
  set_diagnostic_sink({});
  return lines;
}

TEST(sdl_window, no_display_or_a_driver_that_cannot_start_gives_one_line_and_no_window) {
  app a;
  scoped_env display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
  for (const char* driver : {static_cast<const char*>(nullptr), "no-such-driver"}) {
    scoped_env video("SDL_VIDEODRIVER", driver);
    std::unique_ptr<sdl_window> w;
    const auto lines = open_and_collect(w);
    EXPECT_EQ(w, nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("running headless"), std::string::npos) << lines[0];
  }
}

TEST(sdl_window, a_window_sets_the_screen_size_and_resizes_it) {
  app a;
  scoped_env video("SDL_VIDEODRIVER", "dummy");
  std::unique_ptr<sdl_window> w = sdl_window::open({.width = 640, .height = 360, .software = true});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(screen_size(), (vec2{640, 360}));
  EXPECT_EQ(w->resize(952, 538), 1);
  EXPECT_EQ(screen_size(), (vec2{952, 538}));
  EXPECT_EQ(w->resize(0, 538), 0);
  EXPECT_EQ(screen_size(), (vec2{952, 538}));
}

}  // namespace
}  // namespace engine::window

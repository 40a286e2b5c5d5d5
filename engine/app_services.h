#pragma once
// The platform's application services, behind a small interface so that the
// game never asks the operating system directly and a test can steer every
// answer. local_app_services is the one implementation for now: it answers
// from values that a test (or main) sets, records what was asked of it and
// never opens anything.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui_screen.h"

namespace engine {

// Screen orientations as the platform numbers them.
enum class screen_orientation : int {
  unknown = 0,
  portrait = 1,
  portrait_upside_down = 2,
  landscape_left = 3,
  landscape_right = 4,
};

// The part of the screen no notch or rounded corner covers, in screen
// pixels from the bottom-left corner.
struct safe_area_rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

class app_services {
 public:
  // A sleep time-out that keeps the screen on.
  static constexpr int NEVER_SLEEP = -1;
  // Let the system decide when the screen sleeps.
  static constexpr int SYSTEM_SETTING = -2;

  virtual ~app_services() = default;

  // The folder the application may write its files to (settings file).
  virtual const std::string& data_path() const = 0;
  // The folder kept across updates on phones; the data folder elsewhere.
  virtual const std::string& persistent_data_path() const = 0;
  // Asks the application to end after the current frame.
  virtual void quit() = 0;
  virtual bool quit_requested() const = 0;
  // Opens a web page in the browser (the local services only record it).
  virtual void open_url(std::string_view in_url) = 0;
  // The device's language as an English name: "English", "Korean", ...
  virtual const std::string& system_language() const = 0;
  // The application's version text, major.minor.patch.
  virtual const std::string& version() const = 0;
  virtual const std::string& device_model() const = 0;
  virtual const std::string& os_name() const = 0;
  // Screen sleep time-out: seconds, NEVER_SLEEP or SYSTEM_SETTING.
  virtual int sleep_timeout() const = 0;
  virtual void set_sleep_timeout(int in_timeout) = 0;
  // Target frame rate; -1 is the platform default.
  virtual int target_frame_rate() const = 0;
  virtual void set_target_frame_rate(int in_fps) = 0;
  // Frees memory no longer in use and unloads resources nothing refers to.
  virtual void collect_garbage() = 0;
  // The device's orientation and safe area now.
  virtual screen_orientation orientation() const = 0;
  virtual safe_area_rect safe_area() const = 0;
  // The window's size in pixels and whether it fills the screen; a headless
  // run only keeps the request.
  virtual void set_window_mode(int in_width, int in_height, bool in_is_full_screen) = 0;
  // The system clipboard's text ("" when it holds none) and replacing it.
  virtual std::string clipboard_text() const = 0;
  virtual void set_clipboard_text(std::string_view in_text) = 0;
};

class local_app_services : public app_services {
 public:
  local_app_services();

  const std::string& data_path() const override { return data_path_; }
  const std::string& persistent_data_path() const override { return persistent_data_path_; }
  void quit() override { ++quit_count_; }
  bool quit_requested() const override { return quit_count_ > 0; }
  void open_url(std::string_view in_url) override { opened_urls_.emplace_back(in_url); }
  const std::string& system_language() const override { return system_language_; }
  const std::string& version() const override { return version_; }
  const std::string& device_model() const override { return device_model_; }
  const std::string& os_name() const override { return os_name_; }
  int sleep_timeout() const override { return sleep_timeout_; }
  void set_sleep_timeout(int in_timeout) override { sleep_timeout_ = in_timeout; }
  int target_frame_rate() const override { return target_frame_rate_; }
  void set_target_frame_rate(int in_fps) override { target_frame_rate_ = in_fps; }
  void collect_garbage() override { ++garbage_collections_; }
  screen_orientation orientation() const override { return orientation_; }
  safe_area_rect safe_area() const override { return safe_area_; }
  void set_window_mode(int in_width, int in_height, bool in_is_full_screen) override {
    window_mode_ = {in_width, in_height, in_is_full_screen};
  }
  // A clipboard of the process's own: headless there is no system one.
  std::string clipboard_text() const override { return clipboard_; }
  void set_clipboard_text(std::string_view in_text) override { clipboard_ = in_text; }

  // Steering and inspection for tests and main.
  void set_data_path(std::string in_path) { data_path_ = std::move(in_path); }
  void set_persistent_data_path(std::string in_path) { persistent_data_path_ = std::move(in_path); }
  void set_system_language(std::string in_language) { system_language_ = std::move(in_language); }
  void set_version(std::string in_version) { version_ = std::move(in_version); }
  void set_device_model(std::string in_model) { device_model_ = std::move(in_model); }
  void set_os_name(std::string in_name) { os_name_ = std::move(in_name); }
  void clear_quit() { quit_count_ = 0; }
  int quit_count() const { return quit_count_; }
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }
  int garbage_collections() const { return garbage_collections_; }
  void set_orientation(screen_orientation in_orientation) { orientation_ = in_orientation; }
  void set_safe_area(safe_area_rect in_area) { safe_area_ = in_area; }
  struct window_mode {
    int width = 0;
    int height = 0;
    bool is_full_screen = false;
  };
  const window_mode& last_window_mode() const { return window_mode_; }

 private:
  std::string data_path_;
  std::string persistent_data_path_;
  std::string system_language_ = "English";
  std::string version_ = "1.0.0";
  std::string device_model_ = "PC";
  std::string os_name_;
  std::vector<std::string> opened_urls_;
  std::string clipboard_;
  window_mode window_mode_;
  int quit_count_ = 0;
  int sleep_timeout_ = SYSTEM_SETTING;
  int target_frame_rate_ = -1;
  int garbage_collections_ = 0;
  // A desktop window: landscape, no inset.
  screen_orientation orientation_ = screen_orientation::landscape_left;
  safe_area_rect safe_area_{0.0f, 0.0f, REFERENCE_SCREEN.x, REFERENCE_SCREEN.y};
};

// The current app's services; without an app, a process-wide local instance.
app_services& services() noexcept;

}  // namespace engine

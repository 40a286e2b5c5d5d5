#pragma once
// ns_notice::notice_until_read: one red toast that must be read, such as a
// settings file that could not be written. A scene change, a battle's start
// or end hides toasts: it is then shown again, until it has been on screen
// for READ_SECONDS of real time in all. Hidden otherwise (a tap on it, its
// time up, another toast) it counts as read. A second one takes the place of
// the first.
#include <string>
#include <string_view>

namespace engine {
class app;
}  // namespace engine

namespace ns_notice {

class notice_until_read {
 public:
  static constexpr std::string_view TAG = "notice.notice_until_read";
  static constexpr float READ_SECONDS = 4.0f;
  // Frames a show may take to come on screen before it is asked for again.
  static constexpr int SHOW_FRAMES = 60;

  static notice_until_read& instance();
  notice_until_read(const notice_until_read&) = delete;
  notice_until_read& operator=(const notice_until_read&) = delete;

  // The localised text of the key, shown until read; false for a key without text.
  bool show(const std::string& in_str_lang);
  // A notice is waiting to be read.
  bool is_waiting() const { return seconds_left_ > 0.0f; }
  // Forgets the notice (a test's clean start).
  void reset();

 private:
  notice_until_read() = default;
  // Once a frame while a notice waits: counts the time it shows, shows it again when hidden.
  void watch();
  bool show_now();

  std::string text_;
  float seconds_left_ = 0.0f;
  double last_time_ = 0.0;
  // Where it was last shown: a hide that changed these was not the player's.
  std::string scene_;
  bool was_fighting_ = false;
  // Frames since it was asked for and not yet on screen (its template loads).
  int frames_unseen_ = -1;
  engine::app* hooked_app_ = nullptr;
};

}  // namespace ns_notice

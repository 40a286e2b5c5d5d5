#pragma once
// The start-up progress gauge of the login scene: a gauge filled to the
// percent reported with the hub's `loading_progress`, the text
// "Loading{dots} {percent}%" with ping-pong dots, the title picture, and a
// title text shown only in Korean.
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/game_object.h"
#include "frame/component_custom_callback.h"
#include "frame/loading_title.h"

namespace ns_scene_login {

class login_loading : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_login.login_loading";
  static constexpr float DOT_STEP_TIME = 0.7f;

  // The parts set in the scene; any may be null.
  login_loading(loading_title* in_title, engine::game_object* in_txt_title_kr, engine::game_object* in_txt_debug);

  bool add_event() override;
  bool remove_event() override;

  // Dots and percent to 0, gauge, text and Korean title refreshed, title hidden.
  void reset();
  // Keeps the percent clamped to 0..100 and refreshes the gauge and the text.
  void onProgress(int in_percent);
  void refresh_gauge();
  void refresh_text();
  // The Korean title text shows exactly while the language is Korean.
  void refresh_title_kr();
  void set_visible_loading_title(bool in_is_visible);

  int percent() const { return percent_; }
  int dot_count() const { return dot_count_; }
  // What the gauge image and the progress text show.
  float gauge_fill() const { return gauge_fill_; }
  const std::string& gauge_text() const { return gauge_text_; }

 protected:
  void awake() override;
  void on_enable() override;
  void on_disable() override;

 private:
  void init();
  void onDebug(const std::string&) {}
  void onLangTypeSet() { refresh_title_kr(); }
  engine::routine dot_routine();

  engine::ref<loading_title> loading_title_;
  engine::ref<engine::game_object> txt_title_kr_;
  engine::ref<engine::game_object> txt_debug_;
  engine::routine_handle dot_handle_;
  std::string gauge_text_;
  float gauge_fill_ = 0.0f;
  int dot_count_ = 0;
  int add_offset_ = 1;
  int percent_ = 0;
};

}  // namespace ns_scene_login

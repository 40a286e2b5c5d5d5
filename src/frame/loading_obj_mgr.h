#pragma once
// The persistent loading object: it holds the loading screen, the busy
// indicator and the transition on one canvas and survives scene loads. The
// first one made is `instance`; a later one destroys its own object.
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_canvas.h"
#include "frame/loading.h"
#include "frame/loading_indicator.h"
#include "frame/loading_transition.h"

class loading_obj_mgr : public engine::component {
 public:
  static constexpr std::string_view TAG = "loading_mgr";

  static loading_obj_mgr* instance();

  loading_obj_mgr(loading* in_loading, loading_indicator* in_indicator, loading_transition* in_transition,
                  engine::canvas* in_canvas = nullptr);

  // Gives the canvas the scene's main camera when it has none. 1 when the
  // canvas has a camera afterwards; 0 without a canvas or a main camera.
  int refresh_camera();

  // Builds the persistent object (a camera canvas) with its three overlays ("loading" with its
  // "txt", "indicator" with its turning "contents", "transition") and returns
  // it; a later call while one lives builds one that removes itself.
  static engine::game_object* make_object();

  loading* loading_screen() const { return loading_.get(); }
  loading_indicator* indicator() const { return indicator_.get(); }
  loading_transition* transition() const { return transition_.get(); }

  float show_loading_duration() const { return show_loading_duration_; }
  float hide_loading_duration() const { return hide_loading_duration_; }
  void set_show_loading_duration(float in_seconds) { show_loading_duration_ = in_seconds; }
  void set_hide_loading_duration(float in_seconds) { hide_loading_duration_ = in_seconds; }

  // The transition's duration; -1 without a transition.
  float transition_time() const;
  bool is_transition_visible() const;

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  engine::ref<loading> loading_;
  engine::ref<loading_indicator> indicator_;
  engine::ref<loading_transition> transition_;
  engine::ref<engine::canvas> canvas_;
  float show_loading_duration_ = 1.0f;
  float hide_loading_duration_ = 1.0f;
};

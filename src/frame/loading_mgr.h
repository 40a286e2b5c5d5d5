#pragma once
// The one way the game reaches the loading overlays (loading screen, busy
// indicator, transition). Every operation forwards to the persistent
// loading_obj_mgr and answers 0 (the transition time -1) when it, or the
// overlay concerned, is missing, so the game runs without any overlay.
class loading_mgr {
 public:
  static loading_mgr& instance();

  // The canvas takes the scene's main camera when it has none: 1 when it has
  // a camera afterwards, 0 without a canvas or a main camera.
  int refresh_camera();
  // in_time of 0 or less: the persistent object's show duration.
  int show_loading(bool in_use_tween, float in_time = 0.0f);
  // Fades over the persistent object's hide duration when in_use_tween.
  int hide_loading(bool in_use_tween);
  int show_indicator();
  int hide_indicator();
  // At once, with the busy indicator.
  int show_transition();
  int hide_transition();
  // in_time below 0.1: the transition's configured duration.
  int show_transition_tween(float in_time);
  int hide_transition_tween(float in_time);
  float transition_time() const;
  bool is_transsition_visible() const;
  // The loading screen is showing.
  bool is_loading_visible() const;

 private:
  loading_mgr() = default;
};

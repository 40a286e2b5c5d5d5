#pragma once
// The login scene's title picture: fades in over 0.3 s when shown.
#include <string_view>

#include "engine/component.h"
#include "frame/loading_fade.h"

namespace ns_scene_login {

class loading_title : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_scene_login.loading_title";
  static constexpr float TWEEN_DURATION = 0.3f;

  // Visible, alpha from 0 to 1 over TWEEN_DURATION.
  void show();
  // Invisible, fade stopped.
  void hide();
  void set_visible(bool in_is_visible) { in_is_visible ? show() : hide(); }
  bool is_visible() const;
  float alpha() const { return tween_.alpha(); }

 private:
  ns_loading::loading_fade tween_;
};

}  // namespace ns_scene_login

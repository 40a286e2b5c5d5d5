#pragma once
// The loading screen as the window draws it. The persistent loading object
// (frame/loading_obj_mgr.h) keeps its screen's text and fade as values; this
// puts its canvas on the top sorting layer, under the session's questions and
// the toasts but over every screen, popup, goods bar and guide, and draws the
// screen as a full-screen picture with its "Loading" text at its fade's alpha.
// The picture takes the taps while it shows, as the screen it covers would
// otherwise, until its fade-out ends.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/loading.h"

namespace engine {
class game_object;
}  // namespace engine

namespace ns_ui {

// Below the common popups (order 0) on their layer.
inline constexpr int LOADING_LAYER_ORDER = -1;

// Copies the loading screen's text and alpha into its picture and text each frame it shows.
class loading_look : public engine::component {
 public:
  loading_look(loading* in_screen, engine::image* in_picture, engine::text* in_text);

 protected:
  void late_update() override;

 private:
  engine::ref<loading> screen_;
  engine::ref<engine::image> picture_;
  engine::ref<engine::text> text_;
};

// Builds the look onto the object loading_obj_mgr::make_object made; false
// when it holds no loading screen.
bool build_loading_look(engine::game_object& io_loading_obj);

}  // namespace ns_ui

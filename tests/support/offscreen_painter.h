#pragma once
// The window's painter drawing the app's tree into a software renderer over
// a plain surface at the engine's screen size, with no display: what a frame
// shows (its record and pixels) for tests that run headless.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <memory>
#include <string>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_screen.h"
#include "engine/window/scene_painter.h"

namespace test_support {

class offscreen_painter {
 public:
  offscreen_painter() {
    if (!TTF_WasInit()) TTF_Init();
    const engine::vec2 size = engine::screen_size();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                              SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_ != nullptr) {
      painter_ = std::make_unique<engine::window::scene_painter>(renderer_, engine::window::DEFAULT_FONT_PATH);
      painter_->set_target_surface(surface_);
    }
  }
  ~offscreen_painter() {
    painter_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  offscreen_painter(const offscreen_painter&) = delete;
  offscreen_painter& operator=(const offscreen_painter&) = delete;

  bool ready() const noexcept { return painter_ != nullptr; }
  // Draws the app's tree as the window would and returns what was drawn.
  const engine::window::frame_record& paint(engine::app& in_app) {
    painter_->paint(in_app);
    SDL_RenderPresent(renderer_);
    return painter_->record();
  }
  const engine::window::frame_record& record() const { return painter_->record(); }
  // The next paint fills the surface whole first, trusting nothing it held (as after a window event).
  void surface_lost() { painter_->surface_lost(); }
  int height() const noexcept { return surface_ != nullptr ? surface_->h : 0; }
  const SDL_Surface* surface() const noexcept { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::window::scene_painter> painter_;
};

// The shape the frame drew for the object's image ("arrow-up" ...); empty
// when it drew none (hidden, or a sprite or a patch instead).
inline std::string drawn_shape(const engine::window::frame_record& in_frame, const engine::game_object& in_obj) {
  const auto* image = in_obj.get_component<engine::image>();
  for (const engine::window::drawn* d : in_frame.of(image))
    if (d->what == engine::window::drawn::kind::shape) return d->content;
  return {};
}

}  // namespace test_support

#pragma once
// The painter's tests' fixture: a software renderer on a plain surface (no
// video driver), the engine's tree drawn into it as the window draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/text_resource.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "engine/window/scene_painter.h"

namespace engine::window {

constexpr int W = 200;
constexpr int H = 100;

class scene_painter_test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    set_screen_size({W, H});
    set_diagnostic_sink([this](std::string_view in_tag, std::string_view in_text) {
      lines_.push_back(std::string(in_tag) + " " + std::string(in_text));
    });
    canvas_ = create_object("canvas");
    canvas_->add_component<canvas>();
  }
  void TearDown() override {
    set_diagnostic_sink({});
    set_content_dir(engine::built_content_dir());
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // An image of the size at a screen position (centre), on the canvas or the given parent.
  image* make_image(vec2 in_centre, vec2 in_size, color in_color, game_object* in_parent = nullptr) {
    game_object* o = create_object("img", in_parent ? in_parent : canvas_);
    auto* rt = o->add_component<rect_transform>();
    rt->set_size_delta(in_size);
    rt->set_anchored_position({in_centre.x - W / 2.0f, in_centre.y - H / 2.0f});
    image* img = o->add_component<image>();
    img->set_color(in_color);
    return img;
  }
  // Drawn as the window draws: straight into the surface where it can.
  // False when the frame was not drawn (it equals the last one drawn).
  bool paint(const std::string& in_font = DEFAULT_FONT_PATH, bool in_direct = true) {
    app_.step(0.0f);
    if (!painter_) painter_ = std::make_unique<scene_painter>(renderer_, in_font);
    painter_->set_target_surface(in_direct ? surface_ : nullptr);
    const bool drawn = painter_->paint(app_);
    SDL_RenderFlush(renderer_);
    return drawn;
  }
  // The pixel at the screen point (origin bottom left).
  SDL_Color at(float in_x, float in_y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + (H - 1 - static_cast<int>(in_y)) * surface_->pitch +
                    static_cast<int>(in_x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  static bool is(SDL_Color in_pixel, Uint8 in_r, Uint8 in_g, Uint8 in_b) {
    auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(in_pixel.r, in_r) && near(in_pixel.g, in_g) && near(in_pixel.b, in_b);
  }

  app app_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<scene_painter> painter_;
  game_object* canvas_ = nullptr;
  std::vector<std::string> lines_;
};

}  // namespace engine::window

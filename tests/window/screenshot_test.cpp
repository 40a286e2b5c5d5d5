// The client's scenes drawn in a window: pixels at positions computed from
// the rect transforms, so a layout or drawing fault shows. The PNGs stay in
// the build folder for a look.
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app.h"
#include "engine/art_set.h"
#include "engine/ui_art_frame.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/login_loading.h"
#include "frame/scene_login.h"
#include "login_view.h"
#include "scene_registration.h"
#include "ui/popup_mgr.h"
#include "window_fixture.h"
#include "support/build_paths.h"

namespace window_test {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr engine::color GAUGE_FILL{0.95f, 0.65f, 0.15f, 1.0f};
constexpr engine::color GAUGE_BACK{0.15f, 0.15f, 0.18f, 1.0f};

// SDL keeps memory it never frees when an X11 window closes (D-Bus); the
// sanitizer builds' client would report it as ours.
constexpr const char* SDL_LEAK_SUPPRESSIONS = "leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2-2.0.so\n";

std::string artefact(const char* in_name) { return std::string(build_paths::window_artefact_dir()) + "/" + in_name; }

class login_screenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = open_test_window(WIDTH, HEIGHT);
    ASSERT_NE(window_, nullptr);
    client::register_scenes(app_);
    ASSERT_EQ(app_.load_scene(client::FIRST_SCENE), 1);
  }
  void run(int in_frames) {
    for (int i = 0; i < in_frames; ++i) {
      window_->pump_events();
      app_.step(FRAME);
    }
    window_->paint(app_);
  }
  SDL_Color pixel_at(engine::vec2 in_screen) {
    return read_pixel(window_->renderer(), window_pixel(in_screen, HEIGHT));
  }
  static engine::game_object* find_in(const char* in_path) {
    engine::game_object* root = engine::find("scene_login");
    return root ? root->find_child(in_path) : nullptr;
  }

  engine::app app_;
  std::unique_ptr<engine::window::sdl_window> window_;
};

TEST_F(login_screenshot, the_loading_gauge_is_filled_to_its_progress) {
  run(60);
  engine::game_object* gauge = engine::find("loading_gauge");
  ASSERT_NE(gauge, nullptr);
  const float fill = gauge->get_component<ns_scene_login::login_loading>()->gauge_fill();
  ASSERT_GT(fill, 0.1f);
  ASSERT_LT(fill, 0.9f);
  const auto c = gauge->find_child("gauge_fill")->get_component<engine::rect_transform>()->world_corners();
  const float left = c[0].x, right = c[2].x, middle_y = (c[0].y + c[2].y) / 2.0f;
  const float end = left + (right - left) * fill;
  EXPECT_EQ(window_->save_png(artefact("login_gauge.png")), 1);

  EXPECT_TRUE(shows(pixel_at({left + 3.0f, middle_y - 8.0f}), GAUGE_FILL.r, GAUGE_FILL.g, GAUGE_FILL.b));
  EXPECT_TRUE(shows(pixel_at({end - 3.0f, middle_y - 8.0f}), GAUGE_FILL.r, GAUGE_FILL.g, GAUGE_FILL.b));
  EXPECT_TRUE(shows(pixel_at({end + 3.0f, middle_y - 8.0f}), GAUGE_BACK.r, GAUGE_BACK.g, GAUGE_BACK.b));
  EXPECT_TRUE(shows(pixel_at({right - 3.0f, middle_y - 8.0f}), GAUGE_BACK.r, GAUGE_BACK.g, GAUGE_BACK.b));
  // Just below the bar: the screen's background.
  const SDL_Color below = pixel_at({left + 3.0f, c[0].y - 3.0f});
  EXPECT_FALSE(shows(below, GAUGE_FILL.r, GAUGE_FILL.g, GAUGE_FILL.b));
  EXPECT_FALSE(shows(below, GAUGE_BACK.r, GAUGE_BACK.g, GAUGE_BACK.b));
}

TEST_F(login_screenshot, a_common_popup_shows_its_button_where_its_rectangle_is) {
  run(5);
  ASSERT_TRUE(ns_popup::popup_mgr::instance().show_common_popup("title", "text"));
  run(30);
  // The popup's front button: the last shown one (buttons share the middle).
  engine::game_object* button = nullptr;
  for (engine::game_object* layer : engine::find("scene_login")->children())
    for (engine::game_object* p : layer->children())
      for (engine::game_object* b : p->children())
        if (b->active_in_hierarchy() && b->get_component<engine::button>()) button = b;
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(window_->save_png(artefact("common_popup.png")), 1);
  const auto c = button->get_component<engine::rect_transform>()->world_corners();
  const engine::color tint = button->get_component<engine::image>()->get_color();
  // Inside the button's corner (its label sits in the middle), and just
  // outside it: its own colour, or, drawn in the art set's button frame,
  // the frame's pixels, which are not what lies beside the button.
  const engine::art_frame* frame = button->get_component<engine::art_frame>();
  if (frame != nullptr && engine::art_set::current().state(frame->picture()) == engine::art_state::art) {
    const SDL_Color inside = pixel_at({c[0].x + 3.0f, c[0].y + 3.0f});
    EXPECT_FALSE(shows(pixel_at({c[0].x - 3.0f, c[0].y + 3.0f}), inside.r / 255.0f, inside.g / 255.0f, inside.b / 255.0f));
    return;
  }
  EXPECT_TRUE(shows(pixel_at({c[0].x + 3.0f, c[0].y + 3.0f}), tint.r, tint.g, tint.b));
  EXPECT_TRUE(shows(pixel_at({c[2].x - 3.0f, c[2].y - 3.0f}), tint.r, tint.g, tint.b));
  EXPECT_FALSE(shows(pixel_at({c[0].x - 3.0f, c[0].y + 3.0f}), tint.r, tint.g, tint.b));
}

// The client itself: --screenshot writes the frame after --frames frames,
// under Xvfb when it is installed, else on SDL's dummy driver.
TEST(client_screenshot, the_client_writes_a_png_of_its_last_frame) {
  const std::string png = artefact("client_login.png");
  std::filesystem::remove(png);
  const std::string data = artefact("client-data");
  std::filesystem::create_directories(data);
  // The sanitizer builds' client gets the same leak patterns as this test.
  const std::string suppressions = artefact("sdl_leaks.supp");
  std::ofstream(suppressions) << SDL_LEAK_SUPPRESSIONS;
  const bool xvfb = std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
  // The sanitizer guesses a dynamic TLS block's extent from an old glibc
  // header layout whenever the block happens to start 16 bytes past a page;
  // at exit the leak tracer then reads that made-up range and crashes, so
  // whether the client passes hangs on its heap layout. Our code keeps no
  // heap roots in thread-local storage, so the block need not be tracked.
  const std::string prefix = "LSAN_OPTIONS=intercept_tls_get_addr=0:suppressions=" + suppressions +
                             (xvfb ? " xvfb-run -a env -u SDL_VIDEODRIVER " : " SDL_VIDEODRIVER=dummy ");
  const std::string command = prefix + build_paths::client_executable() + " --frames 20 --screenshot " + png + " --data-dir " + data +
                              " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  SDL_Surface* shot = IMG_Load(png.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 1360);
  EXPECT_EQ(shot->h, 768);
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace window_test

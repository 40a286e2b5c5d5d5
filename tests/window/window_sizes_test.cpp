// The composed client in a window of each size the options offer, and in a
// 4:3 one, against the devserver on loopback: the lobby's buttons are drawn
// whole inside the window with their labels and answer taps through the
// window's events, the map's HUD is drawn inside the window, and the first
// stage's battle starts and traces as at any other size. And the options'
// window sizes chosen in the lobby leave its buttons drawn and tapped:
// "windowed small", a window larger than the display, which stays on it,
// and, on a real X server, full screen from each size.
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/composed_client_fixture.h"
#include "battle/trace/battle_trace.h"
#include "engine/game_object.h"
#include "engine/ui_screen.h"
#include "stage_play.h"
#include "ui/option_links.h"
#include "ui/popup_mgr.h"
#include "engine/diagnostics.h"
#include "engine/window/system_window_size.h"
#include "window_fixture.h"
#include "xvfb_server.h"
#include "support/build_paths.h"

// The X libraries SDL loads for the real X server keep blocks the leak
// tracer cannot see the roots of; they are the libraries', not the game's.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2-2.0.so\n";
}

namespace window_test {
namespace {

using index = ns_popup::popup_enum::index;
using step = client::stage_play::step;

constexpr int32_t STAGE = 1;
constexpr uint64_t SEED = 5;
constexpr const char* STAGE_HASH = "7aa8740c27ec29d8";
constexpr int MAX_FRAMES = 60 * 60 * 8;

struct window_size {
  const char* name;
  int width;
  int height;
};

constexpr window_size SIZES[] = {
    {"windowed", 1360, 768}, {"windowed_small", 952, 538}, {"windowed_big", 2040, 1152}, {"four_by_three", 1024, 768}};

constexpr const char* LOBBY_BUTTONS[] = {"btn_option", "btn_party", "btn_single_mode", "btn_guild_mode"};
constexpr const char* MAP_BUTTONS[] = {"btn_lobby", "btn_option", "btn_party", "btn_warehouse", "btn_message"};

// A corner of the screen and the button a layout pins there.
struct corner_button {
  const char* name;
  bool right;
  bool bottom;
};
constexpr corner_button LOBBY_CORNER{"btn_guild_mode", true, true};
constexpr corner_button MAP_CORNER{"btn_option", false, false};
// How far from its window corner a pinned button may stand, as a share of the window's side.
constexpr float CORNER_SHARE = 0.06f;

class window_sizes_base : public e2e_support::composed_client_test {
 protected:
  void open(int in_width, int in_height) { open_on(in_width, in_height, "dummy"); }
  void open_on(int in_width, int in_height, const char* in_driver) {
    width_ = in_width;
    height_ = in_height;
    window_ = open_test_window(in_width, in_height, in_driver);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    composed_client_test::TearDown();
    option::option_links::instance().set_resolution = {};
  }
  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) {
      lib_network::http_connect::instance().client().wait(1);
      window_->pump_events();
      app_.step(FRAME);
    }
  }
  ::testing::AssertionResult window_tap(std::string_view in_name, const engine::game_object* in_root = nullptr) {
    return window_test::tap(*window_, app_, in_name, height_, FRAME, in_root);
  }
  void press_escape() {
    for (const bool down : {true, false}) {
      push_key(SDLK_ESCAPE, down);
      frames(1);
    }
  }
  // Taps the control through the window, then waits for a popup to show; it is then closed with Escape.
  void expect_tap_opens_a_popup(const char* in_name) {
    SCOPED_TRACE(in_name);
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    ASSERT_TRUE(window_tap(in_name));
    ASSERT_TRUE(run_until([&popups] { return popups.is_show_anything(); }, 300, 1));
    frames(30);
    press_escape();
    ASSERT_TRUE(run_until([&popups] { return !popups.is_show_anything(); }, 300, 1));
    frames(10);
  }
  // Each button of the HUD under in_root is drawn whole inside the window, its label over it.
  void expect_drawn_inside(const engine::game_object& in_root, std::span<const char* const> in_names) {
    window_->paint(app_);
    for (const char* name : in_names) {
      SCOPED_TRACE(name);
      const engine::game_object* button = in_root.find_child(name);
      ASSERT_NE(button, nullptr);
      const int at = painted_index(*window_, *button);
      ASSERT_GE(at, 0) << "not drawn";
      EXPECT_TRUE(inside_window(painted_box(*window_, at), width_, height_));
      const engine::game_object* label = button->find_child("txt");
      if (label == nullptr) continue;
      const int label_at = painted_index(*window_, *label);
      EXPECT_GT(label_at, at) << "the label is not drawn over its button";
      if (label_at > at) {
        EXPECT_TRUE(inside_window(painted_box(*window_, label_at), width_, height_));
      }
    }
  }

  // The button pinned to a corner is drawn at that corner of the window,
  // not where the corner of a differently sized canvas would be.
  void expect_at_corner(const engine::game_object& in_root, const corner_button& in_corner) {
    SCOPED_TRACE(in_corner.name);
    const engine::game_object* button = in_root.find_child(in_corner.name);
    ASSERT_NE(button, nullptr);
    const int at = painted_index(*window_, *button);
    ASSERT_GE(at, 0);
    const SDL_FRect box = painted_box(*window_, at);
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    const float dx = in_corner.right ? w - (box.x + box.w) : box.x;
    const float dy = in_corner.bottom ? h - (box.y + box.h) : box.y;
    EXPECT_LT(dx, w * CORNER_SHARE) << box.x << "," << box.y << " " << box.w << "x" << box.h;
    EXPECT_LT(dy, h * CORNER_SHARE) << box.x << "," << box.y << " " << box.w << "x" << box.h;
  }

  std::unique_ptr<engine::window::sdl_window> window_;
  int width_ = 0;
  int height_ = 0;
};

class window_sizes : public window_sizes_base, public ::testing::WithParamInterface<window_size> {
 protected:
  void SetUp() override {
    open(GetParam().width, GetParam().height);
    composed_client_test::SetUp();
  }
};

TEST_P(window_sizes, the_lobby_answers_taps_the_map_shows_its_hud_and_a_battle_traces_as_at_any_size) {
  ASSERT_TRUE(reached_scene("lobby"));
  frames(30);
  engine::game_object* lobby_hud = engine::find("hud");
  ASSERT_NE(lobby_hud, nullptr);
  expect_drawn_inside(*lobby_hud, LOBBY_BUTTONS);
  expect_at_corner(*lobby_hud, LOBBY_CORNER);
  EXPECT_TRUE(window_->save_png(std::string(build_paths::window_artefact_dir()) + "/lobby_" + GetParam().name + ".png"));
  expect_tap_opens_a_popup("btn_option");
  expect_tap_opens_a_popup("btn_party");
  ASSERT_TRUE(window_tap("btn_single_mode"));
  ASSERT_TRUE(reached_scene("map"));
  run_until([] { return false; }, 300, 5);  // the map's start-up requests
  ASSERT_TRUE(tap_away_arrival_results());
  frames(30);
  engine::game_object* map_hud = engine::find("hud");
  ASSERT_NE(map_hud, nullptr);
  expect_drawn_inside(*map_hud, MAP_BUTTONS);
  expect_at_corner(*map_hud, MAP_CORNER);
  EXPECT_TRUE(window_->save_png(std::string(build_paths::window_artefact_dir()) + "/map_" + GetParam().name + ".png"));

  client::stage_play play(app_, STAGE, SEED);
  ASSERT_TRUE(run_until([&play] { return play.current_step() >= step::BATTLE; }, MAX_FRAMES, 1))
      << client::stage_play::step_name(play.current_step());
  EXPECT_EQ(app_.scene_name(), "game");
  play.run_unpaced(MAX_FRAMES);
  ASSERT_TRUE(play.is_done());
  EXPECT_EQ(ns_battle_trace::battle_trace::hex(play.trace().hash()), STAGE_HASH);
}

INSTANTIATE_TEST_SUITE_P(options_and_four_by_three, window_sizes, ::testing::ValuesIn(SIZES),
                         [](const ::testing::TestParamInfo<window_size>& in_info) { return std::string(in_info.param.name); });

class window_resize : public window_sizes_base {
 protected:
  void SetUp() override {
    open(1360, 768);
    connect_and_start();
  }
  void connect_and_start() {
    composed_client_test::SetUp();
    // The window takes the options' window sizes, as the client's window loop has it.
    option::option_links::instance().set_resolution = [this](int in_width, int in_height, bool in_full) {
      window_->resize(in_width, in_height, in_full);
      width_ = window_->width();
      height_ = window_->height();
    };
  }

  // Options -> Window size -> the button, in the lobby, then every popup closed again.
  void choose_window_size(const char* in_button) {
    SCOPED_TRACE(in_button);
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    ASSERT_TRUE(window_tap("btn_option"));
    ASSERT_TRUE(run_until([&popups] { return popups.is_show(index::OPTION); }, 300, 1));
    frames(30);
    ASSERT_TRUE(window_tap("btn_resolution"));
    ASSERT_TRUE(run_until([&popups] { return popups.is_show(index::RESOLUTION_SELECT); }, 300, 1));
    frames(30);
    ASSERT_TRUE(window_tap(in_button));
    frames(5);
    for (int i = 0; i < 4 && popups.is_show_anything(); ++i) {
      press_escape();
      frames(30);
    }
    ASSERT_FALSE(popups.is_show_anything());
  }
  // The lobby's buttons drawn whole in the window, the corner one at its corner, and answering taps.
  void expect_lobby_drawn_and_tapped() {
    engine::game_object* hud = engine::find("hud");
    ASSERT_NE(hud, nullptr);
    expect_drawn_inside(*hud, LOBBY_BUTTONS);
    expect_at_corner(*hud, LOBBY_CORNER);
    expect_tap_opens_a_popup("btn_party");
  }
  // The display's usable area, which a window must not leave.
  static SDL_Rect display_area() {
    SDL_Rect area{};
    SDL_GetDisplayUsableBounds(0, &area);
    return area;
  }
};

TEST_F(window_resize, windowed_small_chosen_in_the_lobby_keeps_its_buttons_drawn_and_tapped) {
  ASSERT_TRUE(reached_scene("lobby"));
  frames(30);
  ASSERT_NO_FATAL_FAILURE(choose_window_size("btn_windowed_small"));
  ASSERT_EQ(width_, 952);
  ASSERT_EQ(height_, 538);
  EXPECT_EQ(engine::screen_size().x, 952.0f);
  expect_lobby_drawn_and_tapped();
  ASSERT_TRUE(window_tap("btn_single_mode"));
  EXPECT_TRUE(reached_scene("map"));
}

// A window size larger than the display is made as large as the display
// holds, in the window size's proportions.
TEST_F(window_resize, a_window_larger_than_the_display_stays_on_it) {
  ASSERT_TRUE(reached_scene("lobby"));
  frames(30);
  const SDL_Rect area = display_area();
  ASSERT_LT(area.w, 2040);  // the test display is smaller than the big window
  ASSERT_NO_FATAL_FAILURE(choose_window_size("btn_windowed_big"));
  EXPECT_LE(width_, area.w);
  EXPECT_LE(height_, area.h);
  EXPECT_NEAR(static_cast<float>(width_) / static_cast<float>(height_), 2040.0f / 1152.0f, 0.01f);
  expect_lobby_drawn_and_tapped();
}

// The window's own size, as the X server has it.
SDL_Point x_window_size(const engine::window::sdl_window& in_window) {
  SDL_Point size{};
  EXPECT_TRUE(engine::window::system_window_size(SDL_RenderGetWindow(in_window.renderer()), size.x, size.y));
  return size;
}

// On a real X server without a window manager (Xvfb), which resizes no
// window for full screen: full screen chosen from each size leaves the
// window at the largest size that fits, says so, and the frame is laid out,
// drawn and tapped at the size the window really has.
class window_resize_on_x : public window_resize {
 protected:
  static constexpr int DISPLAY_WIDTH = 1600;
  static constexpr int DISPLAY_HEIGHT = 900;
  void SetUp() override {
    // SDL's video driver is chosen once a process; ctest runs each test in one of its own.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "the video driver is chosen already: run this test alone";
    x_ = xvfb_server::start(DISPLAY_WIDTH, DISPLAY_HEIGHT);
    if (!x_) GTEST_SKIP() << "Xvfb cannot start";
    // The software renderer's window surface drawn by X itself: asked to
    // speed it up, SDL would load a GL driver, which it unloads again when
    // its video ends, and whose blocks the leak tracer then cannot name.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    open_on(1360, 768, "x11");
    window_resize::connect_and_start();
  }
  // The window and SDL's connection go before the server does.
  void TearDown() override {
    engine::set_diagnostic_sink({});
    if (!x_) return;
    window_resize::TearDown();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    x_.reset();
  }

  std::unique_ptr<xvfb_server> x_;
};

TEST_F(window_resize_on_x, full_screen_from_any_size_shows_the_whole_lobby) {
  std::vector<std::string> lines;
  engine::set_diagnostic_sink([&lines](std::string_view in_tag, std::string_view in_text) {
    lines.push_back(std::string(in_tag) + " " + std::string(in_text));
  });
  ASSERT_TRUE(reached_scene("lobby"));
  frames(30);
  // The largest window of the asked proportions (1360 x 768) the display holds.
  constexpr int LARGEST_WIDTH = 1593;
  for (const char* from : {"btn_windowed", "btn_windowed_small", "btn_windowed_big"}) {
    SCOPED_TRACE(from);
    ASSERT_NO_FATAL_FAILURE(choose_window_size(from));
    SDL_Point got = x_window_size(*window_);
    EXPECT_EQ(engine::screen_size().x, static_cast<float>(got.x));
    EXPECT_EQ(engine::screen_size().y, static_cast<float>(got.y));
    lines.clear();
    ASSERT_NO_FATAL_FAILURE(choose_window_size("btn_full_screen"));
    got = x_window_size(*window_);
    EXPECT_EQ(got.x, LARGEST_WIDTH);
    EXPECT_EQ(got.y, DISPLAY_HEIGHT);
    EXPECT_EQ(engine::screen_size().x, static_cast<float>(got.x));
    EXPECT_EQ(engine::screen_size().y, static_cast<float>(got.y));
    const bool said = std::any_of(lines.begin(), lines.end(), [](const std::string& in_line) {
      return in_line.find("did not grant full screen") != std::string::npos;
    });
    EXPECT_TRUE(said) << ::testing::PrintToString(lines);
    engine::game_object* hud = engine::find("hud");
    ASSERT_NE(hud, nullptr);
    expect_drawn_inside(*hud, LOBBY_BUTTONS);
    expect_at_corner(*hud, LOBBY_CORNER);
    expect_tap_opens_a_popup("btn_party");
    EXPECT_TRUE(window_->save_png(std::string(build_paths::window_artefact_dir()) + "/lobby_full_screen_x.png"));
  }
}

}  // namespace
}  // namespace window_test

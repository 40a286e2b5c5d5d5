// Real input through the window: SDL events pushed into the queue reach the
// game's handlers through the same input snapshot the headless tests feed.
#include <filesystem>
#include <string>

#include "engine/app.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "frame/game_info_test_fixture.h"
#include "frame/game_mgr.h"
#include "ui/esc_input_checker.h"
#include "ui/list_view_test_fixture.h"
#include "window_fixture.h"
#include "window_frontend.h"

namespace window_test {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

class window_input : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = open_test_window(640, 480);
    ASSERT_NE(window_, nullptr);
    window_->set_close_handler([this] { ++closes_; });
    engine::create_object("event_system")->add_component<engine::event_system>();
    canvas_ = engine::create_object("canvas");
    canvas_->add_component<engine::canvas>();
    canvas_->add_component<engine::graphic_raycaster>();
  }
  void frame() {
    window_->pump_events();
    app_.step(FRAME);
  }
  engine::button* make_button(engine::vec2 in_size) {
    engine::game_object* obj = engine::create_object("btn", canvas_);
    obj->add_component<engine::rect_transform>()->set_size_delta(in_size);
    obj->add_component<engine::image>();
    return obj->add_component<engine::button>();
  }

  engine::app app_;
  std::unique_ptr<engine::window::sdl_window> window_;
  engine::game_object* canvas_ = nullptr;
  int closes_ = 0;
};

TEST_F(window_input, a_click_on_a_button_reaches_its_handler_exactly_once) {
  engine::button* btn = make_button({120, 40});
  int clicks = 0;
  btn->add_on_click([&clicks] { ++clicks; });
  frame();
  const SDL_Point at = window_pixel(centre_of(*btn->get_component<engine::rect_transform>()), window_->height());
  push_mouse(SDL_MOUSEBUTTONDOWN, at);
  frame();
  push_mouse(SDL_MOUSEBUTTONUP, at);
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(clicks, 1);

  // Pressed on the button, released beside it: no click.
  push_mouse(SDL_MOUSEBUTTONDOWN, at);
  frame();
  push_mouse(SDL_MOUSEBUTTONUP, {at.x + 200, at.y});
  frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(window_input, mouse_and_keys_fill_the_snapshot_and_typing_goes_to_the_focused_field) {
  frame();
  push_mouse(SDL_MOUSEBUTTONDOWN, {10, 20});
  push_key(SDLK_RETURN, true);
  frame();
  EXPECT_TRUE(engine::input::key_down(engine::key_code::mouse0));
  EXPECT_EQ(engine::input::touch_count(), 1);
  EXPECT_TRUE(engine::input::key_down(engine::key_code::enter));
  EXPECT_EQ(engine::input::pointer_position(), (engine::vec2{10.5f, 459.5f}));  // bottom-left origin
  push_mouse(SDL_MOUSEBUTTONUP, {10, 20});
  frame();
  EXPECT_EQ(engine::input::touch_count(), 0);

  auto* field = engine::create_object("field", canvas_)->add_component<engine::input_field>();
  auto* other = engine::create_object("other", canvas_)->add_component<engine::input_field>();
  field->activate();
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "h\xC3\xA9", sizeof(e.text.text));
  SDL_PushEvent(&e);
  push_key(SDLK_BACKSPACE, true);  // takes the whole two-byte letter
  SDL_strlcpy(e.text.text, "i", sizeof(e.text.text));
  SDL_PushEvent(&e);
  frame();
  EXPECT_EQ(field->text(), "hi");
  EXPECT_EQ(other->text(), "");
}

TEST_F(window_input, escape_reaches_the_back_key_order) {
  auto* checker = engine::create_object("input")->add_component<ns_input_checker::esc_input_checker>();
  int cancels = 0;
  ns_ui::input_links::instance().dispatch_party_equip_cancel = [&cancels] {
    ++cancels;
    return true;
  };
  frame();
  checker->add_item(ns_input_checker::esc_input_enum::PARTY_SELECT);
  checker->add_item(ns_input_checker::esc_input_enum::PARTY_SELECT);
  push_key(SDLK_ESCAPE, true);
  frame();
  push_key(SDLK_ESCAPE, false);
  frame();
  ns_ui::input_links::instance().reset_to_defaults();
  // One press, one entry acted on: the same entry is pushed once only.
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(checker->items().empty());
}

TEST_F(window_input, the_close_button_quits_through_the_games_quit_path) {
  window_->set_close_handler(client::quit_from_window);
  game_mgr::instance() = game_mgr();
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  int64_t frames = 0;
  app_.run({.frames = 100, .fixed_step = true, .after_frame = [&] {
              ++frames;
              window_->pump_events();
              return true;
            }});
  EXPECT_EQ(frames, 1);  // the loop ended at the first frame after the close
  EXPECT_TRUE(app_.services().quit_requested());
  EXPECT_EQ(game_mgr::instance().quit(), 0);  // the game's own quit was the one that ran
}

// Closing the window quits through the game's quit, which writes a settings
// change still waiting for its delay (a uid stored just before closing).
class window_close : public game_info_test::settings_fixture {};

TEST_F(window_close, the_close_button_writes_a_pending_settings_change) {
  auto window = open_test_window(320, 240);
  ASSERT_NE(window, nullptr);
  window->set_close_handler(client::quit_from_window);
  game_mgr::instance() = game_mgr();
  mgr().set_uid("1234567890123456");
  app_.step(FRAME);
  ASSERT_FALSE(std::filesystem::exists(settings_file()));
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  window->pump_events();
  EXPECT_TRUE(std::filesystem::exists(settings_file()));
  EXPECT_EQ(services_->quit_count(), 1);
}

// The wheel over a list view scrolls it, through the window's events.
class window_wheel : public ListView::test::list_view_fixture {};

TEST_F(window_wheel, the_wheel_scrolls_a_list_view) {
  auto window = open_test_window(1024, 512);
  ASSERT_NE(window, nullptr);
  ListView::test::list_v* l = make_list<ListView::test::list_v>({400, 500}, 20);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 512;
  move.motion.y = 256;
  SDL_PushEvent(&move);
  push_wheel(-2.0f);
  window->pump_events();
  a_.step(ListView::test::DT);
  EXPECT_FLOAT_EQ(l->scrollOffset, -60);
}

}  // namespace
}  // namespace window_test

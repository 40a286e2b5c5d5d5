// The test helper that taps as a person does: it refuses a control a person
// could not tap, saying why, and presses one a person could exactly once;
// typing goes a character at a time into the focused field.
#include "support/tap.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"

namespace {

using engine::game_object;

// The 1360 x 768 screen with one canvas, an uncovered button, a covered one
// (a picture in front of it), one beyond the right edge and a hidden one.
class tap_test : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::create_object("event_system")->add_component<engine::event_system>();
    root_ = engine::create_object("ui");
    root_->add_component<engine::canvas>();
    root_->add_component<engine::graphic_raycaster>();
    for (const char* name : {"btn_free", "btn_covered", "btn_off", "btn_hidden"}) {
      game_object* obj = square(name, {0.0f, 0.0f});
      obj->add_component<engine::button>()->add_on_click([this, name] { clicks_ += name; });
    }
    place("btn_free", {-300.0f, 0.0f});
    place("btn_covered", {0.0f, 0.0f});
    square("cover", {20.0f, 0.0f});
    place("btn_off", {660.0f, 0.0f});
    root_->find_child("btn_hidden")->set_active(false);
  }
  game_object* square(const char* in_name, engine::vec2 in_at) {
    game_object* obj = engine::create_object(in_name, root_);
    auto* rt = obj->add_component<engine::rect_transform>();
    rt->set_size_delta({100.0f, 60.0f});
    rt->set_anchored_position(in_at);
    obj->add_component<engine::image>();
    return obj;
  }
  void place(const char* in_name, engine::vec2 in_at) {
    root_->find_child(in_name)->get_component<engine::rect_transform>()->set_anchored_position(in_at);
  }
  test_support::frame_step step() {
    return [this] { app_.step(1.0f / 60.0f); };
  }

  engine::app app_;
  game_object* root_ = nullptr;
  std::string clicks_;
};

TEST_F(tap_test, refuses_what_a_person_cannot_tap_and_says_why) {
  struct refusal {
    const char* name;
    const char* reason;
  };
  for (const refusal& c : {refusal{"btn_covered", "ui/btn_covered is covered at its centre (680, 384) by ui/cover"},
                           refusal{"btn_off", "ui/btn_off lies off screen: x 1290..1390, y 354..414"},
                           refusal{"btn_hidden", "ui/btn_hidden is hidden: ui/btn_hidden is inactive"},
                           refusal{"btn_none", "no object named btn_none"}}) {
    const ::testing::AssertionResult result = test_support::tap(c.name, nullptr, step());
    EXPECT_FALSE(result) << c.name;
    EXPECT_NE(std::string(result.message()).find(c.reason), std::string::npos) << result.message();
  }
  EXPECT_EQ(clicks_, "");
}

TEST_F(tap_test, an_uncovered_button_is_clicked_once) {
  ASSERT_TRUE(test_support::tap("btn_free", nullptr, step()));
  EXPECT_EQ(clicks_, "btn_free");
  // Under another root nothing of that name is found.
  EXPECT_FALSE(test_support::tap("btn_free", root_->find_child("cover"), step()));
  EXPECT_EQ(clicks_, "btn_free");
}

TEST_F(tap_test, typing_appends_a_character_at_a_time_and_backspace_drops_the_last) {
  auto* field = square("input", {0.0f, -200.0f})->add_component<engine::input_field>();
  std::string seen;
  field->add_on_value_changed([&seen](const std::string& in_text) { seen += in_text + ","; });
  EXPECT_FALSE(test_support::type_text("1", step())) << "no field has the focus yet";
  field->activate();
  ASSERT_TRUE(test_support::type_text("1", step()));
  ASSERT_TRUE(test_support::press_backspace(1, step()));
  ASSERT_TRUE(test_support::type_text("2é", step()));
  EXPECT_EQ(field->text(), "2é");
  EXPECT_EQ(seen, "1,,2,2é,");
}

}  // namespace

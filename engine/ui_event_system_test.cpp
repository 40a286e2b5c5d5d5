/*
 * Drives the event system through fed input and whole frames and checks what reaches the handlers.
 * The fixture builds one canvas whose handlers write to a shared log, so the order of calls across
 * handlers can be compared as one list. A test feeds a pointer position and perhaps a key change,
 * steps the app a frame, and then reads the log or the field states. Clicks, focus with typing,
 * drags and key edges are covered in turn.
 */
#include "engine/ui_event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/input_text.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"

namespace engine {
namespace {

// Records what it received as "click 1", "begin 0 (x,y)" and so on, with
// the button's number (0 primary, 1 secondary).
class recorder : public pointer_click_handler {
 public:
  void on_pointer_click(const pointer_event_data& in_data) override { log->push_back("click " + number(in_data)); }
  // Taking both buttons is what sets this handler apart from the plain button, which stays silent
  // for the secondary one.
  bool takes_button(key_code in_button) const override {
    return in_button == key_code::mouse0 || in_button == key_code::mouse1;
  }
  static std::string number(const pointer_event_data& in_data) {
    return std::to_string(in_data.button == key_code::mouse1 ? 1 : 0);
  }
  std::vector<std::string>* log = nullptr;
};

// Writes to the same log as the click recorder, so a click that wrongly came with a drag would
// show among the expected lines.
class drag_recorder : public drag_handler {
 public:
  void on_begin_drag(const pointer_event_data& in_data) override { add("begin", in_data); }
  void on_drag(const pointer_event_data& in_data) override { add("drag", in_data); }
  void on_end_drag(const pointer_event_data& in_data) override { add("end", in_data); }
  void add(const char* in_what, const pointer_event_data& in_data) {
    // Positions are cut to whole pixels, so 120.0 is logged as "120" and the expected strings need
    // no decimals.
    log->push_back(std::string(in_what) + " " + recorder::number(in_data) + " (" +
                   std::to_string(static_cast<int>(in_data.position.x)) + "," +
                   std::to_string(static_cast<int>(in_data.position.y)) + ")");
  }
  std::vector<std::string>* log = nullptr;
};

// A 1000 x 500 screen, one canvas, a 100-pixel square at (100, 100) that
// takes clicks of both buttons and drags, and a plain button at (300, 100).
class event_system_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The screen size comes first: the offsets below assume a canvas centre at (500, 250).
    set_screen_size({1000.0f, 500.0f});
    create_object("event_system")->add_component<event_system>();
    game_object* root = create_object("root");
    root->add_component<canvas>();
    root->add_component<graphic_raycaster>();
    // Anchored positions count from the canvas centre: (-400, -150) from (500, 250) is screen
    // (100, 100), so the item covers 50..150 on both axes.
    item_ = square(root, "item", {100.0f - 500.0f, 100.0f - 250.0f});
    item_->add_component<recorder>()->log = &log_;
    item_->add_component<drag_recorder>()->log = &log_;
    button* b = square(root, "button", {300.0f - 500.0f, 100.0f - 250.0f})->add_component<button>();
    b->add_on_click([this] { log_.push_back("button"); });
  }
  // The rectangle and the image are both needed: a graphic without a rect_transform is not
  // raycastable, and the pointer would pass through.
  static game_object* square(game_object* in_parent, const char* in_name, vec2 in_pos) {
    game_object* o = create_object(in_name, in_parent);
    rect_transform* rt = o->add_component<rect_transform>();
    rt->set_size_delta({100.0f, 100.0f});
    rt->set_anchored_position(in_pos);
    o->add_component<image>();
    return o;
  }
  // Moves the pointer for one frame without touching any key, so a button pressed earlier stays
  // held.
  void at(vec2 in_pos) {
    input::feed_pointer(in_pos);
    a_.step(0.016f);
  }
  // The position and the key change land in the same frame, so the press or release happens at
  // in_pos.
  void feed(key_code in_key, bool in_down, vec2 in_pos) {
    input::feed_pointer(in_pos);
    input::feed_key(in_key, in_down);
    a_.step(0.016f);
  }

  app a_;
  game_object* item_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(event_system_test, both_buttons_click_but_a_button_takes_the_primary_only) {
  feed(key_code::mouse1, true, {100.0f, 100.0f});
  feed(key_code::mouse1, false, {104.0f, 100.0f});  // under the threshold: still a click
  feed(key_code::mouse0, true, {100.0f, 100.0f});
  feed(key_code::mouse0, false, {100.0f, 100.0f});
  feed(key_code::mouse1, true, {300.0f, 100.0f});
  feed(key_code::mouse1, false, {300.0f, 100.0f});
  feed(key_code::mouse0, true, {300.0f, 100.0f});
  feed(key_code::mouse0, false, {300.0f, 100.0f});
  // Four press and release pairs give three entries: the secondary one on the plain button leaves
  // none.
  EXPECT_EQ(log_, (std::vector<std::string>{"click 1", "click 0", "button"}));
}

// A tap on a field gives it the focus, which the other field gives up (its
// edit ends); typing then goes to the tapped one, shown in its caption.
TEST_F(event_system_test, a_tapped_field_takes_the_focus_and_the_typing) {
  game_object* root = engine::find("root");
  // Both fields sit at y 300, clear of the item and the button, which end at y 150.
  auto* name = square(root, "name", {100.0f - 500.0f, 300.0f - 250.0f})->add_component<input_field>();
  auto* code = square(root, "code", {300.0f - 500.0f, 300.0f - 250.0f})->add_component<input_field>();
  text* shown = create_object("shown", code->owner())->add_component<text>();
  code->set_caption_text(shown);
  code->set_masked(true);
  std::vector<std::string> ended;
  name->on_end_edit([&ended](const std::string& in_text) { ended.push_back(in_text); });
  // The first field gets the focus by a direct call, so the "a" goes to it and the later tap has a
  // focus to take away.
  name->activate();
  input::feed_text("a");

  feed(key_code::mouse0, true, {300.0f, 300.0f});
  feed(key_code::mouse0, false, {300.0f, 300.0f});
  EXPECT_TRUE(code->is_focused());
  EXPECT_FALSE(name->is_focused());
  // Activating the tapped field deactivated the other one, which ran its end-of-editing listener
  // once with its text.
  EXPECT_EQ(ended, std::vector<std::string>{"a"});
  // No frame is stepped before the checks: fed text reaches the focused field at once.
  input::feed_text("7");
  // Two bytes but one character: the second byte is a UTF-8 continuation, so with the "7" three
  // bytes make two marks.
  input::feed_text("\xc3\xa9");
  EXPECT_EQ(name->text(), "a");
  EXPECT_EQ(code->text(), "7\xc3\xa9");
  EXPECT_EQ(shown->get_text(), "**|") << "one mark a character, the caret after them";
  code->end_edit();
  EXPECT_EQ(shown->get_text(), "**") << "no caret once the edit ends";
}

TEST_F(event_system_test, a_drag_begins_past_the_threshold_follows_and_ends_without_a_click) {
  feed(key_code::mouse0, true, {100.0f, 100.0f});
  // Five pixels from the press is still under the threshold, so nothing is logged.
  at({105.0f, 100.0f});
  // Twenty pixels from the press starts the drag; begin and the first drag come in this one frame,
  // both with the current position and not that of the press.
  at({120.0f, 100.0f});
  at({120.0f, 100.0f});  // no move, no drag call
  at({400.0f, 300.0f});  // off the item: still its drag
  // The release also moves ten pixels, so a last drag call comes before the end, both at the
  // release position.
  feed(key_code::mouse0, false, {410.0f, 300.0f});
  EXPECT_EQ(log_, (std::vector<std::string>{"begin 0 (120,100)", "drag 0 (120,100)", "drag 0 (400,300)",
                                            "drag 0 (410,300)", "end 0 (410,300)"}));
  log_.clear();
  feed(key_code::mouse1, true, {100.0f, 100.0f});
  feed(key_code::mouse1, false, {100.0f, 130.0f});  // moved and released in one frame
  EXPECT_EQ(log_, (std::vector<std::string>{"begin 1 (100,130)", "drag 1 (100,130)", "end 1 (100,130)"}));
}

TEST_F(event_system_test, letters_and_control_keys_have_edges) {
  EXPECT_EQ(letter_key('A'), key_code::a);
  EXPECT_EQ(letter_key('z'), key_code::z);
  // A character that is no letter gives END; both letter cases above map to the same set of keys.
  EXPECT_EQ(letter_key('1'), key_code::END);
  input::feed_key(key_code::left_control, true);
  input::feed_key(letter_key('s'), true);
  a_.step(0.016f);
  EXPECT_TRUE(input::key_down(key_code::left_control));
  EXPECT_TRUE(input::key_down(key_code::s));
  EXPECT_FALSE(input::key_down(key_code::right_control));
  input::feed_key(key_code::s, false);
  a_.step(0.016f);
  EXPECT_TRUE(input::key_up(key_code::s));
  // Control was never released, so it still reads as held two frames after its press.
  EXPECT_TRUE(input::key(key_code::left_control));
}

}  // namespace
}  // namespace engine

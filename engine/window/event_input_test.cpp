// Typing reaches the focused field, and its editing ends on Enter (before
// the screens see the key) and when the focus is lost. Every key a person
// presses for "any key" is seen as a key.
#include "engine/window/event_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_input_field.h"

namespace engine::window {
namespace {

// Starts from a zeroed event and sets only the fields feed_event reads for a key.
SDL_Event key_event(SDL_Keycode in_key, bool in_down) {
  SDL_Event event{};
  event.type = in_down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = in_down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = in_key;
  return event;
}

// SDL_strlcpy cuts text too long for the event's fixed buffer and still ends it with a null.
SDL_Event text_event(const char* in_text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  SDL_strlcpy(event.text.text, in_text, sizeof(event.text.text));
  return event;
}

// Each test starts with one field already focused and a listener that records the text of each
// ended edit, so the size of ended_ counts the endings.
class input_field_editing : public ::testing::Test {
 protected:
  void SetUp() override {
    field_ = create_object("field")->add_component<input_field>();
    field_->on_end_edit([this](const std::string& in_text) { ended_.push_back(in_text); });
    field_->activate();
  }
  // The height matters only to mouse events and the handler only to SDL_QUIT, so neither affects
  // these tests.
  void feed(const SDL_Event& in_event) { feed_event(in_event, 768, {}); }

  app app_;
  input_field* field_ = nullptr;
  std::vector<std::string> ended_;
};

TEST_F(input_field_editing, enter_ends_the_edit_with_the_typed_text_and_gives_the_focus_up) {
  feed(text_event("1"));
  // Removes the "1", so the ended edit must report "2" and not "12".
  feed(key_event(SDLK_BACKSPACE, true));
  feed(text_event("2"));
  EXPECT_TRUE(ended_.empty()) << "typing is no end of editing";
  feed(key_event(SDLK_RETURN, true));
  EXPECT_EQ(ended_, std::vector<std::string>{"2"});
  EXPECT_FALSE(field_->is_focused());
  // The fed key is looked for after a step, once it belongs to a frame.
  app_.step(1.0f / 60.0f);
  EXPECT_TRUE(input::key_down(key_code::enter)) << "the screens still see the key";
}

TEST_F(input_field_editing, losing_the_focus_ends_the_edit_once) {
  field_->deactivate();
  field_->deactivate();  // no focus left to lose
  EXPECT_EQ(ended_.size(), 1u);
  feed(key_event(SDLK_RETURN, true));
  EXPECT_EQ(ended_.size(), 1u) << "Enter ends only a focused field's edit";
}

TEST_F(input_field_editing, a_listener_may_take_the_focus_back) {
  // The listener runs while the edit is being ended, so this checks that the focus it takes is not
  // cleared afterwards.
  field_->on_end_edit([this](const std::string&) { field_->activate(); });
  feed(key_event(SDLK_RETURN, true));
  EXPECT_TRUE(field_->is_focused());
}

TEST(event_input, every_key_a_person_presses_for_any_key_is_a_key_down) {
  app frames;
  // The list covers each mapping path: space and Return by name, x through the letter range, and
  // the rest through key_code::other.
  for (SDL_Keycode key : {SDLK_SPACE, SDLK_RETURN, SDLK_x, SDLK_1, SDLK_RIGHT, SDLK_F5, SDLK_LSHIFT}) {
    SCOPED_TRACE(SDL_GetKeyName(key));
    EXPECT_EQ(feed_event(key_event(key, true), 768, {}), 1);
    frames.step(1.0f / 60.0f);
    EXPECT_TRUE(input::any_key_down());
    // The digit, arrow, F5 and Shift share one key_code, so each must be released before the next
    // round can show a new press.
    feed_event(key_event(key, false), 768, {});
    frames.step(1.0f / 60.0f);
    EXPECT_FALSE(input::any_key_down()) << "down only in the frame it was pressed";
  }
}

}  // namespace
}  // namespace engine::window

// The sweep's checks that what a screen shows says something, each on a
// small frame: a row of a popup's buttons with a hole in it, or off the
// panel's middle, is reported, an even centred one is not; a shown text
// whose template names its key and that has no string is reported.
#include "shown_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "ui/popup_place.h"
#include "ui/popup_rows.h"
#include "ui/text_common.h"

namespace {

using engine::window::drawn;
using e2e_support::sweep::fault;

constexpr SDL_FRect PANEL{100.0f, 100.0f, 760.0f, 460.0f};
constexpr float TOP = 500.0f;
constexpr float WIDE = 160.0f;

class shown_check_test : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = engine::create_object("popup");
    engine::game_object* panel = engine::create_object(ns_popup::PANEL_NAME, root_);
    panel_ = panel->add_component<engine::image>();
    for (const char* name : {"btn_a", "btn_b", "btn_c"}) {
      engine::game_object* button = engine::create_object(name, root_);
      button->add_component<engine::button>();
      faces_.push_back(button->add_component<engine::image>());
      ns_popup::popup_rows::of(*root_).add_button(*button);
    }
  }
  // The panel and the faces drawn at those left edges (a negative one: not drawn).
  engine::window::frame_record frame(const std::vector<float>& in_lefts) const {
    engine::window::frame_record record;
    record.items.push_back({drawn::kind::patch, "", PANEL, {}, panel_});
    for (size_t i = 0; i < in_lefts.size(); ++i)
      if (in_lefts[i] >= 0.0f)
        record.items.push_back({drawn::kind::patch, "", {in_lefts[i], TOP, WIDE, 40.0f}, {}, faces_[i]});
    return record;
  }

  engine::app app_;
  engine::game_object* root_ = nullptr;
  const engine::image* panel_ = nullptr;
  std::vector<const engine::image*> faces_;
};

TEST_F(shown_check_test, a_row_of_buttons_with_a_hole_or_off_the_middle_is_reported) {
  const float middle = PANEL.x + PANEL.w / 2.0f;
  const struct {
    const char* name;
    std::vector<float> lefts;
    bool reported;
  } cases[] = {
      {"three even and centred", {middle - 248.0f, middle - 80.0f, middle + 88.0f}, false},
      {"one alone in the middle", {middle - 80.0f, -1.0f, -1.0f}, false},
      {"the middle one's hole kept", {middle - 248.0f, -1.0f, middle + 88.0f}, true},
      {"one left where the first of three stood", {middle - 248.0f, -1.0f, -1.0f}, true},
  };
  for (const auto& c : cases) {
    std::vector<fault> faults;
    e2e_support::sweep::check_button_rows(frame(c.lefts), *root_, faults);
    EXPECT_EQ(faults.size(), c.reported ? 1u : 0u) << c.name;
    if (!faults.empty()) {
      EXPECT_TRUE(faults[0].key.starts_with("hole in a row of buttons: ")) << faults[0].key;
    }
  }
}

TEST_F(shown_check_test, a_shown_keyed_text_without_a_string_is_reported) {
  engine::game_object* label = engine::create_object("txt_help", root_);
  auto* txt = label->add_component<engine::text>();
  label->add_component<text_common>()->set_str_lang("SOME_HELP");
  txt->set_text("");
  std::vector<fault> faults;
  e2e_support::sweep::check_keyed_texts(*root_, faults);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].key, "keyed text shows nothing: txt_help");
  faults.clear();
  txt->set_text("Some help");
  e2e_support::sweep::check_keyed_texts(*root_, faults);
  EXPECT_TRUE(faults.empty());
  txt->set_text("");
  label->set_active(false);
  e2e_support::sweep::check_keyed_texts(*root_, faults);
  EXPECT_TRUE(faults.empty()) << "a hidden one says nothing";
}

}  // namespace

/*
 * Checks the menu figure through util_unit_ui, from template to tap, with a stepped app in place
 * of real time. The fixture supplies templates and a unit row hook whose variants lead to a ready
 * figure, one that waits for its skeleton, and several refusals. Singletons changed for a test are
 * put back afterwards, so the tests do not depend on their order.
 */
#include "units/unit_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/battle_enums.h"
#include "frame/game_info_mgr.h"
#include "units/unit_json_data.h"
#include "units/unit_view_links.h"
#include "units/util_unit_ui.h"

namespace {

using ns_unit::unit_ui;
using ns_unit::util_unit_ui;
constexpr float FRAME = 1.0f / 60.0f;

// A menu figure: rectangle 50 x 100, the skeleton graphic (its description
// given now or later) and the tap button.
void build_figure(engine::game_object& in_root, const char* in_skeleton) {
  // The height of 100 is the divisor in the fitting test.
  auto* rect = in_root.add_component<engine::rect_transform>();
  rect->set_size_delta({50.0f, 100.0f});
  engine::game_object* model = engine::create_object("model", &in_root);
  model->add_component<engine::rect_transform>();
  auto* graphic = model->add_component<engine::skeleton_graphic>();
  // Without this the graphic has no skeleton and the figure keeps waiting in its load routine.
  if (in_skeleton != nullptr) graphic->set_skeleton_data(in_skeleton);
  // The child names "model" and "btn" are what the tests search for later.
  auto* btn = engine::create_object("btn", &in_root)->add_component<engine::button>();
  in_root.add_component<unit_ui>()->set_parts(rect, graphic, btn);
}

struct unit_ui_fixture : ::testing::Test {
  // Declared ahead of screen because members are built in order, and the app should exist before
  // an object is created.
  engine::app the_app;
  engine::game_object* screen = engine::create_object("screen");
  std::vector<std::string> reports;

  void SetUp() override {
    engine::set_diagnostic_sink([this](std::string_view, std::string_view in_text) { reports.emplace_back(in_text); });
    engine::register_template("unit/monster/ui/slime", [](engine::game_object& r) { build_figure(r, "menu_unit"); });
    engine::register_template("unit/hero/ui/knight", [](engine::game_object& r) { build_figure(r, nullptr); });
    // Adds no unit_ui at all, to show what happens to a template that lacks one.
    engine::register_template("unit/soldier/ui/bare", [](engine::game_object&) {});
    // Stands in for the unit tables. The type picks the file name, and index 1 alone has a row, so
    // other indices and types past 3 give null.
    ns_unit::unit_view_links::instance().unit_row = [](int32_t in_type, int32_t in_index) {
      static const char* const files[] = {"knight", "bare", "", "slime"};
      if (in_type < 0 || in_type > 3 || in_index != 1) return std::shared_ptr<const ns_unit::unit_local_data>{};
      auto row = std::make_shared<ns_unit::unit_local_data>();
      ns_unit::unit_json_data json;
      json.f = files[in_type];
      row->set_base_info(&json);
      // Facing right by default is what makes the later turn to the left a mirroring.
      row->base_stat()->default_dir = ns_unit::unit_enum::dir::RIGHT;
      return std::shared_ptr<const ns_unit::unit_local_data>(row);
    };
  }
  // The links, the sink and the scrolling flag outlive the fixture. The sink in particular holds
  // this fixture's pointer and must not stay set.
  void TearDown() override {
    ns_unit::unit_view_links::instance().reset_to_defaults();
    engine::set_diagnostic_sink({});
    game_info_mgr::instance().set_is_scrolling(false);
  }
  // Uses row index 1 and a starting scale of 1, so a scale of 1 in the results means that fitting
  // did nothing.
  unit_ui* make(int32_t in_type, float in_height, float in_max_scale) {
    return util_unit_ui::instance().make_unit_ui(in_type, 1, screen, true, {10.0f, 20.0f}, {1.0f, 1.0f, 1.0f},
                                                 {0.0f, 1.0f}, {0.0f, 1.0f}, in_height, in_max_scale);
  }
  void run(int in_frames) {
    for (int i = 0; i < in_frames; ++i) the_app.step(FRAME);
  }
};

TEST_F(unit_ui_fixture, fitting_takes_the_smaller_of_the_height_ratio_and_the_largest_scale) {
  struct row {
    float height, max_scale, scale;
  };
  // Height 200 over 100 gives 2, capped to 1.5 in the first row and kept in the second. The third
  // asks for no height, and the fourth has a largest scale under 0.1, so both stay at 1.
  for (const row& r : {row{200, 1.5f, 1.5f}, row{200, 3.0f, 2.0f}, row{-1, 3.0f, 1.0f}, row{50, 0.05f, 1.0f}}) {
    unit_ui* view = make(ns_unit::unit_enum::MONSTER, r.height, r.max_scale);
    ASSERT_NE(view, nullptr);
    // No frame has been stepped: the slime has its skeleton from the start, so loading does not
    // wait.
    EXPECT_TRUE(view->is_init_complete());
    EXPECT_FLOAT_EQ(view->height(), 100.0f);
    EXPECT_FLOAT_EQ(view->owner()->local_scale().y, r.scale) << r.height << " / " << r.max_scale;
  }
}

TEST_F(unit_ui_fixture, settings_made_before_load_wait_for_it_and_a_tap_plays_attack_then_idle) {
  unit_ui* view = make(ns_unit::unit_enum::HERO, -1, 1);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->is_init_complete());
  // No model exists yet, hence -1 and not the default speed.
  EXPECT_EQ(view->speed(), -1.0f);
  view->set_speed(2.0f);
  view->set_flip(true);
  view->set_flip(false);  // before load only the last flag counts
  view->set_btn_interactable(false);
  int loaded = 0;
  auto counted = view->event_init_complete.connect([&] { ++loaded; });
  run(3);
  // Given after three frames of waiting; the next frame notices it and finishes the load.
  view->owner()->find_child("model")->get_component<engine::skeleton_graphic>()->set_skeleton_data("menu_unit");
  run(1);
  ASSERT_TRUE(view->is_init_complete());
  EXPECT_EQ(loaded, 1);
  EXPECT_FLOAT_EQ(view->speed(), 2.0f);
  EXPECT_FALSE(view->btn_interactable());
  engine::game_object* model = view->owner()->find_child("model");
  // The true set before loading was overwritten by false, so the model was not mirrored.
  EXPECT_EQ(model->local_scale().x, 1.0f);
  view->set_flip(true);
  view->set_flip(true);  // mirrors twice: facing its first way again
  EXPECT_EQ(model->local_scale().x, 1.0f);
  EXPECT_TRUE(view->set_dir(ns_unit::unit_enum::dir::LEFT));
  EXPECT_EQ(model->local_scale().x, -1.0f);

  view->set_btn_interactable(true);
  int taps = 0;
  auto tapped = view->event_click.connect([&] { ++taps; });
  auto* btn = view->owner()->find_child("btn")->get_component<engine::button>();
  game_info_mgr::instance().set_is_scrolling(true);
  btn->click();
  EXPECT_EQ(taps, 0);
  // Empty for two reasons: loading starts no animation by itself, and a tap during scrolling is
  // ignored altogether.
  EXPECT_EQ(view->model()->current_ani_name(), "");
  game_info_mgr::instance().set_is_scrolling(false);
  btn->click();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(view->model()->current_ani_name(), "attack");
  // 16 frames are about 0.267 s, or 0.533 s of animation at double speed, just past the end of the
  // attack.
  run(16);  // 0.5 s at speed 2
  EXPECT_EQ(view->model()->current_ani_name(), "idle");
}

TEST_F(unit_ui_fixture, a_figure_without_its_skeleton_loads_after_a_hundred_frames_and_bad_input_makes_none) {
  unit_ui* view = make(ns_unit::unit_enum::HERO, -1, 1);
  // One frame short of the limit, so the figure must still be waiting.
  run(99);
  EXPECT_FALSE(view->is_init_complete());
  run(1);
  EXPECT_TRUE(view->is_init_complete());
  // Loading counts as complete without a model, and playing an animation then returns false.
  EXPECT_EQ(view->model(), nullptr);
  EXPECT_FALSE(view->ani_idle());
  EXPECT_EQ(make(ns_unit::unit_enum::GAME_OBJ, -1, 1), nullptr);  // empty file name
  // This type lies past the hook's list of files, so there is no row.
  EXPECT_EQ(make(ns_unit::unit_enum::MONSTER_BIG, -1, 1), nullptr);
  EXPECT_EQ(util_unit_ui::instance().make_unit_ui(ns_unit::unit_enum::MONSTER, 2, screen, true, {}, {1, 1, 1}, {},
                                                  {}, -1, 1),
            nullptr);
  // Type and index are valid here; the null parent alone causes the refusal.
  EXPECT_EQ(util_unit_ui::instance().make_unit_ui(ns_unit::unit_enum::MONSTER, 1, nullptr, true, {}, {1, 1, 1}, {},
                                                  {}, -1, 1),
            nullptr);
  EXPECT_EQ(make(ns_unit::unit_enum::SOLDIER, -1, 1), nullptr);
  // The bare template is the one failure that is reported; the refusals before it stay silent.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("unit/soldier/ui/bare"), std::string::npos);
}

}  // namespace

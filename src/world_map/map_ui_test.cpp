/*
 * Builds whole map views under roots of chosen sizes and checks the zoom limits, the wheel and the
 * centring on stages through the view's public calls and the content's transform. The fixture
 * registers the templates and fills the stage table before a view is built, since a view centres
 * on a stage as soon as the map is loaded. Zoom, stage table and last played stage live in
 * singletons that outlast a test, so what a test changes there has to be put back.
 */
#include <gtest/gtest.h>

#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "ui/popup_test_support.h"
#include "world_map/map_mgr.h"
#include "world_map/map_scene_templates.h"
#include "world_map/map_ui.h"
#include "world_map/map_ui_build.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_map {
namespace {

class map_view : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    register_map_scene_templates();
    // Emptied before the three stages are added, so that they get the indices 0, 1 and 2 whatever
    // ran before.
    map::stage_data_mgr::instance().reset();
    map::stage_info_mgr::instance().reset();
    for (int i = 0; i < 3; ++i) map::stage_data_mgr::instance().add_item()->set_pos({500.0f * i, -300.0f});
    game_info_mgr::instance().set_is_guild_mode(false);
  }
  void TearDown() override {
    // The centring test sets no zoom of its own and counts on this default.
    game_info_mgr::instance().set_zoom(map::map_enum::ZOOM_DEFAULT);
    popup_fixture::TearDown();
  }
  map_ui* build(engine::vec2 in_view, engine::vec2 in_map) {
    engine::game_object* root = engine::create_object("root");
    root->add_component<engine::rect_transform>()->set_size(in_view);
    map_ui* view = build_map_view(*root, in_map);
    // Lets the view's start-up routine run; the tests read its smallest zoom and scale straight
    // after the build.
    step(4);
    return view;
  }
  static float scale_of(const map_ui* in_view) {
    return in_view->owner()->find_child("scroll/contents")->local_scale().x;
  }
};

TEST_F(map_view, the_smallest_zoom_fits_the_map_to_the_view_and_the_saved_zoom_is_clamped) {
  struct row {
    engine::vec2 view, map;
    float saved, zoom_min, applied;
  };
  // The smallest zoom is view width over map width: 1000 / 4000 = 0.25, which lifts a saved 0.1 to
  // 0.25, while a saved 3.0 is cut to 1. A width of 0.5 on either side gives no usable ratio, so
  // ZOOM_MIN_UNKNOWN (0.3) stands in.
  const row rows[] = {
      {{1000.0f, 600.0f}, {4000.0f, 2000.0f}, 0.1f, 0.25f, 0.25f},
      {{1000.0f, 600.0f}, {4000.0f, 2000.0f}, 3.0f, 0.25f, 1.0f},
      {{0.5f, 600.0f}, {4000.0f, 2000.0f}, 0.1f, 0.3f, 0.3f},
      {{1000.0f, 600.0f}, {0.5f, 2000.0f}, 0.8f, 0.3f, 0.8f},
  };
  for (const row& r : rows) {
    game_info_mgr::instance().set_zoom(r.saved);
    const map_ui* view = build(r.view, r.map);
    EXPECT_FLOAT_EQ(view->zoom_min(), r.zoom_min) << r.view.x << " " << r.map.x;
    EXPECT_FLOAT_EQ(scale_of(view), r.applied) << r.saved;
    // A zoom equal to the content's scale (1) is neither applied nor saved again.
    if (r.applied != 1.0f) {
      EXPECT_FLOAT_EQ(game_info_mgr::instance().zoom(), r.applied);
    }
    // The view's parent is the root made by build, so the whole tree goes before the next row
    // builds its own.
    engine::destroy(view->owner()->parent());
    step();
  }
}

TEST_F(map_view, the_wheel_zooms_a_tenth_unless_a_popup_or_a_move_tween_runs) {
  game_info_mgr::instance().set_zoom(0.5f);
  map_ui* view = build({1000.0f, 600.0f}, {4000.0f, 2000.0f});
  // One notch is WHEEL_STEP: 0.5 goes to 0.6 and back, well above the smallest zoom of 0.25, so
  // neither step is clamped.
  EXPECT_EQ(view->check_zoom_mouse_wheel(1.0f), 1);
  EXPECT_FLOAT_EQ(scale_of(view), 0.6f);
  EXPECT_EQ(view->check_zoom_mouse_wheel(-1.0f), 1);
  EXPECT_FLOAT_EQ(scale_of(view), 0.5f);
  // At a limit nothing is written again.
  EXPECT_EQ(view->zoom_internal(1.0f), 1);
  EXPECT_EQ(view->check_zoom_mouse_wheel(1.0f), 0);

  ASSERT_EQ(view->move_tween(0.0f, 0.0f, 0.0f, 1.0f), 1);
  EXPECT_EQ(view->check_zoom_mouse_wheel(-1.0f), 0);
  step(80);
  EXPECT_FALSE(view->is_tween_ing());
  EXPECT_EQ(view->check_zoom_mouse_wheel(-1.0f), 1);

  // The same notch down was accepted just before, so the 0 below comes from the open popup and not
  // from a limit.
  ASSERT_TRUE(show(popup_test::index::OPTION, {std::string("x")}));
  step(3);
  ASSERT_TRUE(mgr().is_show_anything());
  EXPECT_EQ(view->check_zoom_mouse_wheel(-1.0f), 0);
}

// The stages stand at (0, -300), (500, -300) and (1000, -300); the saved zoom is 0.8.
TEST_F(map_view, a_load_centres_the_current_stage_once_until_the_map_is_unloaded) {
  map_ui* view = build({1000.0f, 600.0f}, {4000.0f, 2000.0f});
  const auto* contents = view->owner()->find_child("scroll/contents")->get_component<engine::rect_transform>();
  const auto centred = [&](engine::vec2 in_stage) {
    EXPECT_EQ(view->calc_contents_rect_center(), in_stage);
    // The content moves against the stage by the scaled distance: stage (1000, -300) at zoom 0.8
    // needs the content at (-800, 240).
    EXPECT_EQ(contents->anchored_position(), (engine::vec2{-in_stage.x * 0.8f, -in_stage.y * 0.8f}));
  };
  EXPECT_TRUE(view->did_map_load());  // the layer raised the loaded event
  centred({0.0f, -300.0f});           // stage 0 without a stage played
  map::map_mgr::instance().load_last_played_stage_index(2);
  // A second loaded event without an unload leaves the view on stage 0, although the last played
  // stage is now 2.
  map::map_mgr::instance().dispatch_loaded(false);
  centred({0.0f, -300.0f});
  map::map_mgr::instance().dispatch_unload();
  map::map_mgr::instance().dispatch_loaded(true);
  centred({1000.0f, -300.0f});
  // Near the map's edge the bound stops it short: the view's right edge at the map's (x 2000).
  EXPECT_EQ(view->move_camera(1900.0f, -300.0f, 0.0f), 1);
  // The map's right edge lies at 2000 * 0.8 = 1600 and may not pass the view's half width of 500,
  // so x stops at -1100 instead of the -1520 that would centre 1900.
  EXPECT_FLOAT_EQ(contents->anchored_position().x, 500.0f - 2000.0f * 0.8f);
  // TearDown does not restore this one.
  map::map_mgr::instance().load_last_played_stage_index(-1);
}

}  // namespace
}  // namespace ns_scene_map

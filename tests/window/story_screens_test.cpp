// The comic in the window: a comic the world map reserved plays in the
// comic scene, drawn over its page, and a player leafs through it and
// leaves it with the mouse; the viewer's buttons are drawn and labelled.
#include <memory>
#include <string>

#include "e2e/composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "network/http_connect.h"
#include "stories/comics/story_enum.h"
#include "stories/comics/story_info_mgr.h"
#include "stories/comics/story_viewer.h"
#include "support/loopback_transport.h"
#include "ui/popup_mgr.h"
#include "window_fixture.h"
#include "world_map/map_mgr.h"

namespace {

using namespace window_test;
using ns_story::story_enum;
using popup_index = ns_popup::popup_enum::index;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
// A page counts as drawn only while its commonest colour stays below this share. In a frame of
// 1280 by 720, which has 921,600 pixels, 829,440 of one colour already fail.
constexpr float MOST_OF_THE_SCREEN = 0.9f;

class story_screens : public e2e_support::composed_client_test {
 protected:
  void SetUp() override {
    // The window is opened before the client is set up, and a failed open returns from here
    // without starting the client.
    window_ = open_test_window(WIDTH, HEIGHT);
    ASSERT_NE(window_, nullptr);
    composed_client_test::SetUp();
  }
  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) {
      lib_network::http_connect::instance().client().wait(1);
      app_.step(FRAME);
    }
  }
  // A press and release at the object's centre, through the window's events.
  ::testing::AssertionResult tap(const engine::game_object& in_obj) { return window_test::tap(*window_, app_, in_obj, HEIGHT, FRAME); }
  // Gives null until the popup is a viewer that has its story and reports no click, so a caller
  // can poll it and then read the story without a null check. The viewer is not owned by the
  // caller.
  static ns_story::story_viewer* ready_viewer() {
    auto* viewer = dynamic_cast<ns_story::story_viewer*>(ns_popup::popup_mgr::instance().get_item(popup_index::STORY_VIEWER));
    return viewer && viewer->story() && !viewer->did_click() ? viewer : nullptr;
  }

  std::unique_ptr<engine::window::sdl_window> window_;
};

TEST_F(story_screens, a_reserved_comic_is_leafed_through_and_left_with_the_mouse) {
  ASSERT_TRUE(reached_scene("lobby"));
  frames(60);
  // The comic has to be reserved first, as do_story() is then asked to start it.
  map::map_mgr::instance().add_story_toon(story_enum::SCENE_3);
  ASSERT_TRUE(map::map_mgr::instance().do_story());
  ASSERT_TRUE(reached_scene("story"));
  ASSERT_TRUE(run_until([] { return ready_viewer() != nullptr; }));
  ns_story::story_viewer* viewer = ready_viewer();
  const int32_t pages = viewer->story()->page_count();
  // With two pages or more, the loop below taps btn_next at least once.
  ASSERT_GE(pages, 2);
  // The last page is left out because it has no next: with 4 pages the loop taps on pages 0, 1 and
  // 2 and ends on page 3.
  for (int32_t page = 0; page + 1 < pages; ++page) {
    // Painting comes right before the read, since read_frame() takes its pixels from the renderer
    // and stepping the app alone is not relied on to draw.
    window_->paint(app_);
    EXPECT_LT(commonest_colour_share(read_frame(window_->renderer())), MOST_OF_THE_SCREEN) << page;
    engine::game_object* next = viewer->owner()->find_child("btn_next");
    ASSERT_TRUE(next->active_in_hierarchy()) << page;
    ASSERT_TRUE(tap(*next));
    frames(2);
    EXPECT_EQ(viewer->story()->current_index(), page + 1);
  }
  // On the last page btn_start is the way out and btn_next must be hidden.
  engine::game_object* start = viewer->owner()->find_child("btn_start");
  ASSERT_TRUE(start->active_in_hierarchy());
  EXPECT_FALSE(viewer->owner()->find_child("btn_next")->active_in_hierarchy());
  // Nothing after this tap reads viewer or start, so it does not matter if the change of scene
  // destroys them.
  ASSERT_TRUE(tap(*start));
  ASSERT_TRUE(reached_scene("map"));
  // The request may reach the server some frames after the map shows, so it is polled for.
  ASSERT_TRUE(run_until([&] { return !test_support::sent_forms(*server_, "story_add_req").empty(); }));
  EXPECT_TRUE(ns_story::story_info_mgr::instance().is_exist(story_enum::SCENE_3));
}

}  // namespace

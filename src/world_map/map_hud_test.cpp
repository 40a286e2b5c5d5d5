/*
 * Checks the marker's placement as plain arithmetic, and the guild HUD through a built tree that
 * is stepped one frame and then driven by events dispatched on scene_map_events. The board mark
 * also depends on the seen count kept in game_info_mgr, so that test sets the count before it
 * dispatches.
 */
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "world_map/map_hud.h"
#include "world_map/scene_map_links.h"

namespace ns_scene_map {
namespace {

TEST(map_hud, the_marker_hides_on_the_screen_edges_and_keeps_its_margins_outside) {
  // The sides go in as left, right, top, bottom, with y growing upwards: the far right row expects
  // 10 - 2.5 = 7.5 and the far above row 5 - 0.8 = 4.2.
  const ns_rect::rect camera(-10.0f, 10.0f, 5.0f, -5.0f);
  EXPECT_FALSE(util_current_stage::place({10.0f, 5.0f}, camera));  // on the edge: visible
  EXPECT_FALSE(util_current_stage::place({0.0f, 0.0f}, camera));
  struct row {
    engine::vec2 stage, marker;
  };
  const row rows[] = {
      {{-50.0f, 0.0f}, {-8.7f, 0.0f}},  // far left: 1.3 inside
      {{50.0f, 0.0f}, {7.5f, 0.0f}},    // far right: 2.5 inside
      {{0.0f, -50.0f}, {0.0f, -2.0f}},  // far below: 3.0 above the bottom
      {{0.0f, 50.0f}, {0.0f, 4.2f}},    // far above: 0.8 below the top
  };
  for (const row& r : rows) {
    const auto placed = util_current_stage::place(r.stage, camera);
    // Stops here on an empty result, since the lines below dereference it.
    ASSERT_TRUE(placed) << r.stage.x << " " << r.stage.y;
    EXPECT_FLOAT_EQ(placed->x, r.marker.x);
    EXPECT_FLOAT_EQ(placed->y, r.marker.y);
  }
}

class map_hud_parts : public ::testing::Test {
 protected:
  void SetUp() override { lang_mgr::instance().load(lang_enum::ENG); }
  // The count sits in a singleton that outlives the fixture, so the 3 set below would otherwise
  // carry over into later tests.
  void TearDown() override { game_info_mgr::instance().set_guild_board_count(0); }
  engine::app app_;
};

TEST_F(map_hud_parts, the_cooldown_shows_from_one_second_and_the_board_mark_only_for_new_posts) {
  hud_guild* guild = build_hud_guild(*engine::create_object("canvas"));
  app_.step(0.016f);
  engine::text* cooldown = guild->txt_battle_cooltime();
  ASSERT_NE(cooldown, nullptr);
  EXPECT_FALSE(cooldown->owner()->active_self());
  scene_map_events& events = scene_map_events::instance();
  events.event_battle_cooltime_refresh.dispatch(1);
  EXPECT_TRUE(cooldown->owner()->active_self());
  EXPECT_FALSE(cooldown->get_text().empty());
  events.event_battle_cooltime_refresh.dispatch(0);
  EXPECT_FALSE(cooldown->owner()->active_self());

  const btn_guild_board* board = guild->owner()->find_child("btn_guild_board")->get_component<btn_guild_board>();
  engine::game_object* mark = board->obj_alarm();
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->active_self());
  game_info_mgr::instance().set_guild_board_count(3);
  events.event_board_count_refresh.dispatch(0);
  EXPECT_FALSE(mark->active_self());  // 0 never marks, even when it differs from the seen count
  events.event_board_count_refresh.dispatch(3);
  EXPECT_FALSE(mark->active_self());  // already seen
  events.event_board_count_refresh.dispatch(4);
  EXPECT_TRUE(mark->active_self());
  // -1 differs from the seen 3 just as 4 did, yet it must take down the mark that 4 put up.
  events.event_board_count_refresh.dispatch(-1);
  EXPECT_FALSE(mark->active_self());
}

}  // namespace
}  // namespace ns_scene_map

// Object making as the client joins it: the login's steps 44 to 47 fill the
// job store and start the countdown, a scene switch stops it, a recipe reward
// becomes a job, and the map's mark counts the jobs not yet opened.
#include <gtest/gtest.h>

#include "engine/text_resource.h"
#include "frame/lang_mgr.h"
#include "frame/scene_countdown_owners.h"
#include "goods/reward_take_links.h"
#include "items/obj_make_test_fixture.h"
#include "network/basic_info_steps.h"
#include "obj_make_links.h"
#include "world_map/scene_map_links.h"

namespace {

class obj_make_join : public obj_make_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    client::connect_obj_make_links();
  }
  void TearDown() override {
    ns_game::basic_info_registry::instance().clear_all();
    ns_scene::scene_countdown_owners::instance().set_stop(ns_scene::scene_countdown_owners::OBJECT_MAKE, {});
    fixture::TearDown();
    // The fixture's few texts would outlive it in this process: the game's own table comes back.
    engine::set_content_dir(engine::built_content_dir());
    lang_mgr::instance().init(true);
  }
  static ns_game::basic_info_registry& steps() { return ns_game::basic_info_registry::instance(); }
};

TEST_F(obj_make_join, the_login_rows_fill_the_jobs_and_a_scene_switch_stops_their_countdown) {
  held(3, 0, 5);
  const lib_network::packet rows = {"0", "0", "0", "3", "30", "1", "1", "0", "-1", "60", "0", "end",
                                    "0", "0", "10", "end"};
  steps().action(44)();
  int at = 0;
  ASSERT_EQ(steps().reader(45)(&rows, at), 1);
  ASSERT_EQ(steps().reader(46)(&rows, at), 1);
  EXPECT_EQ(rows[static_cast<size_t>(at)], "end");
  steps().action(47)();
  EXPECT_EQ(jobs().index_list(), (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(jobs().is_equipped(0, ns_reward::reward_enum::EQUIPMENT, 10));
  EXPECT_EQ(ns_scene_map::scene_map_links::instance().obj_make_new_count(), 1);
  step(130);  // a little over 2 s
  EXPECT_EQ(jobs().get_item(0)->remain_sec(), 28);
  ns_scene::scene_countdown_owners::instance().stop_all();
  step(130);
  EXPECT_EQ(jobs().get_item(0)->remain_sec(), 28);
}

TEST_F(obj_make_join, a_recipe_reward_becomes_a_job_once) {
  const auto& add = ns_reward::reward_take_links::instance().obj_make_add;
  ASSERT_TRUE(add);
  EXPECT_TRUE(add(2, false));
  EXPECT_FALSE(add(2, false));
  ASSERT_TRUE(jobs().get_item(2));
  EXPECT_TRUE(jobs().get_item(2)->is_new());
}

}  // namespace

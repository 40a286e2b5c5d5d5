#pragma once
// Tests only: the dungeons' fixture (popups, bare scenes, the devserver)
// with the dark eye: its scene, the definitions afresh and bound to the
// packaged map, the player's state empty, the countdowns stopped.
#include <string>

#include "arena/dark_eye/dark_eye_connect_mgr.h"
#include "arena/dark_eye/dark_eye_cooltime_mgr.h"
#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "arena/dungeon/dungeon_test_fixture.h"

namespace dark_eye_test {

using S = ns_scene::scene_enum;

class fixture : public dungeon_test::fixture {
 protected:
  void SetUp() override {
    dungeon_test::fixture::SetUp();
    app_.register_scene("dark_eye", [] {});
    map::world_map_links::instance().set_dark_eye_stage_index = [](int32_t in_scene, int32_t in_stage) {
      dark_eyes().set_stage_index(in_scene, in_stage);
    };
    dark_eyes().util_data().init();
    ASSERT_TRUE(map::map_mgr::instance().load(false));
    reset_dark_eye();
  }
  void TearDown() override {
    reset_dark_eye();
    map::world_map_links::instance().set_dark_eye_stage_index = nullptr;
    dungeon_test::fixture::TearDown();
  }
  static void reset_dark_eye() {
    ns_dark_eye::dark_eye_cooltime_mgr::instance().stop_timer();
    state().reset();
    dark_eyes().reset_viewing_scene();
  }
  // The period: its play stage, best seconds, reward flag and remaining seconds.
  static void set_period(int32_t in_play, int32_t in_best, bool in_taken = false, int32_t in_period_sec = 3600) {
    state().set_play_scene_index(in_play);
    state().set_clear_sec(in_best);
    state().set_did_reward_take(in_taken);
    ns_dark_eye::dark_eye_cooltime_mgr::instance().set_remain_sec_period(in_period_sec);
  }
  static ns_dark_eye::dark_eye_mgr& dark_eyes() { return ns_dark_eye::dark_eye_mgr::instance(); }
  static ns_dark_eye::dark_eye_info_mgr& state() { return ns_dark_eye::dark_eye_info_mgr::instance(); }
  static ns_dark_eye::dark_eye_connect_mgr& connect() { return ns_dark_eye::dark_eye_connect_mgr::instance(); }
  template <auto Handler>
  static void deliver_dark_eye(const std::string& in_body) {
    answer([](const lib_network::packet* f) { (connect().*Handler)(f); }, in_body);
  }
};

}  // namespace dark_eye_test

/*
 * Builds a complete dungeon session on top of the arena fixture and takes it down again. SetUp
 * rebuilds the definitions, lets the map bind their stages and routes the progress links to the
 * request manager. A test then loads a battle with in_battle, feeds server answers through deliver
 * and reads the sent requests with value and errors. The managers are singletons, so TearDown has
 * to undo each change or the next test would inherit it.
 */
#pragma once
// Tests only: the arena's fixture (popups, bare scenes, the devserver) with
// the dungeon scenes, the definitions afresh, empty progress and counters,
// and the dungeon links filled as the composition fills them.
#include <string>

#include "arena/dungeon/dungeon_connect_mgr.h"
#include "arena/dungeon/dungeon_cooltime_mgr.h"
#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_key_cooltime_mgr.h"
#include "arena/dungeon/dungeon_links.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/dungeon/dungeon_progress_links.h"
#include "arena/pvp/pvp_test_fixture.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace dungeon_test {

using S = ns_scene::scene_enum;

class fixture : public pvp_test::fixture {
 protected:
  void SetUp() override {
    pvp_test::fixture::SetUp();
    for (const char* name : {"dungeon_boss", "dungeon_slime", "dungeon_fire_mountain", "dungeon_martin"})
      app_.register_scene(name, [] {});
    // The definitions come before the map, because loading the map writes the stage numbers into
    // them through the hook below. The hook in turn has to be set before the load.
    dungeons().util_data().init();
    // The packaged map binds the dungeon stages; stage 0, before the boss and slime dungeons, is cleared.
    map::world_map_links::instance().set_dungeon_stage_index = [](int32_t in_scene, int32_t in_stage) {
      dungeons().set_stage_index(in_scene, in_stage);
    };
    ASSERT_TRUE(map::map_mgr::instance().load(false));
    map::stage_info_mgr::instance().reset();
    map::stage_info_mgr::instance().load_from_server(0, 3, 2, -1);
    reset_dungeons();
    ns_dungeon::dungeon_progress_links& progress = ns_dungeon::dungeon_progress_links::instance();
    progress.cooltime_sub = [](int32_t in_scene) { return requests().cooltime_sub(in_scene); };
    progress.dungeon_refresh = [] { return requests().dungeon_refresh(); };
    // This link captures the fixture itself, so TearDown has to reset it: a call after the test
    // would write into a destroyed object.
    ns_dungeon::dungeon_links::instance().mission_daily_play = [this](int32_t in_value) { daily_plays += in_value; };
  }
  void TearDown() override {
    // The timer stops before the data it works beside is cleared, and the base fixture goes down
    // last because it came up first.
    ns_dungeon::dungeon_key_cooltime_mgr::instance().stop_timer();
    reset_dungeons();
    ns_dungeon::dungeon_progress_links::instance().reset_to_defaults();
    ns_dungeon::dungeon_links::instance().reset_to_defaults();
    map::stage_info_mgr::instance().reset();
    map::stage_data_mgr::instance().reset();
    map::world_map_links::instance().set_dungeon_stage_index = nullptr;
    dungeons().util_data().init();
    pvp_test::fixture::TearDown();
  }
  // Runs before and after each test, so a test neither inherits nor leaves progress, counters,
  // entry flags or a viewed dungeon.
  static void reset_dungeons() {
    progress().reset();
    ns_dungeon::dungeon_cooltime_mgr::instance().init();
    dungeons().set_is_direct_enter(false);
    dungeons().set_use_key(false);
    dungeons().reset_viewing_scene();
  }
  // A dungeon battle is the loaded scene.
  void in_battle(int32_t in_scene) { scenes()->reset_scene(in_scene); }
  static ns_dungeon::dungeon_mgr& dungeons() { return ns_dungeon::dungeon_mgr::instance(); }
  static ns_dungeon::dungeon_info_mgr& progress() { return ns_dungeon::dungeon_info_mgr::instance(); }
  static ns_dungeon::dungeon_connect_mgr& requests() { return ns_dungeon::dungeon_connect_mgr::instance(); }
  // The handler is a template argument, which lets the lambda name it without capturing anything.
  template <auto Handler>
  static void deliver(const std::string& in_body) {
    answer([](const lib_network::packet* f) { (requests().*Handler)(f); }, in_body);
  }
  // in_at counts the requests of that name from 0. The marker text keeps a request that was not
  // sent apart from one that was sent with an empty value.
  std::string value(const std::string& in_name, const std::string& in_key, size_t in_at = 0) const {
    const auto forms = sent(in_name);
    return in_at < forms.size() ? test_support::request_session::value(forms[in_at], in_key) : "<not sent>";
  }
  // The reasons reported through the session's server errors.
  std::vector<std::string> errors() {
    // Reports travel through the network client, so ten rounds of waiting and stepping give them
    // time to arrive before they are collected.
    for (int i = 0; i < 10; ++i) {
      link.net->client().wait(20);
      app_.step(STEP);
    }
    std::vector<std::string> out;
    for (const auto& f : sent("debug_log_req")) out.push_back(f[1].second);
    return out;
  }

  // The sum of the values passed to the daily play mission, not the number of calls.
  int daily_plays = 0;
};

}  // namespace dungeon_test

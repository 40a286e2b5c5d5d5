/*
 * Puts the shared managers and link hooks into a known arena state before each test and takes them
 * back afterwards. mode_test sets up first and tears down last, so the shared battle fixture is
 * there for the whole of this part's work. The mission links are replaced with lambdas that write
 * into the fixture's own maps, which the tests then read. SetUp does not build the scene; a test
 * that needs it calls start_arena.
 */
#pragma once
// Tests only: the arena's scene "pvp_basic" as the current scene 7, with the
// arena open, a matched opponent ("<b>Rival", rank 12345, score 980), the
// shader loader and the missions' link counting.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "arena/pvp/pvp_basic_mgr.h"
#include "battle_modes/pattern/mode_links.h"
#include "battle_modes/pattern/mode_test_fixture.h"
#include "battle_modes/pvp_basic/brain.h"
#include "battle_modes/pvp_basic/controller.h"
#include "battle_modes/pvp_basic/scene_pvp_basic.h"
#include "battle_modes/pvp_basic/scene_pvp_basic_build.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/shader_loader.h"
#include "world_map/holly_mgr.h"
#include "world_map/world_map_links.h"

namespace ns_scene_pvp_basic {

class pvp_basic_test : public ns_battle_mode::mode_test<scene_pvp_basic> {
 protected:
  // Kept as text, the form in which the start and end requests carry it.
  static constexpr const char* OPPONENT = "2000000000000002";

  void SetUp() override {
    mode_test::SetUp();
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::PVP_BASIC);
    ns_holly::holly_mgr::instance().set_stage_index(ns_scene::scene_enum::PVP_BASIC, 5);
    map::world_map_links::instance().check_clear_prev_stage = [](int32_t, const std::string&, bool) { return true; };
    ns_pvp_basic::pvp_basic_user_info& enemy = ns_pvp_basic::pvp_basic_mgr::instance().enemy_info();
    enemy.set_uid(OPPONENT);
    enemy.set_name("<b>Rival");
    enemy.set_rank(12345);
    enemy.set_score(980);
    ns_battle_mode::mode_links& links = ns_battle_mode::mode_links::instance();
    // This link keeps the latest value while the daily one adds up, so a play counted twice would
    // show as 2.
    links.mission_set = [this](int32_t in_mission, int32_t in_value) { missions_[in_mission] = in_value; };
    links.daily_add = [this](int32_t in_mission, int32_t in_value) { daily_[in_mission] += in_value; };
    loader_ = engine::create_object("shader_loader");
    loader_->add_component<ns_loader::shader_loader>("spine_normal", "spine_tint");
  }
  void TearDown() override {
    // Dropped while the links and managers it uses are still set up; the second drop_mode in
    // mode_test then finds no scene and only steps one frame.
    drop_mode();
    engine::destroy(loader_);
    // The lambdas hold this fixture's pointer, so they must not outlive it.
    ns_battle_mode::mode_links::instance().reset_to_defaults();
    map::world_map_links::instance().check_clear_prev_stage = nullptr;
    ns_pvp_basic::pvp_basic_mgr::instance().reset();
    mode_test::TearDown();
  }
  scene_pvp_basic& start_arena() { return start_mode(build_scene_pvp_basic); }

  engine::game_object* loader_ = nullptr;
  std::map<int32_t, int32_t> missions_;
  std::map<int32_t, int32_t> daily_;
};

}  // namespace ns_scene_pvp_basic

/*
 * Sets up a running client around a test and takes it apart afterwards. SetUp registers scenes,
 * loads tables, points the outward links at recorders held in this object and opens the request
 * session last. A test then sends requests or feeds a handler directly, calls drain so that
 * answers arrive, and reads the recorders or the forms the server received. Much of the state
 * lives in process-wide singletons, so reset_all runs on both sides of a test.
 */
#pragma once
// Tests only: the popup services, a scene manager with bare scenes (the arena
// and guild battle scenes are not built yet), the hero, soldier and card
// tables of the packaged content, the arena open, empty opponent stores and
// the devserver on loopback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/ability_local_data.h"
#include "arena/pvp/pvp_basic_connect_mgr.h"
#include "arena/pvp/pvp_basic_mgr.h"
#include "arena/pvp/pvp_connect_mgr.h"
#include "arena/pvp/pvp_links.h"
#include "arena/pvp/pvp_mgr.h"
#include "arena/pvp/standard_data_mgr.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "frame/loading_obj_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_loading.h"
#include "frame/scene_mgr.h"
#include "heroes/hero_local_data.h"
#include "heroes/soldier_local_data.h"
#include "items/card_local_data.h"
#include "items/equipment_tables.h"
#include "frame/lang_mgr.h"
#include "network/http_connect.h"
#include "support/request_session.h"
#include "ui/popup_test_support.h"
#include "world_map/holly_mgr.h"
#include "world_map/world_map_links.h"

namespace pvp_test {

using S = ns_scene::scene_enum;

class fixture : public popup_test::popup_fixture {
 protected:
  static constexpr float STEP = 0.05f;

  void SetUp() override {
    popup_fixture::SetUp();
    // Registered ahead of the first scene change below, so loads also holds whatever scene name
    // that one reports. A test that counts loads should compare against the size it started with.
    app_.add_scene_listener([this](const std::string& in_name) { loads.push_back(in_name); });
    // Empty builders let a change to these scenes go through without building anything in them.
    for (const char* name : {"login", "map", "lobby", "pvp_basic", "guild_battle"}) app_.register_scene(name, [] {});
    app_.register_scene("loading", [] {
      engine::create_object("scene_loading")->add_component<ns_scene_loading::scene_loading>();
    });
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    loading_obj_mgr::make_object();
    scenes()->reset_scene(S::MAP);
    // A failed ASSERT leaves SetUp at once; gtest then skips the test body but still runs
    // TearDown, which therefore has to cope with tables not loaded and a session not opened.
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    for (local_json_data::local_data_base* table : tables()) ASSERT_EQ(table->load_data(), 1);
    ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
    ASSERT_EQ(ns_unit::soldier::local_data::instance().load_data(), 1);
    ASSERT_EQ(ns_card::local_data::instance().load_data(), 1);
    ns_holly::holly_mgr::instance().set_stage_index(S::PVP_BASIC, 5);
    // Reads is_arena_open at call time, so a test can close the arena midway. With it false, one
    // call asking for a popup and one not asking leave locked_popups at 1.
    map::world_map_links::instance().check_clear_prev_stage = [this](int32_t, const std::string&, bool in_popup) {
      if (!is_arena_open && in_popup) ++locked_popups;
      return is_arena_open;
    };
    // Records the pair and reports success; no trophy store is filled.
    ns_pvp::pvp_links::instance().enemy_trophy_load = [this](int32_t in_index, int32_t in_level) {
      trophies.emplace_back(in_index, in_level);
      return true;
    };
    // While this link is set, a failed load takes the guild link instead of the fallback that
    // leaves guild mode. A test of the fallback has to clear it first.
    ns_pvp::pvp_links::instance().guild_set_fail_outgame = [this](int32_t in_error) {
      guild_failures.push_back(in_error);
      return true;
    };
    reset_all();
    ASSERT_TRUE(link.open(app_));
  }
  // The links capture this fixture while the singletons holding them outlive it, so both sets must
  // be emptied here or a later call would reach a destroyed object.
  void TearDown() override {
    link.close();
    reset_all();
    ns_pvp::pvp_links::instance() = {};
    map::world_map_links::instance().check_clear_prev_stage = nullptr;
    for (local_json_data::local_data_base* table : tables()) table->dispose();
    ns_unit::hero::local_data::instance().dispose();
    ns_unit::soldier::local_data::instance().dispose();
    ns_card::local_data::instance().dispose();
    popup_fixture::TearDown();
  }
  // One list serves loading and disposal, so a table added here gets both. The hero, soldier and
  // card tables are handled by name beside it.
  static std::vector<local_json_data::local_data_base*> tables() {
    return {&ns_ability::local_data::instance(),           &ns_equipment::local_ability_data::instance(),
            &ns_equipment::local_stat_weapon_data::instance(), &ns_equipment::local_stat_shield_data::instance(),
            &ns_equipment::local_stat_ring_data::instance(),   &ns_equipment::local_stat_necklace_data::instance(),
            &ns_equipment::local_base_data::instance(),        &ns_equipment::local_data::instance()};
  }
  // Resetting the loader also empties the opponent stores, because its reset calls pvp_mgr. The
  // season is put to -1 after the manager's own reset.
  static void reset_all() {
    loader().reset();
    ns_pvp_basic::pvp_basic_mgr::instance().reset();
    ns_pvp_basic::pvp_basic_mgr::instance().set_season(-1);
    ns_pvp_basic::pvp_basic_connect_mgr::instance().reset();
    ns_pvp_basic::standard_data_mgr::instance().reset();
    ns_pvp::pvp_mgr::instance().set_is_direct_enter(false);
    game_info_mgr::instance().set_is_guild_mode(false);
    game_info_mgr::instance().set_pvp_basic_result_reserved(ns_pvp::pvp_enum::LOSE);
  }

  static ns_pvp::util_enemy_info_get& loader() { return ns_pvp::pvp_connect_mgr::instance().loader(); }
  static ns_pvp_basic::pvp_basic_connect_mgr& arena() { return ns_pvp_basic::pvp_basic_connect_mgr::instance(); }
  static ns_scene::scene_mgr* scenes() { return ns_scene::scene_mgr::instance(); }
  // The answer handler fed a body as the transport would split it.
  template <class F>
  static void answer(F&& in_handler, const std::string& in_body) {
    // A body that cannot be split gives the handler null, which exercises its failure path. The
    // fields are local, so the handler may use the pointer only during the call.
    const auto fields = lib_network::http_connect::retrieve_packet(in_body);
    in_handler(fields ? &*fields : nullptr);
  }
  void drain() { link.drain(app_, STEP); }
  std::vector<test_support::sent_form> sent(const std::string& in_name) const { return link.sent(in_name); }
  // In the order the server lists its requests; needs an opened session, since it goes through
  // link.server.
  std::vector<std::string> names_sent() const {
    std::vector<std::string> out;
    for (const auto& each : link.server->requests()) out.push_back(each.name);
    return out;
  }
  // Moves the client on three steps before looking, so calling it is not a pure query.
  bool common_popup_shown() {
    step(3);
    return mgr().is_show(popup_test::index::COMMON_POPUP);
  }

  test_support::request_session link;
  bool is_arena_open = true;
  int locked_popups = 0;
  std::vector<std::pair<int32_t, int32_t>> trophies;
  std::vector<int32_t> guild_failures;
  std::vector<std::string> loads;
};

}  // namespace pvp_test

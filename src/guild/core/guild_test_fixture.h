/*
 * Gives the guild tests a known starting state and two ways to feed the code. An answer can be
 * passed straight to a handler through deliver, or a request can go out to the devserver and come
 * back when drain is called, after which sent shows its form. The managers are singletons that
 * outlive a test, so they are reset both before and after each one. Enemy loads do not go to the
 * network; a replaced link records them in a list.
 */
#pragma once
// Tests only: the popup services, a scene manager over bare scenes (the
// guild battle scenes belong to a later subsystem), a stage table of two guild
// regions, a registered player (team 1, grade 0) and the devserver on
// loopback. Answers are fed to the handlers as the transport splits them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/loading_obj_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_loading.h"
#include "frame/scene_mgr.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_links.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_season_end_cooltime_info_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "guild/rules/standard_data_mgr.h"
#include "network/http_connect.h"
#include "support/request_session.h"
#include "ui/popup_test_support.h"
#include "world_map/stage_data_mgr.h"

namespace guild_test {

using S = ns_scene::scene_enum;

// Derived fixtures must call this SetUp before touching the managers and this TearDown after their
// own clean-up.
class fixture : public popup_test::popup_fixture {
 protected:
  static constexpr float STEP = 0.05f;

  void SetUp() override {
    popup_fixture::SetUp();
    app_.add_scene_listener([this](const std::string& in_name) { loads.push_back(in_name); });
    for (const char* name : {"login", "map", "lobby", "guild_battle", "guild_battle_monster"})
      app_.register_scene(name, [] {});
    // The loading scene is the one that is not bare: scene changes pass through it and need its
    // component.
    app_.register_scene("loading", [] {
      engine::create_object("scene_loading")->add_component<ns_scene_loading::scene_loading>();
    });
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    loading_obj_mgr::make_object();
    scenes()->reset_scene(S::MAP);
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    // Has to come before the stages, uid, team and grade are set, since it would wipe the stages
    // and the registration again.
    reset_all();
    // Regions 0 and 1, each with a full reward of 2400 of type 0, index 0. The reward tests count
    // on this amount: 24 units of 100.
    for (int32_t full : {2400, 2400}) {
      const map::stage_data_ptr stage = map::stage_data_mgr::instance().add_item();
      stage->guild_data()->set_reward_type(0);
      stage->guild_data()->set_reward_index(0);
      stage->guild_data()->set_reward_value(full);
    }
    game_info_mgr::instance().set_uid(test_support::request_session::UID);
    state().set_my_team(1);
    state().set_my_grade(0);
    // Captures this, so the link must not outlive the fixture; TearDown empties the links for that
    // reason. Returning true tells the caller that the load was started.
    ns_guild::guild_links::instance().guild_enemy_get = [this](const std::string& in_uid, int32_t, int32_t,
                                                               int32_t in_stage) {
      enemy_loads.push_back(in_uid + "@" + std::to_string(in_stage));
      return true;
    };
    ASSERT_TRUE(link.open(app_));
  }
  void TearDown() override {
    // Closed before the resets, so the connection is down by the time the managers are cleared.
    link.close();
    reset_all();
    ns_guild::guild_links::instance() = {};
    popup_fixture::TearDown();
  }
  static void reset_all() {
    map::stage_data_mgr::instance().reset();
    ns_guild::guild_stage_info_mgr::instance().reset();
    ns_guild::standard_data_mgr::instance().reset();
    ns_guild::guild_season_end_cooltime_info_mgr::instance().stop_timer();
    state().reset();
    // MAINTENANCE and season -1 mean that no season is held, so a test that depends on one must
    // set it first.
    state().set_state(ns_guild::guild_enum::state::MAINTENANCE);
    state().set_season(-1);
    game_info_mgr::instance().set_is_guild_mode(false);
    game_info_mgr::instance().set_guild_battle_result_reserved(ns_pvp::pvp_enum::LOSE);
  }

  static ns_guild::guild_info_mgr& state() { return ns_guild::guild_info_mgr::instance(); }
  static ns_guild::guild_mgr& guild() { return ns_guild::guild_mgr::instance(); }
  static ns_guild::guild_connect_mgr& connect() { return ns_guild::guild_connect_mgr::instance(); }
  static ns_guild::guild_stage_info_mgr& owners() { return ns_guild::guild_stage_info_mgr::instance(); }
  static ns_scene::scene_mgr* scenes() { return ns_scene::scene_mgr::instance(); }
  template <auto Handler>
  static void deliver(const std::string& in_body) {
    // A body that cannot be split reaches the handler as a null pointer, so handlers have to
    // accept null. The fields live only for the length of the call.
    const auto fields = lib_network::http_connect::retrieve_packet(in_body);
    (connect().*Handler)(fields ? &*fields : nullptr);
  }
  void drain() { link.drain(app_, STEP); }
  std::vector<test_support::sent_form> sent(const std::string& in_name) const { return link.sent(in_name); }
  // Not a plain query: it steps the popups three times first, so that one just asked for has time
  // to open.
  bool shown(popup_test::index in_index) {
    step(3);
    return mgr().is_show(in_index);
  }

  test_support::request_session link;
  std::vector<std::string> loads;
  std::vector<std::string> enemy_loads;
};

}  // namespace guild_test

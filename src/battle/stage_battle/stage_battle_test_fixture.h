#pragma once
// Tests only: the stage battle scene "game" built by its own builder over the
// real sides on a 0..40 field, for the last played stage 0 (15 levels). The
// sides' maker fills nothing, so a test adds the units it needs; frames step
// at a chosen time scale, and the unscaled time follows the real frame.
#include <gtest/gtest.h>

#include <optional>

#include "abilities/ability_test_fixture.h"
#include "battle/frame/battle_frame_links.h"
#include "battle/sides/side_links.h"
#include "battle/stage_battle/stage_battle_sides.h"
#include "battle/stage_battle/brain.h"
#include "battle/stage_battle/controller.h"
#include "battle/stage_battle/scene_game.h"
#include "battle/stage_battle/scene_game_build.h"
#include "engine/analytics.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/resource_loader.h"
#include "frame/time_updater.h"
#include "frame/timer.h"
#include "network/http_connect.h"
#include "network/ip_info_mgr.h"
#include "network/session_links.h"
#include "network/session.h"
#include "support/side_battle.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_connect_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_game {

// Fills no reserved record: the battle holds the units a test adds.
class empty_maker : public ns_team::side_maker {
 public:
  bool make_reserved_items(ns_team::team_base&) override { return true; }
  ns_team::make_result make_reserved_item(ns_team::team_base&) override { return ns_team::make_result::EMPTY; }
  bool make_squad_during_battle(ns_team::team_base&, int32_t, float, float) override { return false; }
  bool make_cards(ns_team::team_base&) override { return false; }
};

class stage_battle_test : public ability_test {
 protected:
  static constexpr float FRAME = 1.0f / 60.0f;
  static constexpr int32_t MAX_LV = 15;
  using team_enum = ns_team::team_enum;

  void SetUp() override {
    ability_test::SetUp();
    ns_team::side_links::instance().make_maker = [](team_enum::team_type) { return std::make_unique<empty_maker>(); };
    sides_.emplace();
    // The sides take their roles from the stage's battle type, as the client joins them.
    ns_scene_ingame::battle_frame_links::instance().reset_init = [](team_enum::team_type in_team, int in_role) {
      ns_team::team_base* found = sides::team(in_team);
      return found != nullptr && found->reset_init(static_cast<team_enum::battle_type>(in_role));
    };
    engine::game_object* services = engine::create_object("services");
    services->add_component<time_updater>();
    services->add_component<ns_timer::timer>();
    services->add_component<ns_loader::resource_loader>();
    map::stage_data_mgr::instance().reset();
    stage_ = map::stage_data_mgr::instance().add_item();
    stage_->set_max_lv(MAX_LV);
    stage_->set_battle_type(map::map_enum::VS);
    map::stage_info_mgr::instance().reset();
    map::stage_info_mgr::instance().add_item(0);
    map::map_mgr::instance().set_last_played_stage_index_game(0);
    engine::local_analytics_service().clear();
    open_quiet_transport();
  }
  // Sends queue on a transport the app never polls: no answer ever comes.
  void open_quiet_transport() {
    ips_.reset();
    ips_.add_main_ip("http://127.0.0.1:1/game1");
    ips_.refresh();
    net_ = std::make_unique<lib_network::http_connect>(ips_);
    net_->set_log_sink([](std::string_view) {});
    ns_network::session::instance().reset();
    ns_network::session::instance().set_transport(net_.get());
    ns_network::session_links::instance().uid = [] { return std::string("1"); };
  }
  void TearDown() override {
    if (scene_ != nullptr) engine::destroy(scene_->owner());
    step(FRAME);
    ns_popup::popup_mgr::instance().reset();
    battle_mgr::instance().set_auto_type(game_enum::NONE);
    battle_mgr::instance().set_is_sleep_mode(false);
    game_info_mgr::instance().set_is_pause(false);
    game_info_mgr::instance().battle_end();
    map::stage_connect_mgr::instance().reset_reserved();
    map::stage_info_mgr::instance().reset();
    map::stage_data_mgr::instance().reset();
    sides_.reset();
    ns_scene_ingame::battle_frame_links::instance().reset_to_defaults();
    ns_network::session_links::instance().uid = nullptr;
    ns_network::session::instance().set_transport(nullptr);
    ns_network::session::instance().reset();
    net_.reset();
    ability_test::TearDown();
  }

  // Stage 0's progress record anew.
  static void set_progress(int32_t in_lv, int32_t in_lv_for_reward, int32_t in_clear_time) {
    map::stage_info_mgr::instance().reset();
    map::stage_info_mgr::instance().load_from_server(0, in_lv, in_lv_for_reward, in_clear_time);
  }
  // The scene, stepped until its first battle has begun making its sides.
  scene_game& start_scene() {
    build_scene_game();
    scene_ = engine::find("scene_game")->get_component<scene_game>();
    for (int i = 0; i < 10 && state() == enums::NONE; ++i) step(FRAME);
    return *scene_;
  }
  void step(float in_real_time) { sides_->app().step(in_real_time); }
  // Frames of real time until the state is reached or the time runs out; the seconds taken.
  float run_until(int in_state, float in_max_seconds, float in_frame = FRAME) {
    float spent = 0.0f;
    while (state() != in_state && spent < in_max_seconds) {
      step(in_frame);
      spent += in_frame;
    }
    return spent;
  }
  // Frames until the camera trip, then its skip, then frames until the fight.
  void run_to_battle() {
    run_until(enums::CAMERA_TRIP, 5.0f);
    engine::input::feed_key(engine::key_code::mouse0, true);
    step(FRAME);
    engine::input::feed_key(engine::key_code::mouse0, false);
    run_until(enums::BATTLE, 5.0f);
  }
  // A unit of each side that never hits, so the battle lasts.
  void add_idle_units() {
    sides_->add(team_enum::MY_TEAM, {.x = 5.0f});
    sides_->add(team_enum::ENEMY_TEAM, {.x = 30.0f});
  }
  int state() const {
    const brain* owner = scene_ != nullptr ? scene_->brain_concrete() : nullptr;
    return owner != nullptr ? owner->current_state_type() : enums::NONE;
  }
  controller& control() const { return *scene_->controller_concrete(); }

  lib_network::ip_info_mgr ips_;
  std::unique_ptr<lib_network::http_connect> net_;
  std::optional<test_support::side_battle> sides_;
  map::stage_data_ptr stage_;
  scene_game* scene_ = nullptr;
};

}  // namespace ns_scene_game

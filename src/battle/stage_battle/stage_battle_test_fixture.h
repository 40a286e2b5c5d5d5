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
#include "support/stage_battle_scene.h"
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

// Reserves `reserved` records for the enemy and makes each as a step that
// reports MADE, or DROPPED for the record at `dropped`; counts the steps.
class counting_maker : public empty_maker {
 public:
  struct plan {
    int reserved = 0;
    int dropped = -1;
    int steps = 0;
  };
  explicit counting_maker(plan* in_plan) : plan_(in_plan) {}
  bool make_reserved_items(ns_team::team_base& io_side) override {
    for (int i = 0; i < plan_->reserved; ++i)
      io_side.add_make_reserved_item(std::make_shared<ns_unit::unit_make_data>(
          ns_unit::unit_enum::MONSTER, 5001 + i, -1, 1, 1, 0, 0, 1, io_side.team(), ns_unit::unit_enum::make_type::NORMAL,
          -1, -1.0f));
    return true;
  }
  ns_team::make_result make_reserved_item(ns_team::team_base& io_side) override {
    io_side.make_reserved_items_list().pop_back();
    return plan_->steps++ == plan_->dropped ? ns_team::make_result::DROPPED : ns_team::make_result::MADE;
  }

 private:
  plan* plan_;
};

class stage_battle_test : public ability_test {
 protected:
  static constexpr float FRAME = 1.0f / 60.0f;
  static constexpr int32_t MAX_LV = 15;
  using team_enum = ns_team::team_enum;

  void SetUp() override {
    ability_test::SetUp();
    ns_team::side_links::instance().make_maker = [this](team_enum::team_type in_team) -> std::unique_ptr<ns_team::side_maker> {
      if (in_team == team_enum::ENEMY_TEAM) return std::make_unique<counting_maker>(&enemy_plan_);
      return std::make_unique<empty_maker>();
    };
    sides_.emplace();
    stage_ = test_support::join_stage_battle_scene(MAX_LV);
    engine::local_analytics_service().clear();
    transport_.emplace();
  }
  void TearDown() override {
    if (scene_ != nullptr) engine::destroy(scene_->owner());
    step(FRAME);
    ns_popup::popup_mgr::instance().reset();
    battle_mgr::instance().set_auto_type(game_enum::NONE);
    battle_mgr::instance().set_is_sleep_mode(false);
    game_info_mgr::instance().set_is_pause(false);
    game_info_mgr::instance().battle_end();
    sides_.reset();
    test_support::leave_stage_battle_scene();
    transport_.reset();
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

  counting_maker::plan enemy_plan_;
  std::optional<test_support::quiet_transport> transport_;
  std::optional<test_support::side_battle> sides_;
  map::stage_data_ptr stage_;
  scene_game* scene_ = nullptr;
};

}  // namespace ns_scene_game

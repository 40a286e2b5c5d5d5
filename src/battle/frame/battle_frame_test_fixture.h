/*
 * Sets up the services, popup layers, unit catalogue and drop templates a battle scene relies on,
 * then lets a test drive the battle step by step. start_scene must come first where a test uses
 * the controller or brain; make and kill then supply the units and their deaths. Much of this
 * state sits in singletons that outlive a test, so TearDown clears the catalogues, links, popups
 * and pause flag again.
 */
#pragma once
// Tests only: the small test mode's scene brought up over the headless
// two-side battle, with units made on demand, deaths announced as the sides
// announce them, and the drop templates registered.
#include <gtest/gtest.h>

#include <memory>

#include "abilities/ability_test_fixture.h"
#include "battle/frame/battle_frame_links.h"
#include "battle/frame/reward_ingame.h"
#include "engine/app.h"
#include "engine/templates.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/resource_loader.h"
#include "frame/time_updater.h"
#include "frame/timer.h"
#include "support/unit_view_recorder.h"
#include "ui/popup_layers.h"
#include "ui/popup_mgr.h"
#include "ui/popup_templates.h"
#include "support/battle_test_mode.h"
#include "support/test_battle.h"
#include "units/unit_mgr.h"

namespace ns_scene_ingame {

class battle_frame_test : public ability_test {
 protected:
  static constexpr float FRAME = 1.0f / 60.0f;
  using team_enum = ns_team::team_enum;
  using unit_enum = ns_unit::unit_enum;

  void SetUp() override {
    ability_test::SetUp();
    engine::game_object* services = engine::create_object("services");
    services->add_component<time_updater>();
    services->add_component<ns_timer::timer>();
    services->add_component<ns_loader::resource_loader>();
    ns_popup::build_popup_layers(engine::create_object("ui"));
    ns_popup::register_popup_templates();
    ns_popup::popup_mgr::instance().reset();
    catalogue_.add_kind(0, 1.0f);
    for (auto type : {unit_enum::HERO, unit_enum::MONSTER, unit_enum::GAME_OBJ})
      ns_unit::unit_mgr::instance().set_catalogue(type, &catalogue_);
    for (const char* name : {"normal", "hero_free", "card_free"})
      engine::register_template(std::string("prefab/reward/ingame/") + name, [](engine::game_object& io_root) {
        io_root.add_component<ns_reward::ingame::reward_abstract>();
      });
  }
  // The scene goes first and one more frame runs while the catalogues and links still stand. The
  // catalogues must be unset because the unit manager was given the address of a member that ends
  // with this fixture.
  void TearDown() override {
    if (scene_obj_ != nullptr) engine::destroy(scene_obj_);
    app_.step(FRAME);
    for (auto type : {unit_enum::HERO, unit_enum::MONSTER, unit_enum::GAME_OBJ})
      ns_unit::unit_mgr::instance().set_catalogue(type, nullptr);
    battle_frame_links::instance().reset_to_defaults();
    ns_popup::popup_mgr::instance().reset();
    game_info_mgr::instance().set_is_pause(false);
    game_info_mgr::instance().battle_end();
    ability_test::TearDown();
  }

  // The scene, stepped until its init routine has made the battle.
  test_support::test_mode_scene& start_scene() {
    scene_obj_ = engine::create_object("scene_ingame");
    scene_ = scene_obj_->add_component<test_support::test_mode_scene>();
    // Stops at the first frame that has run the init routine and gives up after five, so a scene
    // that never gets there fails the expectation below instead of looping forever.
    for (int i = 0; i < 5 && scene_->init_internal_calls == 0; ++i) app_.step(FRAME);
    EXPECT_EQ(scene_->init_internal_calls, 1);
    return *scene_;
  }
  // Valid only after start_scene, as scene_ is null until then; the same holds for brain().
  test_support::test_mode_controller& controller() const { return *scene_->mode_controller(); }
  test_support::test_mode_brain& brain() const { return *scene_->mode_brain(); }

  ns_unit::unit* make(team_enum::team_type in_team, unit_enum::unit_type in_type, int32_t in_id,
                      int32_t in_index = 0) {
    auto* made = test_support::test_battle::make_unit(
        test_support::test_battle::make_data(in_team, in_type, in_id, in_index), 0.0f, 0.0f,
        std::make_unique<test_support::unit_view_recorder>());
    made->init_after();
    return made;
  }
  // The unit dies at once (or starts its death animation) and its death is announced.
  bool kill(ns_unit::unit* in_unit, bool in_is_direct = true) {
    // Built before dead() runs, so type, index, team and id are read while the unit is still
    // untouched by its death.
    const ns_unit::unit_dead_data dead(in_unit->unit_type(), in_unit->index(), in_unit->team(), {1.0f, 0.0f},
                                       {1.0f, 0.5f}, in_unit->id(), -1);
    in_unit->dead(in_is_direct, false, false);
    // A direct death gets one battle frame before it is announced; an animated one is announced
    // without that frame, while the unit may still be dying.
    if (in_is_direct) battle_.frame(FRAME);
    return battle_mgr::instance().event_unit_dead.dispatch(dead);
  }

  engine::app app_;
  test_support::test_battle battle_;
  test_support::test_catalogue catalogue_;
  // Null means start_scene was not called, and TearDown then has no scene to destroy.
  engine::game_object* scene_obj_ = nullptr;
  test_support::test_mode_scene* scene_ = nullptr;
};

}  // namespace ns_scene_ingame

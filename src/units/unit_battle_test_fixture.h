/*
 * Builds a small battle through the shared managers and takes it down again, so that a test can
 * place units and read their states. The attack link and the catalogues are installed before a
 * test makes its first unit. The managers are singletons that outlive the test, so what setup
 * installs in them teardown has to withdraw.
 */
#pragma once
// Tests only: a headless two-side battle on a field of 20 x 6 cells with a
// test catalogue for every unit type and attack kinds that never hit.
#include <gtest/gtest.h>

#include "abilities/ability_test_fixture.h"
#include "engine/app.h"
#include "frame/game_info_mgr.h"
#include "support/test_battle.h"
#include "units/unit_attack_abstract.h"
#include "units/unit_links.h"
#include "units/unit_mgr.h"
#include "units/world_rect_mgr.h"

namespace ns_unit::testing_support {

using st = unit_enum::state_type;
using ns_team::team_enum;
using test_support::test_battle;
inline constexpr float FRAME = 1.0f / 60.0f;

// Accepts each request but never reports being in the middle of an attack; it keeps the inherited
// NORMAL kind.
struct idle_attack : unit_attack_abstract {
  bool attack_ready(unit*, bool) override { return true; }
  bool attack_start(bool, int, const std::vector<engine::vec2>&) override { return true; }
  bool attack_target_add(unit*, bool) override { return true; }
  bool attack_target_reset() override { return true; }
  bool is_attack() const override { return false; }
  void reset() override {}
};

class unit_battle_test : public ability_test {
 protected:
  void SetUp() override {
    // A field of 20 x 6 cells: x -10..10, y -3..3.
    logic::world_rect_mgr::instance().reset_to_defaults();
    engine::game_object* field = engine::create_object("field");
    field->set_tag("field_root");
    field->add_component<engine::box_collider>()->set_size({20.0f, 6.0f, 1.0f});
    engine::create_object("appear_rect", field)->add_component<engine::box_collider>()->set_size({4.0f, 2.0f, 1.0f});
    // Runs once the field and its child exist. A failure returns from SetUp, and gtest then skips
    // the test body but still calls TearDown.
    ASSERT_TRUE(logic::world_rect_mgr::instance().init());
    game_info_mgr::instance().battle_start();
    unit_links::instance().make_unit_attack = [](unit&) { return std::make_unique<idle_attack>(); };
    for (auto type : {unit_enum::HERO, unit_enum::SOLDIER, unit_enum::MONSTER, unit_enum::GAME_OBJ})
      unit_mgr::instance().set_catalogue(type, &catalogue_);
  }
  void TearDown() override {
    // The manager was given a pointer to the member catalogue_, which dies with the fixture, so it
    // is cleared for the same four types.
    for (auto type : {unit_enum::HERO, unit_enum::SOLDIER, unit_enum::MONSTER, unit_enum::GAME_OBJ})
      unit_mgr::instance().set_catalogue(type, nullptr);
    unit_links::instance().reset_to_defaults();
    game_info_mgr::instance().battle_end();
    logic::world_rect_mgr::instance().reset_to_defaults();
    ability_test::TearDown();
  }
  // A unit of a kind with that move speed at (x, y), its cell refreshed.
  test_support::test_unit_kind* make(team_enum::team_type in_team, unit_enum::unit_type in_type, int32_t in_id,
                                     float in_x, float in_y = 0.0f, float in_speed = 1.0f, int32_t in_maker = -1,
                                     int32_t in_index = -1) {
    // Without an index the id doubles as the kind: id 7 alone makes kind 7, id 7 with index 3
    // makes kind 3.
    const int32_t index = in_index >= 0 ? in_index : in_id;
    catalogue_.add_kind(index, in_speed);
    auto* made = test_battle::make_unit(test_battle::make_data(in_team, in_type, in_id, index, in_maker), in_x, in_y);
    made->move_speed_ = in_speed;
    made->reset_stat();
    // The brain makes its attack here, through the link set in SetUp.
    made->init_after();
    unit_mgr::instance().refresh_pos_rect(made);
    return made;
  }
  static int state(const unit* in_unit) { return in_unit->current_state_type(); }

  // Declared first, so destroyed last: the catalogue and the battle go before it.
  engine::app app_;
  test_battle battle_;
  test_support::test_catalogue catalogue_;
};

}  // namespace ns_unit::testing_support

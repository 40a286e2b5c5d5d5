// What a battle unit shows beside its own body: the boss gauge of an enemy
// boss, the sub-weapons its abilities carry, its appear particle and the
// notice of a revival.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "abilities/ability_test_fixture.h"
#include "engine/app.h"
#include "frame/battle_mgr.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/test_content_dir.h"
#include "support/test_battle.h"
#include "support/unit_view_recorder.h"
#include "units/unit_equipment_sub_list.h"
#include "units/unit_links.h"
#include "units/unit_revival_data.h"
#include "units/unit_view_links.h"
#include "units/util_unit.h"

namespace ns_unit {
namespace {

using ns_team::team_enum;
using test_support::test_battle;
using ability = ns_ability::ability_enum;

// Remembers which slots it was asked to carry, with the ability's ratio.
struct recording_sub_list : unit_equipment_sub_list {
  void reset() override {
    carried.clear();
    ++resets;
  }
  bool refresh(unit&, int32_t in_index, const ns_ability::ability_stat_data& in_data) override {
    // emplace leaves an existing entry alone and reports false, which imitates the refusal of a
    // second sub-weapon of one index.
    return carried.emplace(in_index, in_data.ratio()).second;
  }
  bool ready_skill(int32_t in_index) override { return carried.count(in_index) > 0; }
  bool is_exist() const override { return !carried.empty(); }
  std::map<int32_t, float> carried;
  int resets = 0;
};

class unit_gauge_sub_weapon_test : public ability_test {
 protected:
  void SetUp() override {
    ability_test::SetUp();
    {
      // The written table is needed only while load_data reads it, so the content directory lives
      // just for this block.
      test_content_dir content;
      content.write("data/ability", chance_ability_table({ability::EQUIPMENT_SUB_IRONBALL, ability::EQUIPMENT_SUB_FIRE,
                                                           ability::EQUIPMENT_SUB_ARROW}));
      ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
    }
    // Collects the unit of every boss gauge event, so a test can count how often the event was
    // raised.
    boss_refreshes_ = battle_mgr::instance().event_boss_gauge_refresh.connect([this](unit* in_unit) {
      refreshed_.push_back(in_unit);
    });
  }
  // The links are shared by the whole program and the tests put lambdas in them that refer to
  // their local variables; they must be gone before another test makes a unit. The ability data is
  // loaded again last, so that the table from SetUp is not left behind.
  void TearDown() override {
    unit_links::instance().reset_to_defaults();
    unit_view_links::instance().reset_to_defaults();
    ability_test::TearDown();
    ns_ability::local_data::instance().load_data();
  }
  test_support::test_unit_kind* make(team_enum::team_type in_team, int32_t in_id, bool in_is_boss = false) {
    auto view = std::make_unique<test_support::unit_view_recorder>();
    // The unit takes over the recorder, so the plain pointer is taken before the move. It follows
    // the latest unit made; earlier recorders are no longer reachable through it.
    view_ = view.get();
    auto* made = test_battle::make_unit(test_battle::make_data(in_team, unit_enum::MONSTER, in_id), 0.0f, 0.0f,
                                        std::move(view));
    // Set after make_unit, so the unit is not yet marked as a boss while it is being made and
    // placed.
    made->is_boss_ = in_is_boss;
    return made;
  }

  // Members are destroyed in reverse order: the subscription goes first, before the vector its
  // handler writes to, and the app goes last.
  engine::app app_;
  test_battle battle_;
  test_support::unit_view_recorder* view_ = nullptr;
  std::vector<unit*> refreshed_;
  subscription boss_refreshes_;
};

TEST_F(unit_gauge_sub_weapon_test, an_enemy_boss_outside_pvp_uses_the_battle_boss_gauge_instead_of_its_own) {
  struct row {
    team_enum::team_type team;
    bool is_boss;
    int scene;
    bool uses_boss_gauge;
  };
  using ns_scene::scene_enum;
  // The first row meets all three conditions; each later row breaks exactly one of them: team,
  // boss flag, then scene.
  const row rows[] = {{team_enum::ENEMY_TEAM, true, scene_enum::GAME, true},
                      {team_enum::MY_TEAM, true, scene_enum::GAME, false},
                      {team_enum::ENEMY_TEAM, false, scene_enum::GAME, false},
                      {team_enum::ENEMY_TEAM, true, scene_enum::PVP_BASIC, false}};
  int32_t id = 1;
  for (const row& r : rows) {
    ns_scene::scene_mgr::instance()->reset_scene(r.scene);
    unit* made = make(r.team, id++, r.is_boss);
    // Events raised while the unit was being made must not count towards the refresh below.
    refreshed_.clear();
    EXPECT_EQ(made->is_boss_gauge_using(), r.uses_boss_gauge) << id;
    // The refresh succeeds for both kinds of gauge; only the event tells which one was used.
    EXPECT_TRUE(made->refresh_hp_gauge());
    EXPECT_EQ(refreshed_.size(), r.uses_boss_gauge ? 1u : 0u) << id;
    // With the boss gauge the unit's own gauge stays hidden: the call is refused, the view is not
    // asked to show it and no timer to hide it is started.
    EXPECT_EQ(made->show_hp_gauge(), !r.uses_boss_gauge) << id;
    EXPECT_EQ(view_->hp_gauge_shows, r.uses_boss_gauge ? 0 : 1) << id;
    EXPECT_EQ(made->is_exist_cooltime(cooltime_enum::HP_GAUGE_HIDE), !r.uses_boss_gauge) << id;
    EXPECT_EQ(made->init_hp_gauge(), !r.uses_boss_gauge) << id;
  }
  // The last row leaves the shared scene manager in PVP_BASIC, so the scene is put back.
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
}

TEST_F(unit_gauge_sub_weapon_test, sub_weapons_follow_the_usable_abilities_slot_by_slot) {
  recording_sub_list* list = nullptr;
  unit_links& links = unit_links::instance();
  // The unit calls this link when it is first initialised, so it has to be set before make; that
  // call also fills the outer pointer to the list.
  links.make_equipment_sub_list = [&list](unit&) {
    auto made = std::make_unique<recording_sub_list>();
    list = made.get();
    return made;
  };
  // Slots 0 and 3 and 4 have abilities; the unit holds 0 and 3, and 3's cannot act (no target type).
  const std::map<int32_t, int32_t> slots = {
      {0, ability::EQUIPMENT_SUB_IRONBALL}, {3, ability::EQUIPMENT_SUB_FIRE}, {4, ability::EQUIPMENT_SUB_ARROW}};
  links.ability_of_equipment_sub = [&slots](int32_t in_index) {
    const auto found = slots.find(in_index);
    return found != slots.end() ? found->second : -1;
  };
  unit* made = make(team_enum::MY_TEAM, 1);
  ASSERT_NE(list, nullptr);
  // Nothing is carried yet. The same question is answered with true further down, once slot 0
  // holds a sub-weapon.
  EXPECT_FALSE(made->check_enable_attack_sky());
  const auto iron = numbers(ability::EQUIPMENT_SUB_IRONBALL, 1.3f);
  const auto fire = numbers(ability::EQUIPMENT_SUB_FIRE, 1.1f, 1.0f, 10.0f, 3.0f, -1);
  made->brain()->ability_data()->refresh_ability(&iron, false, stat_enum::HERO, team_enum::MY_TEAM, 1);
  made->brain()->ability_data()->refresh_ability(&fire, false, stat_enum::HERO, team_enum::MY_TEAM, 1);

  list->carried[2] = 1.0f;  // carried before the refresh: goes back first
  ASSERT_TRUE(made->refresh_equipment_sub());
  EXPECT_EQ(list->resets, 1);
  // Slot 2 was cleared by the reset, slots 1 and 2 have no ability, slot 3's ability is held but
  // not usable, and slot 4's is not held. That leaves slot 0 with its ratio of 1.3.
  EXPECT_EQ(list->carried, (std::map<int32_t, float>{{0, 1.3f}}));
  EXPECT_TRUE(made->check_enable_attack_sky());
  EXPECT_TRUE(made->ready_skill_equipment_sub(0));
  EXPECT_FALSE(made->ready_skill_equipment_sub(3));
  // Given the numbers directly, the unit does not ask whether the ability is usable, so slot 3 is
  // carried now. Index -1 is turned down by the unit before the list sees it.
  EXPECT_TRUE(made->refresh_equipment_sub(3, numbers(ability::EQUIPMENT_SUB_FIRE, 2.0f)));
  EXPECT_FALSE(made->refresh_equipment_sub(-1, iron));

  // A unit made without the link has no list, so both calls answer false instead of reporting an
  // empty success.
  links.make_equipment_sub_list = nullptr;
  unit* bare = make(team_enum::MY_TEAM, 2);
  EXPECT_FALSE(bare->refresh_equipment_sub());
  EXPECT_FALSE(bare->ready_skill_equipment_sub(0));
}

TEST_F(unit_gauge_sub_weapon_test, a_placed_unit_appears_in_its_particle_and_a_revival_is_announced) {
  std::vector<unit*> appeared;
  unit_view_links::instance().show_appear_particle = [&appeared](unit& in_unit) {
    appeared.push_back(&in_unit);
    return true;
  };
  unit* dead = make(team_enum::MY_TEAM, 1);
  dead->dead(true, true, false);
  unit* revived = make(team_enum::MY_TEAM, 2);
  // Making the two units may already have shown the particle, so only what the revival itself
  // shows is counted.
  appeared.clear();
  const unit_revival_data record(dead, 0.5f);
  EXPECT_TRUE(util_unit::instance().revival_after_make(revived, &record, false));
  // The revived unit was made with id 2 and takes over the id of the dead one.
  EXPECT_EQ(revived->id(), 1);
  EXPECT_EQ(appeared, std::vector<unit*>{revived});
  // A record with a ratio of 0 revives nothing, even though its dead unit is the same as in the
  // accepted record.
  const unit_revival_data empty(dead, 0.0f);
  EXPECT_FALSE(util_unit::instance().revival_after_make(revived, &empty, false));
  EXPECT_FALSE(util_unit::instance().revival_after_make(nullptr, &record, false));
  EXPECT_FALSE(util_unit::instance().show_revival_notice(nullptr));
  // The name's particle follows the kind's name sub-type.
  ASSERT_EQ(lang_mgr::instance().load(lang_enum::KR), 1);
  // With an empty name the notice consists of the particle and the fixed text alone, so the
  // expected string shows which particle sub-type 1 selects.
  revived->data()->set_name_info("", 1);
  EXPECT_EQ(util_unit::instance().str_revival_notice(revived), "가 부활했습니다!");
  // The language manager is shared, so it is not left on KR for the tests that follow.
  lang_mgr::instance().load(lang_enum::ENG);
}

}  // namespace
}  // namespace ns_unit

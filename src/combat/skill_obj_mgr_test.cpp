/*
 * Checks skill_obj_mgr without any skill objects: how do_effect spreads targets over frames, which
 * damage type it passes on, and when make_skill refuses a use. The tests of do_effect build the
 * use's data by hand, whereas the last one goes through make_skill and counts make events. Hits
 * are read from the targets' hit points or from a hook in hurt_links that notes each damage type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/hit_test_fixture.h"
#include "combat/skill_obj_mgr.h"
#include "combat/skill_table_fixture.h"
#include "frame/timer.h"

namespace ns_skill_obj {
namespace {

using ns_unit::unit_enum;
using team = ns_team::team_enum;
using idx = ns_skill::skill_enum::index;

// Supplies one attack skill, a user and the timer the later targets wait on; without that timer
// only the first target would be hit.
class skill_obj_mgr_test : public ns_unit::hit_test {
 protected:
  void SetUp() override {
    hit_test::SetUp();
    engine::create_object("timer")->add_component<ns_timer::timer>();
    table_.add(idx::FIREBALL_TYPE1, ns_skill::active_row(ns_skill::skill_enum::ATTACK, 1));
    table_.load();
    // Serves as a probe: the hit path asks this hook for an effect type, and the damage type it
    // passes in is the value the tests want.
    ns_unit::hurt_links::instance().get_hurt_effect_type = [this](unit_enum::damage_type in_type, int32_t, int32_t) {
      damage_types_.push_back(in_type);
      return -1;
    };
    from_ = make_unit(team::MY_TEAM);
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture and hurt_links outlives it, so the defaults must be
    // back before the fixture is gone.
    ns_unit::hurt_links::instance().reset_to_defaults();
    hit_test::TearDown();
  }
  // Only the fixed damage and the dodge flag vary, the two values that choose the damage type.
  std::shared_ptr<ns_skill::skill_effect_data> record(int32_t in_damage, bool in_is_enable_dodge) const {
    return std::make_shared<ns_skill::skill_effect_data>(static_cast<int32_t>(idx::FIREBALL_TYPE1),
                                                         ns_buff::buff_enum::NONE, nullptr, in_damage, false, 0,
                                                         100, 0.0f, 1.0f, 1.0f, 0.0f, -1.0f, -1.0f, in_is_enable_dodge);
  }
  skill_obj_data use_on(const std::vector<ns_unit::test_unit*>& in_targets,
                        std::shared_ptr<ns_skill::skill_effect_data> in_record) const {
    skill_obj_data data;
    data.from = from_;
    for (ns_unit::test_unit* u : in_targets) data.target_list.emplace_back(u);
    data.skill_effect_data = std::move(in_record);
    return data;
  }

  ns_skill::skill_table_fixture table_{content_};
  ns_unit::test_unit* from_ = nullptr;
  std::vector<unit_enum::damage_type> damage_types_;
};

TEST_F(skill_obj_mgr_test, twelve_targets_are_hit_one_at_once_then_five_a_frame) {
  std::vector<ns_unit::test_unit*> targets;
  for (int i = 0; i < 12; ++i) targets.push_back(make_unit(team::ENEMY_TEAM, unit_enum::HERO, static_cast<float>(i)));
  const auto hit = [&] {
    // Units start with 1000 hit points, so anything less means the unit was hit.
    return std::count_if(targets.begin(), targets.end(), [](const ns_unit::test_unit* u) { return u->hp() < 1000; });
  };
  const skill_obj_data data = use_on(targets, record(0, true));
  ASSERT_TRUE(skill_obj_mgr::instance().do_effect(&data, true));
  // The first entry is taken before any step and must already count the target hit inside
  // do_effect.
  std::vector<long> per_frame{hit()};
  for (int frame = 1; frame <= 4; ++frame) {
    app_.step(1.0f / 60.0f);
    per_frame.push_back(hit());
  }
  // Twelve targets get the delays 0, five times 1, five times 2, and 3 for the last, which adds up
  // to 1, 6, 11 and 12. The fourth step finds nothing left to do.
  EXPECT_EQ(per_frame, (std::vector<long>{1, 6, 11, 12, 12}));
  EXPECT_TRUE(targets[0]->hp() < 1000) << "the list's first target first";
}

TEST_F(skill_obj_mgr_test, the_damage_kind_follows_fixed_damage_and_dodging) {
  ns_unit::test_unit* target = make_unit(team::ENEMY_TEAM);
  struct row {
    int32_t damage;
    bool dodge;
    unit_enum::damage_type expect;
  };
  const row rows[] = {{50, false, unit_enum::damage_type::SKILL_DIRECT},
                      {0, true, unit_enum::damage_type::SKILL},
                      {0, false, unit_enum::damage_type::SKILL_UNABLE_DODGE}};
  for (const row& r : rows) {
    damage_types_.clear();
    const skill_obj_data data = use_on({target}, record(r.damage, r.dodge));
    // A single target has delay 0, so its damage type is noted before do_effect returns and no
    // frame is needed.
    ASSERT_TRUE(skill_obj_mgr::instance().do_effect(&data, true));
    ASSERT_EQ(damage_types_.size(), 1u) << r.damage;
    EXPECT_EQ(damage_types_[0], r.expect) << r.damage << " " << r.dodge;
  }
}

TEST_F(skill_obj_mgr_test, a_use_without_targets_record_or_skill_makes_nothing) {
  int made = 0;
  // Declared after the counter its listener writes to, and so destroyed before it.
  auto sub = skill_obj_mgr::instance().event_make.connect([&](const std::shared_ptr<skill_obj_data>&) { ++made; });
  const std::vector<ns_unit::unit*> none;
  const std::vector<ns_unit::unit*> one{make_unit(team::ENEMY_TEAM)};
  EXPECT_FALSE(skill_obj_mgr::instance().make_skill(from_, &none, true, record(0, true), 2));
  EXPECT_FALSE(skill_obj_mgr::instance().make_skill(from_, &one, true, nullptr, 2));
  auto no_skill = record(0, true);
  no_skill->set_skill_index(-1);
  EXPECT_FALSE(skill_obj_mgr::instance().make_skill(from_, &one, true, no_skill, 2));
  EXPECT_EQ(made, 0);
  // The same target with a valid record does raise the event, which shows that the zero above came
  // from the refusals and not from a listener that hears nothing.
  EXPECT_TRUE(skill_obj_mgr::instance().make_skill(from_, &one, true, record(0, true), 2));
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace ns_skill_obj

// Normal-attack kinds: target choice, the hit records they hand to the
// bullet maker, and the summoning kinds' counts.
#include <gtest/gtest.h>

#include "combat/hit_test_fixture.h"
#include "combat/skill_use_links.h"
#include "combat/unit_attack_defense.h"
#include "combat/unit_attack_factory.h"
#include "combat/unit_attack_links.h"
#include "combat/unit_attack_make_kinds.h"
#include "combat/unit_attack_multi.h"
#include "support/test_battle.h"
#include "units/unit_list_abstract.h"

namespace ns_unit {
namespace {

// Base fixture for the attack kinds. The hit records end up in bullets_, which the tests read
// instead of looking at damage.
class unit_attack_test : public hit_test {
 protected:
  void SetUp() override {
    hit_test::SetUp();
    // The table has to be written before load_data runs, and the base SetUp has to come before
    // both.
    content_.write("data/ability", attack_ability_table());
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
  }
  void TearDown() override {
    // The links are singletons, so a function replaced by one test would still be in place for the
    // next one without these resets.
    unit_attack_links::instance().reset_to_defaults();
    skill_use_links::instance().reset_to_defaults();
    hit_test::TearDown();
  }
  static std::string attack_ability_table() {
    // These are the five abilities that the tests below hand out through give_ability.
    return ability_table({ab::ATK_DAMAGE_ADD, ab::ATK_DAMAGE_ADD_SKY_UNIT, ab::ATK_DAMAGE_ADD_LONG_RANGE_UNIT,
                          ab::ATK_DAMAGE_ADD_SHORT_RANGE_UNIT, ab::UNIT_ATTACK_MAKE_COUNT_ADD});
  }
  // A fighting unit: reset, 50 attack, at x.
  test_unit* fighter(ns_team::team_enum::team_type in_team, float in_x = 0.0f) {
    test_unit* u = make_unit(in_team, unit_enum::HERO, in_x);
    u->data()->did_reset_ = true;
    set_stat(*u, stat_enum::ATTACK, 50.0f);
    return u;
  }
  // The indices become projectile infos in the given order; giving fewer than there are positions
  // exercises the fallback to the first info.
  static void set_bullets(unit& io_unit, std::vector<int32_t> in_indices) {
    std::vector<unit_bullet_info> infos;
    for (int32_t i : in_indices) infos.emplace_back(static_cast<ns_bullet::bullet_enum::index>(i));
    io_unit.data()->set_bullet_info(&infos);
  }
};

// Two targets times two positions give four records, ordered by target first and position second.
TEST_F(unit_attack_test, projectile_records_per_target_carry_skill_and_main_target_on_the_first_only) {
  test_unit* from = fighter(ns_team::team_enum::MY_TEAM);
  test_unit* a = fighter(ns_team::team_enum::ENEMY_TEAM, 2.0f);
  test_unit* b = fighter(ns_team::team_enum::ENEMY_TEAM, 3.0f);
  // One info serves both positions, which is why index 12 is expected on all four records.
  set_bullets(*from, {12});
  unit_attack_normal kind(*from, 0.0f);
  ASSERT_TRUE(kind.attack_using_skill(5, {a, b}, {{1.0f, 1.0f}, {1.0f, 2.0f}}));
  ASSERT_EQ(bullets_.size(), 4u);
  const unit* targets[] = {a, a, b, b};
  for (size_t k = 0; k < 4; ++k) {
    const auto& seen = *bullets_[k].bullet;
    EXPECT_EQ(seen.target(), targets[k]) << k;
    EXPECT_EQ(seen.bullet_index(), 12) << k;
    // Even k is the first projectile at a target and carries skill 5; odd k is the second and
    // carries -1.
    EXPECT_EQ(seen.skill_index(), k % 2 == 0 ? 5 : -1) << k;
    EXPECT_EQ(seen.is_main_target(), k == 0) << k;
    EXPECT_EQ(seen.attack(), 50) << k;
    // The frame delay does not restart at the second target: b gets 2 and 3.
    EXPECT_EQ(bullets_[k].delay_frame, static_cast<int32_t>(k));
  }
  // Record 1 is the second projectile at a, so it starts from the second position, whose y is 2.
  EXPECT_EQ(bullets_[1].bullet->start_pos_y(), 2.0f);
  EXPECT_TRUE(kind.attack_target_list().empty()) << "a skill's targets do not stay";
}

// Covers the branch of attack_ready in which the attack animation does not start and the hit is
// sent within the same call.
TEST_F(unit_attack_test, without_a_model_the_hit_is_direct_at_once_and_the_targets_go) {
  test_unit* from = fighter(ns_team::team_enum::MY_TEAM);
  test_unit* target = fighter(ns_team::team_enum::ENEMY_TEAM, 1.0f);
  set_bullets(*from, {3});
  from->set_view(std::make_unique<test_support::unit_view_recorder>(std::set<std::string>{"idle"}));
  unit_attack_normal kind(*from, 0.0f);
  ASSERT_TRUE(kind.attack_ready(target, true));
  ASSERT_EQ(bullets_.size(), 1u);
  // The owner does have an info with index 3, but a direct hit never reads the infos, so the
  // record keeps -1.
  EXPECT_EQ(bullets_[0].bullet->bullet_index(), -1);
  EXPECT_TRUE(bullets_[0].bullet->is_main_target());
  // attack_ready first sets the flag to false; seeing it true shows that attack_start ran as well.
  EXPECT_TRUE(kind.is_attack());
  EXPECT_TRUE(kind.attack_target_list().empty());
}

// A ground-only attacker meets a sky unit. The refusal must come before the list is cleared, or
// the earlier target would be lost.
TEST_F(unit_attack_test, an_unreachable_target_is_refused_and_the_list_keeps_the_last_one) {
  test_unit* from = fighter(ns_team::team_enum::MY_TEAM);
  test_unit* ground = fighter(ns_team::team_enum::ENEMY_TEAM, 1.0f);
  test_unit* sky = fighter(ns_team::team_enum::ENEMY_TEAM, 2.0f);
  unit_base_stat base;
  base.attack_pos_type = unit_enum::attack_pos_type::GROUND;
  from->data()->set_base_stat_info(&base, 0);
  set_base(*sky, unit_enum::pos_type::SKY);
  unit_attack_normal kind(*from, 0.0f);
  ASSERT_TRUE(kind.attack_target_add(ground, true));
  EXPECT_FALSE(kind.attack_target_add(sky, true));
  // Both the size and the entry matter: the sky unit must be neither added nor put in place of the
  // ground one.
  ASSERT_EQ(kind.attack_target_list().size(), 1u);
  EXPECT_EQ(kind.attack_target_list()[0].target(), ground);
}

// The target is both sky and long range, so the general, sky and long-range ratios should count
// and the short-range one should not.
TEST_F(unit_attack_test, damage_add_ratio_sums_the_abilities_that_fit_the_target) {
  test_unit* from = fighter(ns_team::team_enum::MY_TEAM);
  test_unit* sky_long = fighter(ns_team::team_enum::ENEMY_TEAM, 1.0f);
  unit_base_stat base;
  base.pos_type = unit_enum::pos_type::SKY;
  base.range_type = unit_enum::range_type::LONG;
  sky_long->data()->set_base_stat_info(&base, 0);
  give_ability(*from, ab::ATK_DAMAGE_ADD, 0.1f);
  give_ability(*from, ab::ATK_DAMAGE_ADD_SKY_UNIT, 0.2f);
  give_ability(*from, ab::ATK_DAMAGE_ADD_LONG_RANGE_UNIT, 0.4f);
  // Chosen to stand out: counting it by mistake would give 1.5 instead of 0.7.
  give_ability(*from, ab::ATK_DAMAGE_ADD_SHORT_RANGE_UNIT, 0.8f);
  unit_attack_normal kind(*from, 0.0f);
  EXPECT_FLOAT_EQ(kind.calc_damage_add_ratio(sky_long), 0.7f);
  // A null target gives 0 even though the owner has a general ratio of 0.1, since the target is
  // checked before any ability is read.
  EXPECT_FLOAT_EQ(kind.calc_damage_add_ratio(nullptr), 0.0f);
}

TEST_F(unit_attack_test, factory_builds_the_kind_each_choice_names) {
  test_unit* u = fighter(ns_team::team_enum::MY_TEAM);
  using k = unit_attack_kind;
  EXPECT_EQ(unit_attack_factory::make({k::NONE}, *u), nullptr);
  EXPECT_NE(dynamic_cast<unit_attack_defense*>(unit_attack_factory::make({k::DEFENSE}, *u).get()), nullptr);
  const auto multi = unit_attack_factory::make({k::MULTI, 0.0f, 1.5f, 2}, *u);
  ASSERT_NE(dynamic_cast<unit_attack_multi*>(multi.get()), nullptr);
  // The count of 2 includes the main target, leaving one extra. The cast relies on the
  // dynamic_cast assertion just above.
  EXPECT_EQ(static_cast<unit_attack_multi*>(multi.get())->add_count(), 1);
  EXPECT_EQ(unit_attack_factory::make({k::MAKE_SKELETON}, *u)->attack_kind(), unit_attack_abstract::kind::MAKE);
}

// Kinds that reach the battle sides.
class unit_attack_side_test : public unit_attack_test {
 protected:
  // Returns the unit so that creating it and placing it on a side fit in one expression. Any team
  // other than MY_TEAM goes to the enemy side.
  test_unit* on_side(test_unit* in_unit) {
    (in_unit->team() == ns_team::team_enum::MY_TEAM ? battle_.my() : battle_.enemy()).add(in_unit);
    return in_unit;
  }
  test_support::test_battle battle_;
};

TEST_F(unit_attack_side_test, multi_kinds_add_one_extra_or_every_opposing_unit) {
  test_unit* from = on_side(fighter(ns_team::team_enum::MY_TEAM));
  test_unit* main = on_side(fighter(ns_team::team_enum::ENEMY_TEAM, 1.0f));
  // Only the unit at 2 lies within the range of 5 used below; those at 30 and 60 are reached only
  // without a range limit.
  for (float x : {2.0f, 30.0f, 60.0f}) on_side(fighter(ns_team::team_enum::ENEMY_TEAM, x));
  struct row {
    float range;
    int32_t count;
    size_t targets;
  };
  // In the first row the count allows one extra. In the second nothing limits the three extras,
  // giving 4 with the main target. In the third the range leaves one extra although the count
  // would allow 9998.
  for (const row r : {row{5.0f, 2, 2}, row{-1.0f, 9999, 4}, row{5.0f, 9999, 2}}) {
    unit_attack_multi kind(*from, 0.0f, r.range, r.count);
    ASSERT_TRUE(kind.attack_target_add(main, true));
    EXPECT_EQ(kind.attack_target_list().size(), r.targets) << r.range << " " << r.count;
    EXPECT_EQ(kind.attack_target_list()[0].target(), main);
    // The same object is used again with multi switched off, which also shows that the extras of
    // the first call are dropped.
    ASSERT_TRUE(kind.attack_target_add(main, false));
    EXPECT_EQ(kind.attack_target_list().size(), 1u);
  }
}

// Summons: the side's monster list is a plain list; making the summon is recorded.
class unit_attack_make_test : public unit_attack_side_test {
 protected:
  void SetUp() override {
    unit_attack_side_test::SetUp();
    unit_attack_links& links = unit_attack_links::instance();
    // These functions hold on to the fixture, so they must not outlive it; the inherited TearDown
    // puts the defaults back.
    links.monster_list = [this](ns_team::team_enum::team_type) { return &monsters_; };
    links.make_summon_data = [this](int32_t in_index, unit&, unit_list_abstract&, float in_live) {
      summons_.push_back({in_index, in_live});
      // The null result means no unit appears: monsters_ does not grow by itself, and tests add
      // living summons by hand.
      return std::unique_ptr<unit_make_data>();
    };
  }
  // A living summon of that maker's attacks.
  void add_summon(const unit& in_maker, int32_t in_index) {
    test_unit* s = on_side(fighter(in_maker.team(), 5.0f));
    s->data()->index_ = in_index;
    // The maker's id and the make type tie the summon to that maker's attacks; the index alone
    // would not.
    s->data()->maker_id_ = in_maker.id();
    s->data()->make_type_ = unit_enum::make_type::SUMMON_USING_ATTACK;
    monsters_.add_unit_id(s->id());
  }
  struct summon_seen {
    int32_t index;
    float live;
  };
  unit_list_abstract monsters_{ns_team::team_enum::MY_TEAM, 4000, unit_enum::MONSTER};
  std::vector<summon_seen> summons_;
};

// One living skeleton leaves room for one more, and with two alive the attack is refused from the
// start.
TEST_F(unit_attack_make_test, skeletons_top_up_to_two_and_stop_there) {
  test_unit* ria = on_side(fighter(ns_team::team_enum::MY_TEAM));
  unit_attack_make_skeleton kind(*ria);
  add_summon(*ria, unit_attack_make_skeleton::UNIT_INDEX);
  add_summon(*ria, 99);  // another kind does not count
  // Summoning needs no target, so null is accepted here, unlike in the plain normal attack.
  ASSERT_TRUE(kind.attack_ready(nullptr, true));
  EXPECT_TRUE(summons_.empty()) << "the summons come with the animation's event";
  EXPECT_TRUE(kind.attack_start(false, -1, {}));
  ASSERT_EQ(summons_.size(), 1u);
  EXPECT_EQ(summons_[0].index, 7);
  // Stands in for the summon just recorded, bringing the living skeletons to two.
  add_summon(*ria, unit_attack_make_skeleton::UNIT_INDEX);
  EXPECT_FALSE(kind.attack_ready(nullptr, true));
  EXPECT_EQ(summons_.size(), 1u);
}

TEST_F(unit_attack_make_test, count_ability_adds_its_whole_part_per_attack) {
  test_unit* ria = on_side(fighter(ns_team::team_enum::MY_TEAM));
  // 1.9 tells cutting off from rounding: two plus 1 gives 3, while rounding up would give 4.
  give_ability(*ria, ab::UNIT_ATTACK_MAKE_COUNT_ADD, 1.9f);
  unit_attack_make_skeleton kind(*ria);
  kind.reset();
  EXPECT_EQ(kind.max_count_one_time(), 3);
  EXPECT_EQ(kind.max_count(), 3);
  // After this call the count per attack is expected to be back at 2.
  kind.reset_max_count();
  EXPECT_EQ(kind.max_count_one_time(), 2);
}

TEST_F(unit_attack_make_test, martin_king_outside_its_dungeon_makes_one_martin_of_ten_seconds) {
  unit_attack_links::instance().martin_index_list = [] { return std::vector<int32_t>{46}; };
  test_unit* king = on_side(fighter(ns_team::team_enum::MY_TEAM));
  unit_attack_make_martin_random kind(*king);
  // As in the direct-hit test, the attack animation does not start, so the summon is made inside
  // attack_ready.
  king->set_view(std::make_unique<test_support::unit_view_recorder>(std::set<std::string>{"idle"}));
  ASSERT_TRUE(kind.attack_ready(nullptr, true));
  EXPECT_EQ(kind.max_count(), 4);
  EXPECT_EQ(kind.max_count_one_time(), 1);
  // Four may be alive, but one attack makes only one, so a single record is expected despite the
  // free room.
  ASSERT_EQ(summons_.size(), 1u);
  EXPECT_EQ(summons_[0].index, 46);
  EXPECT_FLOAT_EQ(summons_[0].live, 10.0f);
}

TEST_F(unit_attack_make_test, random_normal_kind_counts_summons_of_any_index) {
  // The picked index, 11, differs from both living summons, so a count by index would find none
  // and allow the attack.
  skill_use_links::instance().random_normal_monster_index = [] { return 11; };
  test_unit* anna = on_side(fighter(ns_team::team_enum::MY_TEAM));
  unit_attack_make_monster_normal_random kind(*anna);
  add_summon(*anna, 3);
  add_summon(*anna, 4);
  // Summons 3 and 4 both count towards the limit, which refuses the attack before anything is
  // made.
  EXPECT_FALSE(kind.attack_ready(nullptr, true));
  EXPECT_TRUE(summons_.empty());
}

}  // namespace
}  // namespace ns_unit

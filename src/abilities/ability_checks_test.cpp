/*
 * Pins down the rules by which ability numbers count as usable, the side an ability acts on, the
 * fixed index groups, and the copying of numbers under another index. Most cases build one set of
 * numbers with the fixture's helper, change a single value and look at the answer, so a failing
 * line points at one rule. Checks go through the ability_mgr singleton, and the side test also
 * installs hooks in the ability_links singleton, which its later lines rely on.
 */
#include "abilities/ability_mgr.h"
#include "abilities/ability_test_fixture.h"

namespace {

using ns_ability::ability_enum;
using ns_ability::ability_mgr;
using ns_skill::skill_enum;
using ns_team::team_enum;

// True means the numbers are rejected. The data comes in as const, so this form can only report;
// the repair is tried further down on a mutable object.
bool unusable(const ns_ability::ability_stat_data& in_data) {
  return ability_mgr::instance().check_exception(&in_data, -1);
}

TEST_F(ability_test, fixed_numbers_check_probability_duration_and_area_rules) {
  // The helper takes ratio, probability, cooldown, duration, target type and circle radius, in
  // that order. Probability 1.0 is the highest accepted value: 1.01 and 0 both fail, and so does a
  // ratio of 0.
  EXPECT_FALSE(unusable(numbers(ability_enum::SLOW, 0.2f, 1.0f)));
  EXPECT_TRUE(unusable(numbers(ability_enum::SLOW, 0.2f, 1.01f)));
  EXPECT_TRUE(unusable(numbers(ability_enum::SLOW, 0.2f, 0.0f)));
  EXPECT_TRUE(unusable(numbers(ability_enum::SLOW, 0.0f, 1.0f)));
  // Duration within cooldown; the once-used abilities are exempt, a negative cooldown skips it.
  EXPECT_TRUE(unusable(numbers(ability_enum::SLOW, 0.2f, 1.0f, 4.0f, 5.0f)));
  EXPECT_FALSE(unusable(numbers(ability_enum::SLOW, 0.2f, 1.0f, -1.0f, 5.0f)));
  EXPECT_FALSE(unusable(numbers(ability_enum::MAKE_SLIME_KING_ONCE, 1.0f, 1.0f, 4.0f, 5.0f, skill_enum::MYSELF)));
  // Splash needs a radius, and an area centred on a single target.
  EXPECT_TRUE(unusable(numbers(ability_enum::SPLASH_AFTER_ATK, 0.5f, 1.0f, 10.0f, 3.0f, skill_enum::ONE)));
  // Radius 2 is given here and in the next line, so the target type alone turns the result: a
  // radius does not make up for the wrong centre.
  EXPECT_TRUE(unusable(numbers(ability_enum::SPLASH_AFTER_ATK, 0.5f, 1.0f, 10.0f, 3.0f, 1, 2.0f)));  // ALL
  EXPECT_FALSE(unusable(numbers(ability_enum::SPLASH_AFTER_ATK, 0.5f, 1.0f, 10.0f, 3.0f, skill_enum::ONE, 2.0f)));
  // A team-wide ability on a single target, an attack on itself.
  EXPECT_TRUE(unusable(numbers(ability_enum::STAT_ATK_ADD_GLOBAL, 0.1f, 1.0f, 10.0f, 3.0f, skill_enum::ONE)));
  EXPECT_TRUE(unusable(numbers(ability_enum::SPLASH_AFTER_ATK, 0.5f, 1.0f, 10.0f, 3.0f, skill_enum::MYSELF, 2.0f)));
  // A skill ability without its skill.
  EXPECT_TRUE(unusable(numbers(ability_enum::SKILL_FIREBALL_AFTER_ATK, 0.5f)));
}

// A range row must hold for its worst pairing. The first row allows a duration of up to 6 with a
// cooldown from 5, so it fails although 1 against 10 would fit; lowering the longest duration to 4
// makes it pass.
TEST_F(ability_test, range_rows_compare_the_longest_duration_with_the_shortest_cooldown) {
  const ns_ability::ability_stat_minmax_default_data row(ability_enum::SLOW, 0.1f, 0.2f, 0.5f, 1.0f, 5.0f, 10.0f,
                                                         1.0f, 6.0f, -1.0f, -1.0f, skill_enum::ONE, -1,
                                                         ability_enum::levelup_type::NONE, 0.0f);
  EXPECT_TRUE(ability_mgr::instance().check_exception(&row, -1));
  const ns_ability::ability_stat_minmax_default_data fine(ability_enum::SLOW, 0.1f, 0.2f, 0.5f, 1.0f, 5.0f, 10.0f,
                                                          1.0f, 4.0f, -1.0f, -1.0f, skill_enum::ONE, -1,
                                                          ability_enum::levelup_type::NONE, 0.0f);
  EXPECT_FALSE(ability_mgr::instance().check_exception(&fine, -1));

  // The repair clamps into the row's ranges and takes its single values.
  ns_ability::ability_stat_data held = numbers(ability_enum::SLOW, 0.21f, 0.7f, 6.0f, 2.0f, skill_enum::ONE);
  // The call both reports and repairs: ratio 0.21 lies above the row's 0.2, so it returns true and
  // leaves 0.2 behind. The second call returns false because nothing is left to correct.
  EXPECT_TRUE(ability_mgr::instance().check_exception(&held, &fine));
  EXPECT_FLOAT_EQ(held.ratio(), 0.2f);
  EXPECT_FALSE(ability_mgr::instance().check_exception(&held, &fine));
}

TEST_F(ability_test, sides_follow_the_type_the_base_and_the_skill) {
  // The row is looked up and used within one expression, so whatever get_data returns lives until
  // get_target_team is done. A skill of -1 stands for none.
  auto side = [](ability_enum::index in_index, int32_t in_skill = -1) {
    return ability_mgr::get_target_team(ability_mgr::get_data(in_index).get(), in_skill);
  };
  EXPECT_EQ(side(ability_enum::STAT_DEF_SUB), team_enum::ENEMY_TEAM);
  EXPECT_EQ(side(ability_enum::STAT_DEF_ADD), team_enum::MY_TEAM);
  EXPECT_EQ(side(ability_enum::STAT_ATK_ADD_GLOBAL), team_enum::MY_TEAM);
  EXPECT_EQ(side(ability_enum::SLOW), team_enum::ENEMY_TEAM);
  EXPECT_EQ(side(ability_enum::SKILL_TARGET_CHANGE, 12), team_enum::MY_TEAM);  // the skill has no row
  EXPECT_EQ(side(ability_enum::SKILL_FIREBALL_AFTER_ATK), team_enum::NONE);   // no skill
  ns_ability::ability_links& links = ns_ability::ability_links::instance();
  // Both hooks ignore their argument, so any skill now resolves to an enemy-side attack row. The
  // same two calls that gave MY_TEAM and NONE above must now follow the skill. The last check of
  // this test also runs with these hooks in place.
  links.skill_index_of = [](int32_t) { return 12; };
  links.skill_row = [](int32_t) { return ns_ability::skill_row_view{team_enum::ENEMY_TEAM, -1, skill_enum::ATTACK}; };
  EXPECT_EQ(side(ability_enum::SKILL_TARGET_CHANGE, 12), team_enum::ENEMY_TEAM);
  EXPECT_EQ(side(ability_enum::SKILL_FIREBALL_AFTER_ATK), team_enum::ENEMY_TEAM);
  EXPECT_EQ(ability_mgr::get_target_team(nullptr, -1), team_enum::NONE);

  // An attack skill with a cooldown below 1 s is only for after-attack abilities.
  EXPECT_FALSE(unusable(numbers(ability_enum::SKILL_FIREBALL_AFTER_ATK, 0.5f, 1.0f, 0.5f, 0.2f)));
}

TEST_F(ability_test, groups_name_their_fixed_sets) {
  EXPECT_FALSE(ability_mgr::is_percent_ratio(ability_enum::GHOST_COUNT_ADD));
  EXPECT_FALSE(ability_mgr::is_percent_ratio(ability_enum::BUFF_DURATION_SEC_ADD));
  // NONE belongs to the percent side, so the group is defined by its exceptions.
  EXPECT_TRUE(ability_mgr::is_percent_ratio(ability_enum::NONE));
  EXPECT_TRUE(ability_mgr::is_after_atk(ability_enum::STUN_AFTER_ATK));
  EXPECT_TRUE(ability_mgr::is_infinity(ability_enum::REVIVAL_DIRECT));
  EXPECT_FALSE(ability_mgr::is_infinity(ability_enum::SLOW));
}

}  // namespace

namespace {

TEST_F(ability_test, rebased_numbers_keep_every_value_but_index_and_source_stat) {
  ns_ability::ability_stat_data source = numbers(ability_enum::STAT_ATK_ADD_GLOBAL, 0.3f, 0.7f, 9.0f, 2.0f, 2, 4.0f);
  source.set_range(6.0f);
  // Set to 5 so that the -1 expected after rebasing cannot have been carried over from the source.
  source.set_src_stat_index(5);
  const ns_ability::ability_stat_data moved = source.rebased(ability_enum::STAT_ATK_ADD);
  EXPECT_EQ(moved.index(), ability_enum::STAT_ATK_ADD);
  EXPECT_EQ(moved.src_stat_index(), -1);
  EXPECT_EQ(source.index(), ability_enum::STAT_ATK_ADD_GLOBAL) << "the source is left as it was";
  EXPECT_EQ(moved.ratio(), 0.3f);
  EXPECT_EQ(moved.probability(), 0.7f);
  EXPECT_EQ(moved.cooltime(), 9.0f);
  EXPECT_EQ(moved.duration(), 2.0f);
  EXPECT_EQ(moved.range(), 6.0f);
  EXPECT_EQ(moved.range_circle(), 4.0f);
  EXPECT_EQ(moved.target_type(), 2);
}

}  // namespace

// The ability engine: makers' entries, timer-driven entries, the card's
// source hero, berserk and the stat abilities.
#include <gtest/gtest.h>

#include "abilities/ability_container.h"
#include "combat/ability_battle_fixture.h"
#include "combat/converter_tables.h"
#include "combat/util_ability.h"
#include "combat/util_ability_berserker.h"
#include "combat/util_ability_engine.h"
#include "combat/util_ability_src.h"
#include "combat/util_ability_stat.h"
#include "engine/random.h"
#include "frame/util_mgr.h"
#include "units/unit_stat.h"

namespace ns_unit {
namespace {

using ab = ns_ability::ability_enum;
using team = ns_team::team_enum;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ability_engine_test : public ability_battle_test {};

// Both makers give STAT_ATK_ADD, so removal has to split one ability by maker, while REFLECT and
// COUNTER_ATK come from one maker each and go or stay whole.
TEST_F(ability_engine_test, removing_a_maker_takes_only_what_that_maker_gave) {
  load_rows({{ab::STAT_ATK_ADD, type::STAT, effect::STAT_CHANGE},
             {ab::REFLECT, type::ATTACK, effect::PROB},
             {ab::COUNTER_ATK, type::ATTACK, effect::PROB}});
  test_unit* holder = make_unit(team::MY_TEAM);
  test_unit* maker_a = make_unit(team::MY_TEAM);
  test_unit* maker_b = make_unit(team::MY_TEAM);
  give(*holder, entry(ab::STAT_ATK_ADD, 0.1f), maker_a);
  give(*holder, entry(ab::STAT_ATK_ADD, 0.2f), maker_b);
  give(*holder, entry(ab::REFLECT, 0.3f), maker_a);
  give(*holder, entry(ab::COUNTER_ATK, 1.0f), maker_b);

  ASSERT_TRUE(util_ability::instance().remove_ability(holder, maker_a));
  const ns_ability::ability_container& abilities = *holder->brain()->ability_data();
  EXPECT_FALSE(util_ability::instance().has_ability(&abilities, ab::REFLECT));
  EXPECT_TRUE(util_ability::instance().has_ability(&abilities, ab::COUNTER_ATK));
  // The cast is unchecked and relies on STAT_ATK_ADD being a stat ability, as its row says.
  const auto* stat = static_cast<const ns_ability::ability_container_data_stat*>(abilities.get_item(ab::STAT_ATK_ADD));
  ASSERT_NE(stat, nullptr);
  // Of the shares 0.1 and 0.2, maker_a's is gone and maker_b's 0.2 is left.
  EXPECT_EQ(stat->count(), 1);
  EXPECT_FLOAT_EQ(stat->get_value_using_maker(team::MY_TEAM, maker_b->id()), 0.2f);
  // A null maker removes nothing and is reported as false.
  EXPECT_FALSE(util_ability::instance().remove_ability(holder, nullptr));
}

TEST_F(ability_engine_test, a_timer_end_fires_its_entry_and_arms_it_again_unless_once_only) {
  load_rows({{ab::MAKE_SLIME_KING_ONCE, type::SUMMON, effect::PROB}, {ab::MAKE_SLIME, type::SUMMON, effect::PROB}});
  // Gives units the converter's timer type for an ability index, the same mapping that timer_of
  // uses below, so both sides speak of the same timers.
  unit_links::instance().ability_cooltime_type = [](int32_t in_index) {
    return static_cast<cooltime_enum::type>(converter_cooltime_ability_mgr::instance().get_cooltime_type(in_index));
  };
  std::vector<int32_t> fired;
  // Stands in for the real skill: it records the index and reports a successful use, so no slime
  // is summoned.
  ability_engine_links::instance().use_ability = [&fired](unit&, const ns_ability::ability_stat_data& in_entry) {
    fired.push_back(in_entry.index());
    return true;
  };
  test_unit* summoner = make_unit(team::ENEMY_TEAM, unit_enum::MONSTER);
  give(*summoner, entry(ab::MAKE_SLIME_KING_ONCE, 1.0f, 5.0f));
  give(*summoner, entry(ab::MAKE_SLIME, 1.0f, 5.0f));
  const auto timer_of = [](int32_t in_index) {
    return static_cast<cooltime_enum::type>(converter_cooltime_ability_mgr::instance().get_cooltime_type(in_index));
  };

  util_ability_engine& engine = util_ability_engine::instance();
  // The end of the timer is reported by hand, so the test need not step through the five seconds.
  ASSERT_TRUE(engine.use_ability_when_cooltime_end(summoner, timer_of(ab::MAKE_SLIME_KING_ONCE)));
  ASSERT_TRUE(engine.use_ability_when_cooltime_end(summoner, timer_of(ab::MAKE_SLIME)));
  EXPECT_EQ(fired, (std::vector<int32_t>{ab::MAKE_SLIME_KING_ONCE, ab::MAKE_SLIME}));
  // Both entries fired, but only the ordinary one has a timer running again; the once-only entry
  // would otherwise summon a second time.
  EXPECT_FALSE(summoner->is_exist_cooltime(timer_of(ab::MAKE_SLIME_KING_ONCE)));
  EXPECT_TRUE(summoner->is_exist_cooltime(timer_of(ab::MAKE_SLIME)));
  EXPECT_FALSE(engine.use_ability_when_cooltime_end(summoner, cooltime_enum::NONE));
}

TEST_F(ability_engine_test, the_card_source_is_the_strongest_party_hero_by_its_stat_or_the_first) {
  // Sized in full before pointers into it are taken; growing it later could move the stats and
  // leave the heroes' pointers dangling.
  std::vector<unit_stat> stats(3);
  const float attacks[] = {500.0f, 900.0f, 900.0f};
  std::vector<ability_hero_facts> party;
  for (int i = 0; i < 3; ++i) {
    stats[static_cast<size_t>(i)].set_origin_value(stat_enum::ATTACK, attacks[i]);
    ability_hero_facts hero;
    hero.hero_index = 10 + i;
    hero.stat = &stats[static_cast<size_t>(i)];
    party.push_back(hero);
  }
  // Only MY_TEAM has a party here, so the other sides exercise the empty case.
  ability_engine_links::instance().party_heroes = [&party](team::team_type in_team, int32_t) {
    return in_team == team::MY_TEAM ? party : std::vector<ability_hero_facts>{};
  };
  const util_ability_src& src = util_ability_src::instance();
  EXPECT_EQ(src.find_src(team::MY_TEAM, stat_enum::ATTACK)->hero_index, 11);  // equals keep party order
  // With -1 no stat is compared and the first hero wins: hero 10, although its attack of 500 is
  // the lowest.
  EXPECT_EQ(src.find_src(team::MY_TEAM, -1)->hero_index, 10);
  EXPECT_FALSE(src.find_src(team::ENEMY_TEAM, -1).has_value());
  EXPECT_FALSE(src.find_src(team::NONE, -1).has_value());
}

// The call passes 0.3 and the unit's ability adds 0.2, so the draw is made against 0.5.
TEST_F(ability_engine_test, berserk_draws_once_against_its_probability_plus_the_units_addition) {
  load_rows({{ab::BERSERKER_PROB_ADD, type::STAT, effect::PROB}});
  int started = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    // A new unit for each seed keeps a berserk begun earlier out of the next draw.
    test_unit* beast = make_unit(team::ENEMY_TEAM, unit_enum::MONSTER);
    give(*beast, entry(ab::BERSERKER_PROB_ADD, 0.2f));
    engine::logic_random().seed(seed);
    const bool expected = util_mgr::instance().is_random_prob_ok(0.5f);
    // Seeding again replays the random sequence, so both sides see the same draw. An extra draw
    // ahead of the check in berserker_start would shift its result away from the expected one.
    engine::logic_random().seed(seed);
    const bool began = util_ability_berserker::instance().berserker_start(beast, nullptr, 0.3f, 2.0f, false);
    EXPECT_EQ(began, expected) << seed;
    started += began ? 1 : 0;
  }
  // Both outcomes must occur among the twelve seeds; otherwise a berserk that starts every time,
  // or never, could pass unnoticed.
  EXPECT_GT(started, 0);
  EXPECT_LT(started, 12);

  test_unit* stunned = make_unit(team::ENEMY_TEAM, unit_enum::MONSTER);
  stunned->brain()->change_state(static_cast<int>(unit_enum::state_type::STUN));
  // A stunned unit is refused even at probability 1, so the state decides here and not the draw.
  EXPECT_FALSE(util_ability_berserker::instance().berserker_start(stunned, nullptr, 1.0f, 2.0f, true));
}

TEST_F(ability_engine_test, berserk_books_its_four_stat_changes_under_its_timer_and_its_end_takes_them_back) {
  test_unit* beast = make_unit(team::ENEMY_TEAM, unit_enum::MONSTER);
  ASSERT_TRUE(util_ability_berserker::instance().berserker_start(beast, nullptr, 1.0f, 2.0f, true));
  ASSERT_TRUE(beast->is_exist_cooltime(cooltime_enum::BUFF_BERSERKER));
  const unit_stat& stat = *beast->stat();
  float ratios = 0.0f;
  for (const auto index : {stat_enum::ATTACK, stat_enum::DEFENSE, stat_enum::ATTACK_SPEED, stat_enum::MOVE_SPEED})
    ratios += stat.get_buff_ratio_total(index);
  // The changes are compared as one sum over the four stats: 0.1 - 0.2 + 1.0 + 1.0 = 1.9.
  EXPECT_FLOAT_EQ(ratios, 0.1f - 0.2f + 1.0f + 1.0f);
  // Removing the timer returns the ids it was booked under, and berserker_end needs one to find
  // the changes to take back. The assertion above that the timer exists is what makes front()
  // valid.
  const int32_t id = beast->remove_cooltime(cooltime_enum::BUFF_BERSERKER).front();
  ASSERT_TRUE(util_ability_berserker::instance().berserker_end(beast, id, true));
  // Checked stat by stat, since a sum of zero could hide changes that cancel out.
  for (const auto index : {stat_enum::ATTACK, stat_enum::DEFENSE, stat_enum::ATTACK_SPEED, stat_enum::MOVE_SPEED})
    EXPECT_FLOAT_EQ(stat.get_buff_ratio_total(index), 0.0f) << index;
}

// Runs the stat abilities' pass over a party the test puts together: add_hero fills the party, and
// booked returns the stats of hero 5 after the pass.
class stat_ability_test : public ability_battle_test {
 protected:
  void SetUp() override {
    ability_battle_test::SetUp();
    load_rows({{ab::STAT_ATK_SUB, type::STAT, effect::STAT_CHANGE},
               {ab::ATK_ADD_USING_COUNT_HERO_MAGIC_TYPE, type::STAT, effect::STAT_CHANGE},
               {ab::ATK_ADD_USING_HERO_SHORT_RANGE_ATTACK_TYPE_TOTAL, type::STAT, effect::STAT_CHANGE}});
    // Reads party_ at the time of the call, so heroes added after SetUp count. Team and scene are
    // ignored.
    ability_engine_links::instance().party_heroes = [this](team::team_type, int32_t) { return party_; };
  }
  void add_hero(int32_t in_index, hero::hero_enum::type in_type, unit_enum::range_type in_range, float in_attack) {
    // Each stat has its own allocation, so the pointers kept in party_ stay valid when stats_
    // grows.
    stats_.push_back(std::make_unique<unit_stat>());
    stats_.back()->set_origin_value(stat_enum::ATTACK, in_attack);
    party_.push_back({in_index, static_cast<int32_t>(in_type), in_range, stats_.back().get(), 1, 0, 0, 1});
  }
  // The abilities' pass on a fresh stat object of hero 5.
  unit_stat booked(ns_ability::ability_enum::index in_index, float in_ratio) {
    ns_ability::ability_container abilities;
    const ns_ability::ability_stat_data data = entry(in_index, in_ratio);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(abilities.refresh_ability(&data, false, stat_enum::HERO, team::MY_TEAM, 5));
    unit_stat stat;
    // The hero's own attack is 2000, the same figure the value test gives hero 5 in the party.
    stat.set_origin_value(stat_enum::ATTACK, 2000.0f);
    buff_using_ability(stat, abilities, 0, team::MY_TEAM, unit_enum::HERO, 5);
    return stat;
  }

  std::vector<std::unique_ptr<unit_stat>> stats_;
  std::vector<ability_hero_facts> party_;
};

TEST_F(stat_ability_test, the_ratio_form_books_permanent_ratios_counting_magic_heroes_and_negating_subtractions) {
  using hero_type = hero::hero_enum::type;
  // Permanent changes are booked under this id, so the ratios are read back with it.
  constexpr int32_t INFINITE = ns_buff::buff_enum::ID_TYPE_INFINITY;
  // An empty party has no magic heroes, so the ratio is 0 * 0.05 = 0.
  EXPECT_FLOAT_EQ(booked(ab::ATK_ADD_USING_COUNT_HERO_MAGIC_TYPE, 0.05f).get_buff_ratio(stat_enum::ATTACK, INFINITE),
                  0.0f);
  for (int i = 0; i < 3; ++i) add_hero(20 + i, hero_type::MAGIC, unit_enum::range_type::LONG, 100.0f);
  add_hero(30, hero_type::ATTACK, unit_enum::range_type::SHORT, 100.0f);
  // Three magic heroes count and the attack hero does not: 3 * 0.05 = 0.15.
  EXPECT_FLOAT_EQ(booked(ab::ATK_ADD_USING_COUNT_HERO_MAGIC_TYPE, 0.05f).get_buff_ratio(stat_enum::ATTACK, INFINITE),
                  0.15f);
  // The entry holds a positive 0.1; the pass turns the sign for a subtracting ability.
  EXPECT_FLOAT_EQ(booked(ab::STAT_ATK_SUB, 0.1f).get_buff_ratio(stat_enum::ATTACK, INFINITE), -0.1f);
}

TEST_F(stat_ability_test, the_value_form_sums_the_short_range_attack_partners_without_the_hero_itself) {
  using hero_type = hero::hero_enum::type;
  // Hero 5 is the one being booked, so its own 2000 must stay out of the sum.
  add_hero(5, hero_type::ATTACK, unit_enum::range_type::SHORT, 2000.0f);
  add_hero(6, hero_type::ATTACK, unit_enum::range_type::SHORT, 1000.0f);
  add_hero(7, hero_type::ATTACK, unit_enum::range_type::SHORT, 1500.0f);
  // Heroes 8 and 9 each miss one condition, range or type; their 4000 would show plainly if
  // counted.
  add_hero(8, hero_type::ATTACK, unit_enum::range_type::LONG, 4000.0f);
  add_hero(9, hero_type::MAGIC, unit_enum::range_type::SHORT, 4000.0f);
  const unit_stat stat = booked(ab::ATK_ADD_USING_HERO_SHORT_RANGE_ATTACK_TYPE_TOTAL, 0.1f);
  // (1000 + 1500) * 0.1 = 250; with hero 5 included it would be 450.
  EXPECT_FLOAT_EQ(stat.get_buff_value(stat_enum::ATTACK), 250.0f);
  // The bonus is booked as a flat value, so the ratio total stays at zero.
  EXPECT_FLOAT_EQ(stat.get_buff_ratio_total(stat_enum::ATTACK), 0.0f);
}

}  // namespace
}  // namespace ns_unit

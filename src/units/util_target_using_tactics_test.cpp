// Hero tactics as a filter over candidates, and the finder following them:
// own rules, the player's team-wide attack override and the ring search.
#include <gtest/gtest.h>

#include "abilities/tactics_info.h"
#include "abilities/tactics_info_mgr.h"
#include "frame/scene_mgr.h"
#include "units/monster_enum.h"
#include "units/unit_base_stat.h"
#include "units/unit_battle_test_fixture.h"
#include "units/util_find_target.h"
#include "units/util_target_search.h"
#include "units/util_target_using_tactics.h"

namespace ns_unit {
namespace {

using ns_team::team_enum;
using ns_tactics::tactics_enum;
using rule = tactics_enum::type;

// Test bed for the tactics filter and the finder. set_kind() gives a unit a reach of 30, while the
// widest gap set up in these tests is 10 (from x -2.5 to 7.5), so distance can rank candidates but
// reach does not rule one out.
class tactics_target_test : public testing_support::unit_battle_test {
 protected:
  // Every unit of the field lies within reach of every other.
  static constexpr float REACH_ALL = 30.0f;
  // The tactics manager is reached through instance() and outlives the fixture, so init() runs
  // here and again in TearDown; otherwise rules or an override written by one test could steer the
  // next one.
  void SetUp() override {
    unit_battle_test::SetUp();
    ns_tactics::tactics_info_mgr_my::instance().init();
    // The override test writes its team-wide attack type under VS, so VS has to be the current
    // battle type for the finder to meet that entry.
    ns_tactics::tactics_info_mgr_my::instance().set_current_battle_type(map::map_enum::VS);
  }
  void TearDown() override {
    ns_tactics::tactics_info_mgr_my::instance().init();
    unit_battle_test::TearDown();
  }
  // An enemy monster with that hp, range and position type.
  test_support::test_unit_kind* enemy(int32_t in_id, float in_x, float in_y, int32_t in_hp,
                                      unit_enum::range_type in_range = unit_enum::range_type::SHORT,
                                      unit_enum::pos_type in_pos = unit_enum::pos_type::GROUND) {
    // The kind is set first, then the maximum hp followed by reset_stat(). The current hp is
    // written last so that whatever reset_stat() does to it cannot change the value the HP rules
    // compare.
    auto* made = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, in_id, in_x, in_y);
    set_kind(made, in_range, in_pos, unit_enum::attack_pos_type::GROUND);
    made->max_hp_ = in_hp;
    made->reset_stat();
    made->data()->set_hp(in_hp);
    return made;
  }
  static void set_kind(unit* io_unit, unit_enum::range_type in_range, unit_enum::pos_type in_pos,
                       unit_enum::attack_pos_type in_attack_pos) {
    unit_base_stat kind;
    kind.range_type = in_range;
    kind.pos_type = in_pos;
    kind.attack_pos_type = in_attack_pos;
    kind.range_offset = REACH_ALL;
    io_unit->data()->set_base_stat_info(&kind, -1);
  }
  static ns_tactics::tactics_info rules(std::initializer_list<rule> in_rules) {
    // Each listed rule takes the next order from 0, after init() has set the list up with NONE.
    // {HP_LOW, RANGE_LONG} becomes HP_LOW at order 0 and RANGE_LONG at order 1, which is what lets
    // a test check precedence.
    ns_tactics::tactics_info info;
    info.init(rule::NONE);
    int order = 0;
    for (rule each : in_rules) info.set_order(order++, each);
    return info;
  }
  // The hero's ATTACK rules in the scene being played.
  static void set_hero_rules(const unit* in_hero, std::initializer_list<rule> in_rules) {
    // Rules are stored per scene and per hero index, so the scene is read at the moment of the
    // call. Just the listed orders are written: a second call with a shorter list leaves the later
    // orders of the first call untouched.
    const int scene = ns_scene::scene_mgr::instance()->current_battle_scene_index();
    int order = 0;
    for (rule each : in_rules)
      ns_tactics::tactics_info_mgr_my::instance().set_type(scene, in_hero->index(), tactics_enum::ATTACK, order++, each,
                                                           false, false);
  }
};

// The three enemies are built so that rules disagree: a and b tie at 100 hp as short ground units,
// while c has 200 hp, long range and a sky position.
TEST_F(tactics_target_test, rules_narrow_in_order_and_skip_rules_that_keep_nobody) {
  unit* me = make(team_enum::MY_TEAM, unit_enum::HERO, 1, -5.0f);
  set_kind(me, unit_enum::range_type::SHORT, unit_enum::pos_type::GROUND, unit_enum::attack_pos_type::GROUND);
  unit* a = enemy(1001, 2.0f, 0.0f, 100);
  unit* b = enemy(1002, 3.0f, 0.0f, 100);
  unit* c = enemy(1003, 4.0f, 0.0f, 200, unit_enum::range_type::LONG, unit_enum::pos_type::SKY);
  const std::vector<unit*> all{a, b, c};
  auto& filter = util_target_using_tactics::instance();
  struct row {
    std::initializer_list<rule> rules;
    std::vector<unit*> expect;
  };
  // In the first row HP_LOW keeps the tie a and b; RANGE_LONG would match just c, which is gone,
  // so it is skipped and both stay. Reversed, RANGE_LONG leaves c alone and HP_LOW has nothing
  // more to decide.
  const row rows[] = {
      {{rule::HP_LOW, rule::RANGE_LONG}, {a, b}},             // the long one was cut by the first rule
      {{rule::RANGE_LONG, rule::HP_LOW}, {c}},                // one left decides at once
      {{rule::UNIT_HERO_ALL, rule::UNIT_GAME_OBJ_TOWER}, all},  // nobody matches: all stay
      {{rule::POS_SKY}, all},                                 // a ground attacker cannot reach the sky
      {{rule::MOVE_CHARGE, rule::HP_CURRENT_HIGH}, {c}},      // movement rules are ignored
  };
  for (const row& each : rows) {
    const ns_tactics::tactics_info info = rules(each.rules);
    const auto kept = filter.find_target(me, &all, &info, tactics_enum::ATTACK, false);
    ASSERT_TRUE(kept.has_value());
    // Every row starts with a different rule, so the number of its first rule is enough to tell
    // which row failed.
    EXPECT_EQ(*kept, each.expect) << static_cast<int>(*each.rules.begin());
  }
  // The overload taking a single rule has no fallback to the full list: POS_SKY, which kept all
  // three above, gives an empty optional here, and so does NONE.
  EXPECT_FALSE(filter.find_target(me, &all, rule::POS_SKY, tactics_enum::ATTACK, false).has_value());
  EXPECT_FALSE(filter.find_target(me, &all, rule::NONE, tactics_enum::ATTACK, false).has_value());
  // With the squad limit MYSELF still finds the source.
  const std::vector<unit*> with_me{a, me};
  const auto myself = filter.find_target(me, &with_me, rule::MYSELF, tactics_enum::SKILL_ATTACK, true);
  ASSERT_TRUE(myself.has_value());
  EXPECT_EQ(*myself, std::vector<unit*>{me});
}

// Covers three cases: a row whose type is -1, a row typed BOSS, and no row at all. The first
// counts as a normal monster, while the last is matched by neither the normal nor the boss rule.
TEST_F(tactics_target_test, the_monster_rules_read_the_row_type_and_keep_no_monster_without_a_row) {
  unit* me = make(team_enum::MY_TEAM, unit_enum::HERO, 1, -5.0f);
  set_kind(me, unit_enum::range_type::SHORT, unit_enum::pos_type::GROUND, unit_enum::attack_pos_type::GROUND);
  unit* untyped = enemy(1001, 2.0f, 0.0f, 100);  // its row's type is -1
  unit* boss = enemy(1002, 3.0f, 0.0f, 100);
  unit* rowless = enemy(1003, 4.0f, 0.0f, 100);
  // Adds a type to the plain test catalogue: index 1002 is a boss and every other index answers
  // -1.
  struct typed_catalogue : test_support::test_catalogue {
    int32_t sub_type(int32_t in_index) const override {
      return in_index == 1002 ? static_cast<int32_t>(monster::monster_enum::type::BOSS) : -1;
    }
  } kinds;
  // Index 1003 is deliberately not added, which is what makes the third enemy rowless once this
  // catalogue is in use.
  kinds.add_kind(1001, 1.0f);
  kinds.add_kind(1002, 1.0f);
  unit_mgr::instance().set_catalogue(unit_enum::MONSTER, &kinds);
  const std::vector<unit*> all{untyped, boss, rowless};
  auto& filter = util_target_using_tactics::instance();
  // UNIT_MONSTER_ALL keeps the rowless enemy too, so that rule must not depend on a catalogue row.
  const std::pair<rule, std::vector<unit*>> rows[] = {
      {rule::UNIT_MONSTER_NORMAL, {untyped}},
      {rule::UNIT_MONSTER_BOSS, {boss}},
      {rule::UNIT_MONSTER_ALL, all},
  };
  for (const auto& [each, expect] : rows) {
    const auto kept = filter.find_target(me, &all, each, tactics_enum::ATTACK, false);
    ASSERT_TRUE(kept.has_value()) << static_cast<int>(each);
    EXPECT_EQ(*kept, expect) << static_cast<int>(each);
  }
  // The manager was given the address of a local object, so the fixture's own catalogue is
  // registered again before that local goes out of scope.
  unit_mgr::instance().set_catalogue(unit_enum::MONSTER, &catalogue_);
}

// The hero can hit ground and sky, so each enemy is a legal target and the expected one depends on
// rules alone. The enemies stand 1, 9 and 10 away on the same row, with 300, 50 and 300 hp.
TEST_F(tactics_target_test, a_hero_follows_its_rules_and_the_team_wide_override_before_them) {
  unit* hero = make(team_enum::MY_TEAM, unit_enum::HERO, 1, -2.5f, 0.5f);
  set_kind(hero, unit_enum::range_type::SHORT, unit_enum::pos_type::GROUND, unit_enum::attack_pos_type::BOTH);
  unit* near = enemy(1001, -1.5f, 0.5f, 300);
  unit* weak = enemy(1002, 6.5f, 0.5f, 50);
  unit* flyer = enemy(1003, 7.5f, 0.5f, 300, unit_enum::range_type::SHORT, unit_enum::pos_type::SKY);
  util_find_target finder;
  // No rule is stored yet, so the nearest enemy wins.
  EXPECT_EQ(finder.find_target(hero), near);
  set_hero_rules(hero, {rule::HP_LOW});
  EXPECT_EQ(finder.find_target(hero), weak);
  auto& store = ns_tactics::tactics_info_mgr_my::instance();
  const int battle_type = map::map_enum::VS;
  store.set_all_attack_type(battle_type, tactics_enum::all_attack_type::ATTACK_SKY);
  // The flyer is the farthest and not the weakest, so it can win just because the override is
  // applied ahead of HP_LOW.
  EXPECT_EQ(finder.find_target(hero), flyer);
  store.set_all_attack_type(battle_type, tactics_enum::all_attack_type::DEFAULT);
  // DEFAULT differs from an override that was not set: HP_LOW is still stored, yet the nearest
  // enemy is expected rather than the weak one.
  EXPECT_EQ(finder.find_target(hero), near);
  // Without a sky unit the override keeps nobody: the hero's own rules decide.
  store.set_all_attack_type(battle_type, tactics_enum::all_attack_type::ATTACK_SKY);
  // With the flyer on the ground ATTACK_SKY matches nobody, and HP_LOW picks 50 hp over 300.
  flyer->data()->set_pos_type(unit_enum::pos_type::GROUND);
  EXPECT_EQ(finder.find_target(hero), weak);
  store.reset_tactics_all();
}

TEST_F(tactics_target_test, the_ring_search_takes_the_nearest_ring_before_the_row_score) {
  // A row away by two counts 2.0 against 0.75 for three columns, yet lies in a nearer ring.
  unit* bomb = make(team_enum::MY_TEAM, unit_enum::MONSTER, 4001, 0.5f, -2.5f);
  set_kind(bomb, unit_enum::range_type::SHORT, unit_enum::pos_type::GROUND, unit_enum::attack_pos_type::GROUND);
  unit* same_row = enemy(1001, 3.5f, -2.5f, 100);
  unit* two_rows_up = enemy(1002, 0.5f, -0.5f, 100);
  const std::vector<unit*> both{same_row, two_rows_up};
  // The same two candidates go through both searches to show that they disagree: the offsets are 3
  // columns and 0 rows against 0 columns and 2 rows. The row score prefers 0.75 to 2.0, the rings
  // prefer distance 2 to 3.
  EXPECT_EQ(util_target_search::nearest_in_list(bomb, both, true, false), same_row);
  EXPECT_EQ(util_target_search::ring_search(bomb, &battle_.enemy()), two_rows_up);
  // The unit's index is entered as the catalogue's bomb index before the finder is asked. The
  // expected result is the ring search's answer, so it shows which search the finder used.
  catalogue_.bomb_index_ = bomb->index();
  util_find_target finder;
  EXPECT_EQ(finder.find_target(bomb), two_rows_up);
}

}  // namespace
}  // namespace ns_unit

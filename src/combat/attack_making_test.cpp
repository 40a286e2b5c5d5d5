/*
 * Checks how hits are made before they do damage: the splash search, the bullet with its critical
 * roll, the attack and damage kinds, and the choice of a unit's normal attack. Most tests read the
 * bullets that the fixture collects in bullets_ instead of letting them land; one swaps in a
 * timer-driven link so that they do. The target order and the number of random draws are checked
 * exactly, because a change in either alters what follows in a battle.
 */
#include <gtest/gtest.h>

#include "combat/hit_test_fixture.h"
#include "combat/util_attack.h"
#include "combat/util_hurt.h"
#include "frame/timer.h"
#include "combat/util_attack_make.h"
#include "combat/util_bullet.h"
#include "combat/util_splash.h"

namespace ns_unit {
namespace {

using team = ns_team::team_enum;
using pos = unit_enum::pos_type;
using dt = unit_enum::damage_type;

// Adds the attacker that the splash and bullet tests share; it is made anew for each test on the
// player's side.
class attack_making_test : public hit_test {
 protected:
  void SetUp() override {
    hit_test::SetUp();
    source_ = make_unit(team::MY_TEAM);
  }
  // A ground splash of 100 from the default position, with range 4 taken as a squared distance. A
  // team of -1 means both sides.
  splash_args splash(int32_t in_team, float in_ratio = 1.0f) const {
    splash_args args;
    args.src_unit = source_;
    args.src_team = in_team;
    args.src_pos_type = pos::GROUND;
    args.attack = 100;
    args.damage_add_ratio = 0.25f;
    args.splash_ratio = in_ratio;
    args.range_circle = 4.0f;
    return args;
  }
  test_unit* source_ = nullptr;
};

TEST_F(attack_making_test, splash_compares_the_squared_distance_with_the_range_one_frame_apart) {
  // Range 4: 1.9 away is in (3.61), 2.1 is out (4.41), 2 is on the edge.
  test_unit* near = make_unit(team::ENEMY_TEAM, unit_enum::HERO, 1.9f);
  // Placed between the two that are hit: a unit out of range must not use up a frame, so the next
  // one gets delay 1 and not 2.
  make_unit(team::ENEMY_TEAM, unit_enum::HERO, 2.1f);
  test_unit* second = make_unit(team::ENEMY_TEAM, unit_enum::HERO, -2.0f);
  ASSERT_TRUE(util_splash::instance().attack(splash(team::ENEMY_TEAM, 1.5f)));
  ASSERT_EQ(bullets_.size(), 2u);
  EXPECT_EQ(bullets_[0].bullet->target(), near);
  EXPECT_EQ(bullets_[1].bullet->target(), second);
  EXPECT_EQ(bullets_[0].delay_frame, 0);
  EXPECT_EQ(bullets_[1].delay_frame, 1);
  for (const bullet_seen& seen : bullets_) {
    const ns_bullet::bullet_obj_data& b = *seen.bullet;
    EXPECT_FLOAT_EQ(b.damage_add_ratio(), 0.75f) << "0.5 from the splash ratio plus the given 0.25";
    EXPECT_EQ(b.attack_type(), unit_enum::SUB);
    EXPECT_EQ(b.bullet_index(), -1);
    EXPECT_EQ(b.critical_ratio(), 0.0f);
    EXPECT_FALSE(b.is_main_target());
    EXPECT_FALSE(b.use_hurt_ani());
  }
}

TEST_F(attack_making_test, splash_hits_land_one_frame_apart_and_start_no_after_attack_abilities) {
  // The link below starts its work on this timer, so the timer must exist before the splash.
  engine::create_object("timer")->add_component<ns_timer::timer>();
  // Lets the bullets really land. The closure holds the shared pointer, which keeps a bullet alive
  // until its frame comes, and a non-zero timer id reports that it was taken.
  hurt_links::instance().make_bullet = [](std::shared_ptr<ns_bullet::bullet_obj_data> in_bullet, int32_t in_delay) {
    return ns_timer::timer::instance()->start(
               ns_timer::timer_enum::BULLET, in_delay,
               [in_bullet](const ns_timer::timer_obj_list&) {
                 util_hurt::instance().hurt(in_bullet->target(), in_bullet.get());
               },
               {}, false) != 0;
  };
  std::vector<test_unit*> targets;
  for (float x : {0.5f, 1.0f, 1.5f}) targets.push_back(make_unit(team::ENEMY_TEAM, unit_enum::HERO, x));
  ASSERT_TRUE(util_splash::instance().attack(splash(team::ENEMY_TEAM)));
  const auto hit_count = [&] {
    // Units start at 1000 hp, so anything less means the hit has landed.
    return std::count_if(targets.begin(), targets.end(), [](const test_unit* u) { return u->hp() < 1000; });
  };
  EXPECT_EQ(hit_count(), 1) << "the first target within the call";
  for (int frame = 1; frame <= 2; ++frame) {
    app_.step(1.0f / 60.0f);
    EXPECT_EQ(hit_count(), 1 + frame) << frame;
  }
  // Splash hits do not count as attacks of the source, which keeps one splash from starting
  // another; the three targets still get their after-hurt step.
  EXPECT_EQ(after_attack_calls_, 0);
  EXPECT_EQ(after_hurt_calls_, 3);
}

TEST_F(attack_making_test, splash_sides_layers_the_excepted_unit_and_refusals) {
  test_unit* mine = make_unit(team::MY_TEAM, unit_enum::HERO, 1.0f);
  test_unit* theirs = make_unit(team::ENEMY_TEAM, unit_enum::HERO, 1.0f);
  test_unit* sky = make_unit(team::ENEMY_TEAM, unit_enum::HERO, 1.0f);
  set_base(*sky, pos::SKY);
  test_unit* both = make_unit(team::ENEMY_TEAM, unit_enum::HERO, 1.0f);
  set_base(*both, pos::GROUND_AND_SKY);

  // Of four units at the same distance, the excepted one and the one in the sky drop out: a ground
  // splash reaches GROUND and GROUND_AND_SKY.
  splash_args all = splash(-1);
  all.except_unit = theirs;
  ASSERT_TRUE(util_splash::instance().attack(all));
  std::vector<const unit*> hit;
  for (const bullet_seen& seen : bullets_) hit.push_back(seen.bullet->target());
  EXPECT_EQ(hit, (std::vector<const unit*>{mine, both})) << "the player's side first; the source never hits itself";

  // The layer asked for matches units of that layer and those of both, and asking for both layers
  // finds all three enemies.
  EXPECT_EQ(util_splash::instance().find_target({}, team::ENEMY_TEAM, pos::SKY, nullptr, 4.0f),
            (std::vector<unit*>{sky, both}));
  EXPECT_EQ(util_splash::instance().find_target({}, team::ENEMY_TEAM, pos::GROUND_AND_SKY, nullptr, 4.0f).size(), 3u);

  // Emptied so that the last check covers the three refusals alone: no ratio, no range, and nobody
  // near x 50.
  bullets_.clear();
  EXPECT_FALSE(util_splash::instance().attack(splash(team::ENEMY_TEAM, 0.0f)));
  splash_args no_range = splash(team::ENEMY_TEAM);
  no_range.range_circle = 0.0f;
  EXPECT_FALSE(util_splash::instance().attack(no_range));
  splash_args far = splash(team::ENEMY_TEAM);
  far.src_pos = {50.0f, 0.0f};
  EXPECT_FALSE(util_splash::instance().attack(far));
  EXPECT_TRUE(bullets_.empty());
}

// The position 0,0 means "not given" and is replaced by the maker's centre, here x 2. A bullet
// therefore cannot be asked to start exactly at the origin, while 0.01 beside it is taken as it
// is.
TEST_F(attack_making_test, a_bullet_starts_at_the_centre_only_for_exactly_0_0_and_never_hits_its_maker) {
  test_unit* target = make_unit(team::ENEMY_TEAM);
  source_->set_x(2.0f);
  make_bullet_args args;
  args.from = source_;
  args.target = target;
  args.attack = 100;
  ASSERT_TRUE(util_attack::instance().make_bullet(args));
  args.bullet_pos = {0.0f, 0.01f};
  ASSERT_TRUE(util_attack::instance().make_bullet(args));
  ASSERT_EQ(bullets_.size(), 2u);
  EXPECT_EQ((engine::vec2{bullets_[0].bullet->start_pos_x(), bullets_[0].bullet->start_pos_y()}), (engine::vec2{2.0f, source_->center_y()}));
  EXPECT_EQ((engine::vec2{bullets_[1].bullet->start_pos_x(), bullets_[1].bullet->start_pos_y()}), (engine::vec2{0.0f, 0.01f}));

  args.target = source_;
  EXPECT_FALSE(util_attack::instance().make_bullet(args));
  args.target = nullptr;
  EXPECT_FALSE(util_attack::instance().make_bullet(args));
  hurt_links::instance().make_bullet = nullptr;
  // The target is valid again, so the empty link is the only reason left for the refusal.
  args.target = target;
  EXPECT_FALSE(util_attack::instance().make_bullet(args)) << "nobody fires bullets";
}

TEST_F(attack_making_test, the_critical_roll_is_one_draw_when_the_bullet_is_made) {
  test_unit* target = make_unit(team::ENEMY_TEAM);
  const util_attack& attack = util_attack::instance();
  set_stat(*source_, stat_enum::CRITICAL_PROB, 1.0f);
  // Returns the given ratio on a critical hit and 0 otherwise, so 0 stands for "not critical".
  EXPECT_EQ(attack.check_critical(source_, target, false, 1.5f), 1.5f);
  set_stat(*source_, stat_enum::CRITICAL_PROB, 0.0f);
  EXPECT_EQ(attack.check_critical(source_, target, false, 1.5f), 0.0f);
  EXPECT_EQ(attack.check_critical(source_, nullptr, false, 1.5f), 0.0f);

  set_stat(*source_, stat_enum::CRITICAL_PROB, 0.5f);
  // A copy of the logic generator, taken after the checks above, gives the same numbers as the
  // original from here on. Should making a bullet draw twice or not at all, the two sequences
  // would drift apart. A draw equal to the probability still counts as critical.
  engine::random_source predicted = engine::logic_random();
  make_bullet_args args;
  args.from = source_;
  args.target = target;
  args.attack = 100;
  args.critical_ratio = 2.0f;
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(attack.make_bullet(args));
    EXPECT_EQ(bullets_.back().bullet->critical_ratio(), predicted.value() <= 0.5f ? 2.0f : 0.0f) << i;
  }
}

// The skill flag wins over the sub flag, and both win over the unit's own kind, so a bomb unit
// gives BOMB only when neither is set. For damage kinds the unit tables come before the weapon.
TEST_F(attack_making_test, attack_and_damage_kinds) {
  const ns_bullet::util_bullet kinds;
  test_unit* bomb = make_unit(team::ENEMY_TEAM, unit_enum::MONSTER);
  bomb->data()->index_ = 76;  // MARTIN_BALL
  test_unit* plain_monster = make_unit(team::ENEMY_TEAM, unit_enum::MONSTER);
  plain_monster->data()->index_ = 0;
  test_unit* archer_hero = make_unit(team::MY_TEAM, unit_enum::HERO);
  archer_hero->data()->index_ = 1;
  test_unit* kenji = make_unit(team::MY_TEAM, unit_enum::HERO);
  kenji->data()->index_ = 30;
  test_unit* lavien = make_unit(team::MY_TEAM, unit_enum::SOLDIER);
  lavien->data()->index_ = 42;
  // Only hero index 1 has a weapon here, so NORMAL_BOW can come from no other place.
  hurt_links::instance().weapon_sub_type = [](int32_t in_hero) { return in_hero == 1 ? 1 : -1; };

  EXPECT_EQ(kinds.get_attack_type(bomb, false, true), unit_enum::SUB);
  EXPECT_EQ(kinds.get_attack_type(bomb, true, true), unit_enum::SKILL) << "a skill hit that is also a sub hit";
  EXPECT_EQ(kinds.get_attack_type(bomb, false, false), unit_enum::BOMB);
  EXPECT_EQ(kinds.get_attack_type(plain_monster, false, false), unit_enum::NORMAL);
  EXPECT_EQ(kinds.get_attack_type(nullptr, false, false), unit_enum::NORMAL);

  EXPECT_EQ(kinds.get_damage_type(bomb, false), dt::BOMB1);
  EXPECT_EQ(kinds.get_damage_type(bomb, true), dt::SKILL);
  EXPECT_EQ(kinds.get_damage_type(plain_monster, false), dt::NORMAL);
  EXPECT_EQ(kinds.get_damage_type(archer_hero, false), dt::NORMAL_BOW) << "no hero entry: the weapon";
  EXPECT_EQ(kinds.get_damage_type(kenji, false), dt::KENJI_SWORD) << "the hero table before the weapon";
  EXPECT_EQ(kinds.get_damage_type(lavien, false), dt::BOMB2);
  EXPECT_EQ(kinds.get_damage_type(source_, false), dt::NORMAL) << "a hero without entry or weapon";
  EXPECT_EQ(kinds.get_damage_type(nullptr, false), dt::NORMAL);
}

// Entries for single units win over the attack type: monster 69 with ALL defends, whereas monster
// 0 with ALL gets MULTI.
TEST_F(attack_making_test, normal_attack_kinds_by_unit) {
  using k = unit_attack_kind;
  using nat = unit_enum::normal_attack_type;
  const util_attack_make maker;
  struct kind_case {
    const char* name;
    unit_enum::unit_type type;
    int32_t index;
    nat attack_type;
    unit_attack_choice expected;
  };
  const kind_case cases[] = {
      {"ANNA", unit_enum::HERO, 2, nat::UNIT2, {k::MAKE_MONSTER_NORMAL_RANDOM}},
      {"RIA", unit_enum::HERO, 9, nat::NORMAL, {k::MAKE_SKELETON}},
      {"LENA", unit_enum::HERO, 5, nat::NORMAL, {k::MAKE_SLIME}},
      {"MARTIN_KING", unit_enum::MONSTER, 47, nat::NORMAL, {k::MAKE_MARTIN_RANDOM}},
      {"DWARF_RED", unit_enum::MONSTER, 69, nat::ALL, {k::DEFENSE}},
      {"hero UNIT2", unit_enum::HERO, 0, nat::UNIT2, {k::MULTI, 0.0f, 3.0f, 2}},
      {"soldier RANGE", unit_enum::SOLDIER, 0, nat::RANGE, {k::MULTI, 0.0f, 3.0f, 9999}},
      {"monster ALL", unit_enum::MONSTER, 0, nat::ALL, {k::MULTI, 0.0f, -1.0f, 9999}},
      {"object EMPTY", unit_enum::GAME_OBJ, 0, nat::EMPTY, {k::NORMAL}},
      {"big monster", unit_enum::MONSTER_BIG, 0, nat::NORMAL, {}},
      {"tower", unit_enum::TOWER, 0, nat::NORMAL, {}},
  };
  for (const kind_case& c : cases) {
    test_unit* u = make_unit(team::ENEMY_TEAM, c.type);
    u->data()->index_ = c.index;
    // The 3.0 set here comes back in the UNIT2 and RANGE choices; ALL gives -1 in its place.
    set_base(*u, pos::GROUND, c.attack_type, 3.0f);
    EXPECT_EQ(maker.choose_unit_attack(u), c.expected) << c.name;
  }
  // No unit gives the same empty choice as the big monster and the tower.
  EXPECT_EQ(maker.choose_unit_attack(nullptr), unit_attack_choice{});
  EXPECT_EQ(maker.make_unit_attack(source_), nullptr) << "nobody builds kinds yet";
}

}  // namespace
}  // namespace ns_unit

/*
 * Checks which units a skill reaches by laying out a small battlefield and comparing the answer of
 * util_skill_target with the expected list, order included. SetUp replaces the shared
 * skill_target_links with lambdas that read the fixture's own units and skill map and write down
 * which units entered a skill; TearDown puts the defaults back. A test places units around src_
 * and then asks through find, whose answer can be nothing, an empty list or units. Since the
 * expected lists are ordered, the order in which a test makes its units matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "combat/converter_unit_tables.h"
#include "combat/hit_test_fixture.h"
#include "combat/skill_table_fixture.h"
#include "combat/skill_target_links.h"
#include "combat/util_skill_target.h"

namespace ns_unit {
namespace {

using T = ns_skill::skill_enum;
using team = ns_team::team_enum;
using st = unit_enum::state_type;
using list = std::vector<unit*>;

class util_skill_target_test : public hit_test {
 protected:
  void SetUp() override {
    hit_test::SetUp();
    skill_target_links& links = skill_target_links::instance();
    links.attack_candidates = [this](team::team_type in_side, unit* in_src, float in_reach) {
      // Stays nothing when the side has no living unit, but becomes an empty list when it has some
      // and none is in reach.
      std::optional<list> found;
      for (test_unit* u : units_) {
        if (u->team() != in_side || u->is_dead()) continue;
        // The edges of both units are compared, not their centres, and touching the limit counts.
        // A null source or a reach of 0 or less takes the whole side.
        const bool near = in_src == nullptr || in_reach <= 0.0f ||
                          (u->right() >= in_src->left() - in_reach && u->left() <= in_src->right() + in_reach);
        if (!found) found = list{};
        if (near) found->push_back(u);
      }
      return found;
    };
    links.other_candidates = links.attack_candidates;
    links.make_target_data = describe;
    links.skill_index = [this](const unit& in_unit) {
      const auto at = skills_.find(&in_unit);
      return at == skills_.end() ? -1 : at->second;
    };
    // Records the unit first, then answers true whatever set_state returns.
    links.set_state_skill = [this](unit& io_unit) {
      entered_skill_.push_back(&io_unit);
      return io_unit.set_state(st::USE_SKILL) || true;
    };
    src_ = make_unit(team::MY_TEAM, unit_enum::HERO, 0.0f);
  }
  void TearDown() override {
    // The lambdas hold a pointer to this fixture, so the shared links have to drop them before it
    // is gone.
    skill_target_links::instance().reset_to_defaults();
    hit_test::TearDown();
  }
  // The team-wide descriptions of the types these tests use.
  static std::optional<target_description> describe(int32_t in_type, int32_t in_team, int32_t in_leader) {
    if (in_team == -1) return std::nullopt;
    // Hero types are tried first. A SQUAD without a leader (-1) falls through to nothing.
    const int32_t hero = converter_skill_target_type_hero_mgr::instance().get_hero_index(in_type);
    if (hero >= 0) return target_description{.unit_type = unit_enum::HERO, .unit_index = hero};
    if (in_type == T::TEAM_MY) return target_description{.unit_type = unit_enum::TEAM, .unit_index = 0};
    if (in_type == T::SQUAD && in_leader != -1) return target_description{.leader_index = in_leader};
    return std::nullopt;
  }
  test_unit* enemy(float in_x, int32_t in_hp = 1000, int32_t in_squad = -1) {
    test_unit* u = make_unit(team::ENEMY_TEAM, unit_enum::SOLDIER, in_x);
    u->data()->set_hp(in_hp);
    u->data()->squad_id_ = in_squad;
    return u;
  }
  test_unit* ally(float in_x, unit_enum::unit_type in_type = unit_enum::SOLDIER) {
    return make_unit(team::MY_TEAM, in_type, in_x);
  }
  util_skill_target::unit_list find(int32_t in_action, int32_t in_type, int32_t in_team, bool in_for_use = false,
                                    float in_circle = 0.0f) const {
    return util_skill_target::instance().find_target(team::MY_TEAM, src_, 0, in_action, in_type, in_team, in_for_use,
                                                     10.0f, in_circle);
  }

  test_unit* src_ = nullptr;
  // Units without an entry answer -1 through the skill_index link.
  std::map<const unit*, int32_t> skills_;
  std::vector<unit*> entered_skill_;
};

// With hp 900, 100 and 50 at x 5, 1 and 2, both the two weakest and the two nearest would be b and
// the unnamed third, so only side order gives a and b.
TEST_F(util_skill_target_test, two_takes_the_first_two_in_side_order_and_squad_the_source_s_squad) {
  test_unit* a = enemy(5.0f, 900);
  test_unit* b = enemy(1.0f, 100);
  enemy(2.0f, 50);
  EXPECT_EQ(find(T::ATTACK, T::TWO, 1), (list{a, b})) << "not the weakest nor the nearest";

  src_->data()->squad_id_ = 7;
  test_unit* mate = ally(1.0f);
  mate->data()->squad_id_ = 7;
  // Squad 8 is on the same team and close by, so only the squad id can keep it out.
  ally(2.0f)->data()->squad_id_ = 8;
  EXPECT_EQ(find(T::BUFF, T::SQUAD, 0), (list{src_, mate}));
}

TEST_F(util_skill_target_test, an_agro_enemy_draws_the_attack_and_enters_its_skill_only_when_used) {
  enemy(1.0f);
  test_unit* agro = enemy(2.0f);
  skills_[agro] = static_cast<int32_t>(T::index::AGRO_SKILL_ATK);
  // The plain enemy was made first and is nearer, yet the agro unit alone is answered.
  EXPECT_EQ(find(T::ATTACK, T::ALL, 1, false), (list{agro}));
  EXPECT_TRUE(entered_skill_.empty()) << "a probe changes nothing";
  EXPECT_EQ(find(T::ATTACK, T::ALL, 1, true), (list{agro}));
  EXPECT_EQ(entered_skill_, (list{agro}));
  EXPECT_EQ(find(T::BUFF, T::ALL, 1, false)->size(), 2u) << "only attacks are drawn";
}

// Squad 1 has three units, two of them with the squad agro skill. The first of those stands for
// the whole squad and moves ahead of the unit of squad 2, although that one was made earlier.
TEST_F(util_skill_target_test, the_first_squad_agro_unit_replaces_its_mates_and_other_squads_follow) {
  test_unit* other = enemy(1.0f, 1000, 2);
  test_unit* first = enemy(2.0f, 1000, 1);
  test_unit* second = enemy(3.0f, 1000, 1);
  enemy(4.0f, 1000, 1);
  skills_[first] = skills_[second] = static_cast<int32_t>(T::index::AGRO_SKILL_ATK_SQUAD);
  EXPECT_EQ(find(T::ATTACK, T::ALL, 1), (list{first, other}));
}

TEST_F(util_skill_target_test, the_pickers_choose_by_their_action) {
  test_unit* near = ally(1.0f);
  test_unit* far = ally(2.0f);
  EXPECT_FALSE(find(T::HEAL, T::ONE, 0)) << "nobody hurt";
  // From here far is the only hurt unit, and it keeps the lowest hp (10) through the buff check
  // below, so that check shows range type outranking hp.
  far->data()->set_hp(10);
  EXPECT_EQ(find(T::HEAL, T::ONE, 0), (list{far}));
  // The fixture's units are short-range; make the weak one long-range.
  unit_base_stat base;
  base.range_type = unit_enum::range_type::LONG;
  far->data()->set_base_stat_info(&base, 0);
  src_->data()->set_hp(900);
  near->data()->set_hp(900);
  EXPECT_EQ(find(T::BUFF, T::ONE, 0), (list{src_})) << "short range first, then the first of equal hp";

  test_unit* first = enemy(1.0f, 500);
  test_unit* later = enemy(2.0f, 500);
  EXPECT_EQ(find(T::ATTACK, T::ONE, 1), (list{first}));
  // Both enemies have 500 hp, so without a matching target id the pick stays with the first one.
  src_->data()->set_target_id(later->id());
  EXPECT_EQ(find(T::ATTACK, T::ONE, 1), (list{later})) << "the source's own target wins the tie";
}

TEST_F(util_skill_target_test, edge_types_give_their_fixed_answers) {
  test_unit* sky = enemy(1.0f, 500);
  set_base(*sky, unit_enum::pos_type::SKY);
  // Stands 0.5 from the flying unit, inside the circle of 1.0, while the enemy at 9.0 is outside
  // it.
  test_unit* ground_near = enemy(1.5f);
  enemy(9.0f);
  EXPECT_EQ(find(T::ATTACK, T::SKY_ONE, 1, false, 1.0f), (list{sky, ground_near}))
      << "the circle adds units that failed the type filter";
  EXPECT_EQ(find(T::BUFF, T::TEAM_MY, 0), list{}) << "an empty list, not nothing";
  EXPECT_FALSE(find(T::SUMMON, T::ALL, 1));
  // Moves everyone else far off, which leaves MYSELF answering the source alone.
  for (test_unit* u : units_)
    if (u != src_) u->set_x(100.0f);
  EXPECT_EQ(find(T::BUFF, T::MYSELF, 0), (list{src_}));
}

TEST_F(util_skill_target_test, a_single_hero_type_reaches_only_its_hero_and_bosses_stay_out) {
  const int32_t arina = converter_skill_target_type_hero_mgr::instance().get_hero_index(T::HERO_UNIQUE_ARINA);
  ASSERT_GE(arina, 0);
  test_unit* named = nullptr;
  // The wanted hero is made second of three, so neither the first nor the last hero would pass for
  // it.
  for (int32_t hero : {arina + 1, arina, arina + 2}) {
    test_unit* u = ally(1.0f, unit_enum::HERO);
    u->data()->index_ = hero;
    if (hero == arina) named = u;
  }
  EXPECT_EQ(find(T::BUFF, T::HERO_UNIQUE_ARINA, 0), (list{named}));

  test_unit* boss = make_unit(team::ENEMY_TEAM, unit_enum::MONSTER, 1.0f);
  test_unit* minion = make_unit(team::ENEMY_TEAM, unit_enum::MONSTER, 2.0f);
  // The boss is made before the minion, so a filter that let it through would show it at the head
  // of the list.
  hurt_links::instance().monster_sub_type = [boss](const unit& in_unit) { return &in_unit == boss ? 2 : 0; };
  EXPECT_EQ(find(T::ATTACK, T::ALL_EXCEPT_BOSS, 1), (list{minion}));
}

// The source at x 5 belongs to both answers; the units at 3 and 7 each appear in one.
TEST_F(util_skill_target_test, left_and_right_select_by_the_source_s_x) {
  src_->set_x(5.0f);
  test_unit* left = ally(3.0f);
  test_unit* right = ally(7.0f);
  EXPECT_EQ(find(T::BUFF, T::ALL_LEFT, 0), (list{src_, left}));
  EXPECT_EQ(find(T::BUFF, T::ALL_RIGHT, 0), (list{src_, right}));
}

TEST_F(util_skill_target_test, a_dazzled_unit_s_skill_by_index_aims_at_its_own_side) {
  ns_skill::skill_table_fixture table(content_);
  table.add(T::index::PINK_FLARE, ns_skill::active_row(T::ATTACK, 1));
  table.load();
  test_unit* mate = ally(1.0f);
  test_unit* foe = enemy(2.0f);
  const int32_t flare = static_cast<int32_t>(T::index::PINK_FLARE);
  EXPECT_EQ(util_skill_target::instance().find_target_using_index(flare, src_, T::ALL, false, 10.0f, 0.0f),
            (list{foe}));
  // The buff is the only change between the two identical calls, so it alone turns the attack from
  // the foe to the source and its mate.
  src_->buff_show(ns_buff::buff_enum::DAZZLE_ATTACK, 1.0f);
  EXPECT_EQ(util_skill_target::instance().find_target_using_index(flare, src_, T::ALL, false, 10.0f, 0.0f),
            (list{src_, mate}));
}

}  // namespace
}  // namespace ns_unit

/*
 * Checks the side queries, the saved targets, the target search and the dead-unit records, nearly
 * all over real sides that the fixture's add fills. Join order, which is the order of the add
 * calls, decides most expected lists. The border's ground count and the removal of dead units
 * change only when a side is updated, so where a test calls update is part of what it checks.
 */
#include <memory>
#include <vector>

#include "battle/sides/side_units_test_fixture.h"
#include "battle/sides/util_dead_index.h"
#include "frame/test_content_dir.h"
#include "units/unit_revival_data.h"
#include "units/util_find_target.h"

namespace ns_team::testing_support {
namespace {

using team = team_enum;

// Units are 1 wide by default and x is their middle. The source covers 10 to 11, or 8 to 13 with
// the range of 2. The near unit covers 12.5 to 13 and overlaps; the last one starts at exactly 13,
// only touches, and is left out.
TEST_F(sides_test, a_range_takes_only_strictly_overlapping_units) {
  unit* src = add(team::MY_TEAM, {.x = 10.5f});
  unit* near = add(team::ENEMY_TEAM, {.x = 12.75f, .width = 0.5f});
  add(team::ENEMY_TEAM, {.x = 13.5f});
  const auto found = util(team::ENEMY_TEAM).get_unit_list(nullptr, false, src, 2.0f, false);
  EXPECT_EQ(found, std::vector<unit*>{near});
}

TEST_F(sides_test, a_team_heal_leaves_the_towers_out_but_an_attack_may_aim_at_them) {
  unit* healer = add(team::MY_TEAM, {.x = 5.0f});
  unit* soldier = add(team::MY_TEAM, {.x = 6.0f});
  unit* tower = add(team::MY_TEAM, {.type = unit_enum::GAME_OBJ, .index = 2, .x = 2.0f});
  // Long range keeps the foe out of the rule for short-range ground attackers, which would find no
  // ground unit here because no border pass has run.
  unit* foe = add(team::ENEMY_TEAM, {.x = 8.0f, .range = unit_enum::range_type::LONG});
  // The healer is among its own candidates, so the expected list starts with it.
  EXPECT_EQ(util(team::MY_TEAM).get_skill_other_candidates(healer, 0.0f), (std::vector<unit*>{healer, soldier}));
  EXPECT_EQ(util(team::MY_TEAM).get_skill_attack_candidates(foe, 0.0f), (std::vector<unit*>{healer, soldier, tower}));
}

TEST_F(sides_test, the_last_unit_of_the_attacked_side_is_always_answered) {
  unit* src = add(team::MY_TEAM, {.x = 5.0f, .range = unit_enum::range_type::LONG});
  unit* first = add(team::ENEMY_TEAM, {.x = 30.0f});
  first->dead(false, false, false);
  const util_team_base& foes = util(team::ENEMY_TEAM);
  // The dead unit comes back through the lone-unit shortcut, which skips the filter. Allowing an
  // empty answer turns the shortcut off, and the filter then drops it.
  EXPECT_EQ(foes.get_attack_enable_unit_list(src, true, 0.0f, false), std::vector<unit*>{first});
  EXPECT_TRUE(foes.get_attack_enable_unit_list(src, true, 0.0f, true).empty());
  // With two units and none attackable, the first joined stands in.
  add(team::ENEMY_TEAM, {.x = 31.0f})->dead(false, false, false);
  EXPECT_EQ(foes.get_attack_enable_unit_list(src, true, 0.0f, false), std::vector<unit*>{first});
}

TEST_F(sides_test, short_range_ground_finds_nothing_while_the_last_border_count_saw_no_ground) {
  add(team::ENEMY_TEAM, {.x = 30.0f, .pos = unit_enum::pos_type::SKY});
  // The update has to come before the second enemy joins, since the test needs a count that does
  // not know of that unit.
  enemy().update(FRAME, true);  // the border pass counts no ground unit
  unit* src = add(team::MY_TEAM, {.x = 5.0f});
  const util_team_base& foes = util(team::ENEMY_TEAM);
  // One unit: the shortcut comes first.
  EXPECT_EQ(foes.get_attack_enable_unit_list(src, true, 0.0f, false).size(), 1u);
  add(team::ENEMY_TEAM, {.x = 31.0f});
  EXPECT_TRUE(foes.get_attack_enable_unit_list(src, true, 0.0f, false).empty());
  // Same place, but long range: the ground count does not concern it.
  unit* archer = add(team::MY_TEAM, {.x = 5.0f, .range = unit_enum::range_type::LONG});
  EXPECT_FALSE(foes.get_attack_enable_unit_list(archer, true, 0.0f, false).empty());
}

TEST_F(sides_test, the_attack_list_of_the_whole_side_stays_in_join_order_after_a_unit_leaves) {
  unit* src = add(team::MY_TEAM, {.x = 10.0f, .range = unit_enum::range_type::LONG});
  unit* first = add(team::ENEMY_TEAM, {.x = 11.0f});
  unit* gone = add(team::ENEMY_TEAM, {.x = 12.0f});
  unit* third = add(team::ENEMY_TEAM, {.x = 13.0f});
  unit* far = add(team::ENEMY_TEAM, {.x = 20.0f});
  gone->dead(true, false, false);
  // The dead unit leaves the side's ids during this update. The places of the later units shift,
  // which is what reading units by place has to survive.
  enemy().update(FRAME, true);
  ASSERT_EQ(enemy().get_unit(gone->id()), nullptr);
  unit* late = add(team::ENEMY_TEAM, {.x = 9.0f});
  const util_team_base& foes = util(team::ENEMY_TEAM);
  EXPECT_EQ(foes.get_attack_enable_unit_list(src, true, 0.0f, false), (std::vector<unit*>{first, third, far, late}));
  // A reach keeps only the units overlapping the source widened on both sides.
  EXPECT_EQ(foes.get_attack_enable_unit_list(src, true, 2.0f, false), (std::vector<unit*>{first, late}));
  // No update follows, so the third unit is still among the side's ids and it is the filter that
  // must drop it.
  third->dead(true, false, false);
  EXPECT_EQ(foes.get_attack_enable_unit_list(src, true, 0.0f, false), (std::vector<unit*>{first, far, late}));
}

TEST_F(sides_test, the_computers_units_share_a_saved_target_by_coarse_cell) {
  unit* target = add(team::MY_TEAM, {.x = 5.0f});
  unit* first = add(team::ENEMY_TEAM, {.x = 30.5f});
  unit* second = add(team::ENEMY_TEAM, {.x = 31.5f});
  // The premise of the test: the two units differ in the fine cell and agree in the coarse one. If
  // the cell sizes change, these lines fail first and show why.
  ASSERT_NE(first->data()->pos_rect_index(), second->data()->pos_rect_index());
  ASSERT_EQ(first->data()->pos_rect_index_big(), second->data()->pos_rect_index_big());
  util_team_base& mine_util = util(team::MY_TEAM);
  // The target is saved with the attacked side's util, not the searcher's, so it is my side's
  // update below that clears it.
  EXPECT_TRUE(mine_util.save_saved_target(first, target));
  EXPECT_EQ(mine_util.get_saved_target(second, true), target);
  // It stands exactly where the second unit does and differs in range type alone, so a shared
  // target must depend on that as well as on the cell.
  unit* archer = add(team::ENEMY_TEAM, {.x = 31.5f, .range = unit_enum::range_type::LONG});
  EXPECT_EQ(mine_util.get_saved_target(archer, true), nullptr);
  // The cache lives for one update of its side.
  mine().update(FRAME, false);
  EXPECT_EQ(mine_util.get_saved_target(second, true), nullptr);
}

// The offensive target search of a unit without tactics, over real sides:
// the first opponent whose agro reach holds the searcher, else the nearest by
// cell score, the lower hp on a tie, the first joined on a full tie.
class target_search_test : public sides_test {
 protected:
  // The ability table written here holds AGRO alone and must be loaded while the content directory
  // still exists, as it is local to this method.
  void SetUp() override {
    sides_test::SetUp();
    test_content_dir content;
    content.write("data/ability", chance_ability_table({ns_ability::ability_enum::AGRO}));
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
  }
  void TearDown() override {
    sides_test::TearDown();
    // The ability data is a single instance shared between tests, so it is loaded again to keep
    // this fixture's table from reaching the next ones.
    ns_ability::local_data::instance().load_data();
  }
  // Gives the unit the agro ability as if from itself, with the reach as the last number. It needs
  // the table loaded in SetUp.
  static void give_agro(unit* io_unit, float in_reach) {
    const ns_ability::ability_stat_data agro =
        numbers(ns_ability::ability_enum::AGRO, 1.0f, 1.0f, 10.0f, -1.0f, 2, in_reach);
    io_unit->brain()->ability_data()->refresh_ability(&agro, false, ns_unit::stat_enum::ETC, io_unit->team(),
                                                      io_unit->id());
  }
};

TEST_F(target_search_test, agro_reach_comes_before_nearness_and_ties_go_to_lower_hp_then_to_the_first_joined) {
  // Opponents in join order; the expected one by its place in that order.
  struct foe {
    float x, y = 0.5f;
    int32_t hp = 100;
    float agro_reach = 0.0f;
    bool is_dead = false;
  };
  // The name is printed when a case fails, and expected is a place in foes, counted from 0.
  struct search_case {
    const char* name;
    std::vector<foe> foes;
    size_t expected;
  };
  // The searcher stands in column 5, its right edge at 6.
  const std::vector<search_case> cases = {
      {"a row weighs four columns", {{.x = 6.5f, .y = 1.5f}, {.x = 9.5f}}, 1},
      {"the lower hp wins a tie of cells", {{.x = 8.5f}, {.x = 2.5f, .hp = 50}}, 1},
      {"the first joined wins a full tie", {{.x = 8.5f}, {.x = 2.5f}, {.x = 8.5f}}, 0},
      {"the nearest that cannot be hurt is passed over", {{.x = 6.5f, .is_dead = true}, {.x = 9.5f}, {.x = 12.5f}}, 1},
      {"the first agro reach holding the searcher, however far",
       {{.x = 6.5f}, {.x = 30.5f, .agro_reach = 2.0f}, {.x = 20.5f, .agro_reach = 15.0f}, {.x = 18.5f, .agro_reach = 15.0f}},
       2},
  };
  // In the first case the foe one row up and one column over scores 4 + 1 = 5 and loses to the one
  // 4 columns away. Columns 8 and 2 are both 3 away from 5, which makes the ties. In the agro case
  // a reach of 2 from 30.5 stops far short of the searcher, while 20.5 - 15 = 5.5 lies below its
  // right edge at 6. The foe at 18.5 reaches it too, but joined later.
  for (const search_case& c : cases) {
    // Each case needs a fresh battle, or the foes of the case before would stay on the side and
    // come first in join order.
    battle_.reset();
    battle_.emplace();
    unit* searcher = add(team::MY_TEAM, {.x = 5.5f, .range = unit_enum::range_type::LONG, .y = 0.5f});
    std::vector<unit*> made;
    for (const foe& each : c.foes) {
      unit* one = add(team::ENEMY_TEAM, {.x = each.x, .y = each.y});
      one->data()->set_hp(each.hp);
      if (each.agro_reach > 0.0f) give_agro(one, each.agro_reach);
      if (each.is_dead) one->dead(false, false, false);
      made.push_back(one);
    }
    ns_unit::util_find_target finder;
    EXPECT_EQ(finder.find_target(searcher), made[c.expected]) << c.name;
  }
}

TEST(util_dead_index, squad_removal_takes_exactly_that_squads_records) {
  util_dead_index records;
  // The records have no unit behind them; type, index and squad are all that these checks set.
  const auto record = [](int32_t in_squad, int32_t in_index) {
    auto made = std::make_shared<ns_unit::unit_revival_data>(nullptr, 1.0f);
    made->unit_type_ = unit_enum::SOLDIER;
    made->unit_index_ = in_index;
    made->squad_id_ = in_squad;
    return made;
  };
  // The squad-5 soldier has the same type and index as a squad-3 one.
  records.add(record(3, 7));
  // Kept as a pointer so that the checks can tell this very record from one with equal fields.
  const auto kept = record(5, 7);
  records.add(kept);
  records.add(record(3, 8));
  EXPECT_TRUE(records.remove_using_squad(3));
  ASSERT_EQ(records.count(), 1);
  // The remaining record has moved up to place 0, though it was added second.
  EXPECT_EQ(records.get_item(0), kept);
  // A removal that finds no record of the squad answers false and leaves the rest alone.
  EXPECT_FALSE(records.remove_using_squad(3));
  EXPECT_EQ(records.get_last_dead_item(unit_enum::NONE, -1, -1), kept);
}

}  // namespace
}  // namespace ns_team::testing_support

/*
 * Runs two small sides, `mine` and `enemy`, through the shared fixture and checks what joins,
 * dies, moves and resets in them. Units are placed with `add`, killed with `dead`, and taken out
 * by the next `update` of their side, so many tests change something, run a frame and then look at
 * the counts, records or speeds. The later tests compare the grid's cell reads with a plain walk
 * over the side, and then check the spreading step that looks for teammates nearby. Expected
 * numbers follow from the positions and speeds given in each test.
 */
#include <cstdlib>
#include <span>
#include <vector>

#include "battle/sides/side_units_test_fixture.h"
#include "battle/sides/util_border_unit.h"
#include "battle/sides/util_dead_index.h"
#include "frame/unit_dead_data.h"
#include "heroes/hero_list_abstract.h"
#include "units/monster_list.h"
#include "units/game_obj_enum.h"
#include "units/util_move_during_attack.h"
#include "units/world_rect_mgr.h"

namespace ns_team::testing_support {
namespace {

using team = team_enum;
using obj = ns_unit::game_obj::game_obj_enum;

// Each list counts up from its own base: the first hero of my side gets 1, the first game object
// of the enemy 7001. Other code finds units by these ids, so the bases must not drift.
TEST_F(sides_test, lists_hand_out_ids_from_each_sides_base_and_units_join_only_their_side) {
  EXPECT_EQ(mine().unit_list_index_list(),
            (std::vector<unit_enum::unit_type>{unit_enum::HERO, unit_enum::MONSTER, unit_enum::GAME_OBJ,
                                               unit_enum::SOLDIER}));
  unit* hero = add(team::MY_TEAM, {.type = unit_enum::HERO});
  unit* object = add(team::ENEMY_TEAM, {.type = unit_enum::GAME_OBJ, .index = obj::DRUM});
  EXPECT_EQ(hero->id(), 1);
  EXPECT_EQ(object->id(), 7001);
  EXPECT_EQ(mine().get_unit_index_list(), std::vector<int32_t>{1});
  EXPECT_EQ(enemy().get_unit_index_list(), std::vector<int32_t>{7001});
  // A second announcement of the same unit changes nothing.
  battle_mgr::instance().event_unit_add.dispatch(hero);
  // The side and its hero list keep separate books, so a doubled join could show in either; both
  // are checked.
  EXPECT_EQ(mine().unit_count(), 1);
  EXPECT_EQ(mine().hero_list()->unit_count(), 1);
}

TEST_F(sides_test, dead_units_leave_ten_a_frame_in_list_order_with_their_events) {
  std::vector<int32_t> ids;
  // The x values run from 2.0 to 14.0, and `ids` keeps the join order that the events are compared
  // with.
  for (int i = 0; i < 25; ++i) ids.push_back(add(team::MY_TEAM, {.x = 2.0f + 0.5f * static_cast<float>(i)})->id());
  std::vector<int32_t> raised;
  const subscription dead = battle_mgr::instance().event_unit_dead.connect([&raised](const ns_unit::unit_dead_data& in) {
    raised.push_back(in.unit_id());
    return true;
  });
  // All 25 die before the first frame, so the limit on removals, not the time of death, decides
  // when each one leaves.
  for (const int32_t id : ids) mine().get_unit(id)->dead(true, false, false);
  std::vector<size_t> per_frame;
  // 25 dead leave as 10, 10 and 5; the fourth frame shows that none is raised a second time.
  for (int frame = 0; frame < 4; ++frame) {
    const size_t before = raised.size();
    mine().update(FRAME, true);
    per_frame.push_back(raised.size() - before);
  }
  EXPECT_EQ(per_frame, (std::vector<size_t>{10, 10, 5, 0}));
  // Those left over are collected again from the front of the list, so the order holds across
  // frames as well as within one.
  EXPECT_EQ(raised, ids);
  EXPECT_EQ(mine().unit_count(), 0);
  EXPECT_EQ(mine().monster_list()->unit_count(), 0);
}

TEST_F(sides_test, only_heroes_and_soldiers_kept_for_the_dead_list_leave_a_record) {
  struct row {
    unit_enum::unit_type type;
    bool is_kept;
    bool has_record;
  };
  // The first two rows are the types that may leave a record, the third turns the flag off for a
  // hero, and the last two show that the flag alone is not enough.
  for (const row& each : {row{unit_enum::HERO, true, true}, row{unit_enum::SOLDIER, true, true},
                          row{unit_enum::HERO, false, false}, row{unit_enum::MONSTER, true, false},
                          row{unit_enum::GAME_OBJ, true, false}}) {
    unit* made = add(team::MY_TEAM, {.type = each.type, .index = obj::DRUM, .x = 5.0f});
    made->dead(true, each.is_kept, false);
    // The count is taken between the death and the update because the record is made when the unit
    // is removed, not when it dies.
    const int32_t before = mine().dead_index()->count();
    mine().update(FRAME, true);
    EXPECT_EQ(mine().get_unit(made->id()), nullptr);
    // Records pile up from row to row, so the difference is tested. `before` is 0, then 1, then
    // stays 2, and it is also the index of the record just added.
    ASSERT_EQ(mine().dead_index()->count() - before, each.has_record ? 1 : 0) << each.type << each.is_kept;
    if (each.has_record) {
      EXPECT_FLOAT_EQ(mine().dead_index()->get_item(before)->hp_ratio_, 1.0f);
    }
  }
}

// A dead maker's abilities and permanent buffs leave every unit of both sides
// it gave them to, however they came (given, or with a stat copied in), and
// nothing else goes.
TEST_F(sides_test, a_dead_makers_gifts_leave_the_units_of_both_sides_that_hold_them) {
  using ab = ns_ability::ability_enum;
  using stat_enum = ns_unit::stat_enum;
  constexpr int32_t FOREVER = ns_buff::buff_enum::ID_TYPE_INFINITY;
  unit* maker = add(team::MY_TEAM, {.type = unit_enum::HERO, .x = 5.0f});
  unit* other_maker = add(team::MY_TEAM, {.type = unit_enum::HERO, .x = 5.5f});
  unit* ally = add(team::MY_TEAM, {.x = 6.0f});
  unit* copied = add(team::MY_TEAM, {.x = 6.5f});
  unit* foe = add(team::ENEMY_TEAM, {.x = 30.0f});
  // The maker's team and id go in with the ability; they are what its later removal goes by.
  const auto give = [](unit* in_holder, const unit* in_maker, int32_t in_index) {
    const ns_ability::ability_stat_data entry = numbers(static_cast<ab::index>(in_index), 0.25f);
    in_holder->brain()->ability_data()->refresh_ability(&entry, false, stat_enum::HERO, in_maker->team(),
                                                        in_maker->id());
  };
  // This puts a lasting ATTACK ratio on a stat, marked with its maker in the same way as an
  // ability.
  const auto buff = [](ns_unit::unit_stat* io_stat, const unit* in_maker, float in_ratio) {
    io_stat->buff_stat(stat_enum::ATTACK, in_ratio, FOREVER, stat_enum::ETC, in_maker->team(), in_maker->id());
  };
  // The ally holds REFLECT from the dying maker alone, but STAT_ATK_ADD from both makers, so one
  // entry must vanish whole and the other lose just one share.
  give(ally, maker, ab::REFLECT);
  give(ally, maker, ab::STAT_ATK_ADD);
  give(ally, other_maker, ab::STAT_ATK_ADD);
  buff(ally->stat(), maker, 0.5f);
  buff(foe->stat(), maker, -0.5f);
  buff(foe->stat(), other_maker, -0.25f);
  // This stat belongs to no unit. Cloning it gives `copied` a buff from the maker that was never
  // put on that unit directly, which a list of direct receivers would miss.
  ns_unit::unit_stat kept_elsewhere;
  kept_elsewhere.init();
  buff(&kept_elsewhere, maker, 0.75f);
  copied->stat()->clone(&kept_elsewhere);

  maker->dead(true, false, false);
  mine().update(FRAME, true);
  ASSERT_EQ(mine().get_unit(maker->id()), nullptr);
  const ns_ability::ability_container& abilities = *ally->brain()->ability_data();
  EXPECT_EQ(abilities.get_item(ab::REFLECT), nullptr);
  // Each maker gave 0.25, so 0.25 is left once the dead one's share is gone.
  EXPECT_FLOAT_EQ(abilities.get_stat_value(ab::STAT_ATK_ADD), 0.25f);
  EXPECT_FLOAT_EQ(ally->stat()->get_buff_ratio(stat_enum::ATTACK, FOREVER), 0.0f);
  EXPECT_FLOAT_EQ(copied->stat()->get_buff_ratio(stat_enum::ATTACK, FOREVER), 0.0f);
  // The foe started with -0.5 and -0.25. Just the living maker's -0.25 remains, which also shows
  // that the removal reaches the other side.
  EXPECT_FLOAT_EQ(foe->stat()->get_buff_ratio(stat_enum::ATTACK, FOREVER), -0.25f);
}

TEST_F(sides_test, the_second_normal_towers_death_kills_the_defense_line) {
  constexpr int32_t SQUAD = 9998;
  unit* line = add(team::ENEMY_TEAM, {.type = unit_enum::GAME_OBJ, .index = obj::DEFENSE_LINE, .x = 30.0f, .squad_id = SQUAD});
  unit* up = add(team::ENEMY_TEAM, {.type = unit_enum::GAME_OBJ, .index = obj::DEFENSE_TOWER_UP, .x = 31.0f});
  unit* down = add(team::ENEMY_TEAM, {.type = unit_enum::GAME_OBJ, .index = obj::DEFENSE_TOWER_DOWN, .x = 32.0f});
  // One fallen tower must leave the line standing, so the line is checked after each death and not
  // just at the end.
  up->dead(true, false, false);
  enemy().update(FRAME, true);
  EXPECT_FALSE(line->is_dead());
  down->dead(true, false, false);
  enemy().update(FRAME, true);
  EXPECT_TRUE(line->is_dead());
}

TEST_F(sides_test, formation_and_squad_speeds) {
  unit* hero = add(team::MY_TEAM, {.type = unit_enum::HERO, .index = 1, .x = 3.0f, .speed = 2.0f, .squad_id = 1});
  unit* slow = add(team::MY_TEAM, {.type = unit_enum::SOLDIER, .index = 2, .x = 2.0f, .speed = 1.5f, .squad_id = 1,
                                   .maker_id = hero->id()});
  // This soldier and the drum have speed 0. They must not count towards the slowest speed, or the
  // squad and the whole formation would stand still.
  add(team::MY_TEAM, {.type = unit_enum::SOLDIER, .index = 3, .x = 2.0f, .speed = 0.0f, .squad_id = 1, .maker_id = hero->id()});
  add(team::MY_TEAM, {.type = unit_enum::MONSTER, .index = 4, .x = 4.0f, .speed = 1.2f});
  add(team::MY_TEAM, {.type = unit_enum::GAME_OBJ, .index = obj::DRUM, .x = 5.0f, .speed = 0.0f});
  // Of the speeds 2.0, 1.5 and 1.2 that count, the monster's 1.2 is the lowest. The squad of hero
  // and soldiers does not include the monster, so its pace is 1.5.
  EXPECT_FLOAT_EQ(mine().get_move_vel_formation(), 1.2f);
  EXPECT_FLOAT_EQ(mine().get_move_vel_squad(hero), 1.5f);
  EXPECT_FLOAT_EQ(mine().get_move_vel_squad(slow), 1.5f);
  // The squad keeps its pace for the battle once its slowest member is gone.
  slow->dead(true, false, false);
  mine().update(FRAME, true);
  EXPECT_FLOAT_EQ(mine().get_move_vel_squad(hero), 1.5f);
  // Dropping the kept value forces a new search. The slow soldier is gone and the other one has
  // speed 0, which leaves the hero's own 2.0.
  mine().reset_vel_squad();
  EXPECT_FLOAT_EQ(mine().get_move_vel_squad(hero), 2.0f);
}

TEST_F(sides_test, geometry_of_both_sides_on_a_field_from_0_to_40) {
  const util_team_base& my = util(team::MY_TEAM);
  // The cast is to a reference, so an enemy util of another kind would throw here instead of
  // giving wrong numbers.
  const auto& foe = dynamic_cast<const util_team_enemy&>(util(team::ENEMY_TEAM));
  EXPECT_FLOAT_EQ(my.crystal_x(), 1.4f);
  EXPECT_FLOAT_EQ(my.defense_line_x(), 9.4f);
  // The enemy's places mirror mine on a field 40 wide: 40 - 1.4 = 38.6, 40 - 9.4 = 30.6, and for
  // the start 40 - 7 = 33.
  EXPECT_FLOAT_EQ(foe.crystal_x(), 38.6f);
  EXPECT_FLOAT_EQ(foe.defense_line_x(), 30.6f);
  EXPECT_FLOAT_EQ(foe.offense_start_pos(), 19.4f);
  EXPECT_FLOAT_EQ(my.vs_mode_start_x(), 7.0f);
  EXPECT_FLOAT_EQ(foe.vs_mode_start_x(), 33.0f);
  EXPECT_FLOAT_EQ(foe.vs_start_pos(), 25.0f);
}

TEST_F(sides_test, the_camera_prefers_a_hero_not_further_in) {
  unit* monster = add(team::MY_TEAM, {.type = unit_enum::MONSTER, .x = 10.8f});
  unit* hero = add(team::MY_TEAM, {.type = unit_enum::HERO, .x = 10.2f});
  // One frame is needed first, because the front unit is found in the border pass of the update.
  mine().update(FRAME, true);
  // The monster at 10.8 is the front unit, yet the camera target is the hero 0.6 behind it; the
  // two answers must stay separate.
  EXPECT_EQ(mine().right_unit_id(), monster->id());
  EXPECT_EQ(dynamic_cast<my_team&>(mine()).auto_scroll_target_id(), hero->id());
}

TEST_F(sides_test, reset_init_takes_the_role_and_empties_the_side) {
  add(team::MY_TEAM, {.type = unit_enum::HERO, .x = 5.0f});
  EXPECT_TRUE(util(team::MY_TEAM).reset_init(team::battle_type::OFFENSE));
  // battle_type() gives the role as a plain int, and OFFENSE is 0.
  EXPECT_EQ(mine().battle_type(), 0);
  EXPECT_EQ(mine().unit_count(), 0);
  // The hero list's counter is back at its start, so the next battle's first hero gets id 1 again.
  EXPECT_EQ(mine().get_unit_list(unit_enum::HERO)->next_item_id(), 1);
}

}  // namespace
}  // namespace ns_team::testing_support

namespace ns_team::testing_support {
namespace {

// A maker that brings in every squad it is asked for.
struct squad_maker : side_maker {
  bool make_reserved_items(team_base&) override { return false; }
  make_result make_reserved_item(team_base&) override { return make_result::EMPTY; }
  // Answering true without making any unit lets the joker count be tested on its own.
  bool make_squad_during_battle(team_base&, int32_t, float, float) override { return true; }
  bool make_cards(team_base&) override { return false; }
};

TEST_F(sides_test, a_third_joker_is_refused_before_the_source_squad_is_touched) {
  // The old battle is torn down and a new one built after make_maker is replaced, so that the new
  // sides get this maker.
  battle_.reset();
  side_links::instance().make_maker = [](team_enum::team_type) { return std::make_unique<squad_maker>(); };
  battle_.emplace();
  unit* hero = add(team_enum::MY_TEAM, {.type = unit_enum::HERO, .x = 5.0f, .squad_id = 4});
  EXPECT_TRUE(mine().joker_add(5, 3.0f, 0.0f));
  // A repeated index is refused and takes no slot: after 5 and 5 the side is not yet full, and 6
  // then fills the second of two.
  EXPECT_FALSE(mine().joker_add(5, 3.0f, 0.0f));
  EXPECT_FALSE(mine().is_joker_used_full());
  EXPECT_TRUE(mine().joker_add(6, 3.0f, 0.0f));
  EXPECT_TRUE(mine().is_joker_used_full());
  // Squad 4 would be given up for joker 7. With both slots taken the call must fail before that,
  // so the hero lives and the list stays 5, 6.
  EXPECT_FALSE(util(team_enum::MY_TEAM).joker_use(hero->index(), 4, 7, 3.0f, 0.0f));
  EXPECT_FALSE(hero->is_dead());
  EXPECT_EQ(mine().joker_used_index_items(), (std::vector<int32_t>{5, 6}));
}

// The side's units within `in_reach` cells of (row, col) by a walk of the whole side.
std::vector<unit*> near_by_walk(const team_base& in_side, int32_t in_row, int32_t in_col, int32_t in_reach = 1) {
  const logic::world_rect_mgr& grid = logic::world_rect_mgr::instance();
  std::vector<unit*> all, near;
  in_side.get_units_in_order(all);
  // Row and column are worked out from the unit's present position, not from the occupancy table,
  // so the table cannot confirm its own mistakes. A reach of 1 around row 3, column 5 takes rows 2
  // to 4 and columns 4 to 6.
  for (unit* each : all)
    if (each != nullptr && std::abs(grid.get_row(each->y()) - in_row) <= in_reach &&
        std::abs(grid.get_col(each->x()) - in_col) <= in_reach)
      near.push_back(each);
  return near;
}

// The cell table answers every cell alone, and with the eight about it, as
// the walk does (read twice: what it kept of a cell must follow the moves).
void expect_cells_agree(const team_base& in_side, const char* in_when) {
  const logic::world_rect_mgr& grid = logic::world_rect_mgr::instance();
  std::vector<unit*> found;
  for (int32_t row = 0; row < grid.max_row(); ++row)
    for (int32_t col = 0; col < grid.max_col(); ++col) {
      // Neighbours off the field have a negative index and are left out, so a corner cell asks for
      // 4 cells and an inner one for 9.
      std::vector<int32_t> cells;
      for (int32_t near_row = row - 1; near_row <= row + 1; ++near_row)
        for (int32_t near_col = col - 1; near_col <= col + 1; ++near_col)
          if (const int32_t cell = grid.get_index(near_row, near_col); cell >= 0) cells.push_back(cell);
      // Exact answers: the spreading step then tests no teammate's place.
      EXPECT_TRUE(in_side.get_units_in_cells(cells, found)) << in_when;
      // Comparing whole vectors tests the order too: units from several cells must come back in
      // the side's join order, not cell by cell.
      EXPECT_EQ(found, near_by_walk(in_side, row, col)) << in_when << ": cell " << row << ", " << col;
      const int32_t own = grid.get_index(row, col);
      EXPECT_TRUE(in_side.get_units_in_cells(std::span(&own, 1), found)) << in_when;
      EXPECT_EQ(found, near_by_walk(in_side, row, col, 0)) << in_when << ": cell " << row << ", " << col << " alone";
    }
}

TEST_F(sides_test, the_units_about_a_cell_follow_every_move_and_leave_in_the_sides_order) {
  std::vector<unit*> units;
  for (int i = 0; i < 12; ++i)
    units.push_back(add(team::MY_TEAM, {.x = 3.0f + 1.5f * static_cast<float>(i),
                                        .y = -2.0f + 0.45f * static_cast<float>(i % 6)}));
  expect_cells_agree(mine(), "placed");
  units[0]->set_x(19.5f);  // the first joined now stands among later ones
  units[1]->set_y(0.5f);
  // Units 2 and 5 now share one spot, so a single cell must list them in join order although unit
  // 2 came in later.
  units[2]->set_pos(units[5]->x(), units[5]->y());
  expect_cells_agree(mine(), "moved by each setter");
  units[3]->dead(true, false, false);
  // Unit 3 leaving moves every later unit up a place, which makes any place kept from the reads
  // above out of date.
  for (int i = 0; i < 30; ++i) mine().update(FRAME, true);  // it leaves; the brains walk the rest
  ASSERT_EQ(mine().get_unit(units[3]->id()), nullptr);
  add(team::MY_TEAM, {.x = 3.0f, .y = -2.0f});  // joins last, stands first
  expect_cells_agree(mine(), "after a leave and a join");
}

TEST_F(sides_test, the_spreading_unit_finds_its_nearest_teammate_across_a_cell_edge) {
  // Cells are one unit square from the field's left edge at x 0.
  unit* mover = add(team::MY_TEAM, {.x = 10.75f, .y = -1.5f});
  unit* same_cell = add(team::MY_TEAM, {.x = 10.3f, .y = -1.5f});
  unit* next_cell = add(team::MY_TEAM, {.x = 11.05f, .y = -1.5f});
  const ns_unit::util_move_during_attack spreading;
  // The teammate in the mover's cell is 0.45 away and the one across the edge 0.3, so a search of
  // the own cell alone would pick wrongly.
  EXPECT_EQ(spreading.find_dest_for_move_when_overlap_same_team(mover), next_cell);
  next_cell->set_x(11.9f);  // farther now than the one in the mover's own cell
  EXPECT_EQ(spreading.find_dest_for_move_when_overlap_same_team(mover), same_cell);
  // Both are now exactly 0.75 from the mover, at 10.0 and 11.5 around 10.75.
  same_cell->set_x(10.0f);  // an exact tie: the later joined wins
  next_cell->set_x(11.5f);
  EXPECT_EQ(spreading.find_dest_for_move_when_overlap_same_team(mover), next_cell);
}

// A spreading step keeps its last search while nothing about the unit
// changed (a crowd mostly stands still); a teammate that stops moving,
// revives or moves within its cell is seen by the next step all the same.
TEST_F(sides_test, the_spreading_step_sees_every_change_of_a_teammate_within_its_cell) {
  const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 1.0f);
  const ns_rect::rect_center reach(0.0f, 0.05f, 1.0f, 0.1f);  // short: no step is blocked
  const logic::world_rect_mgr& grid = logic::world_rect_mgr::instance();
  const auto placed = [&](float in_x, float in_y) {
    unit* each = add(team::MY_TEAM, {.x = in_x, .y = in_y});
    each->data()->set_rect(&body);
    each->data()->set_attack_rect(&reach);
    return each;
  };
  // `before` puts the mate in a state in which it is not stepped away from, moving or without hit
  // points, and `after` undoes it without changing its position.
  const struct {
    const char* change;
    float x;
    void (*before)(unit& io_mate);
    void (*after)(unit& io_mate);
  } cases[] = {
      {"stops moving", 4.5f, [](unit& io) { io.set_state(unit_enum::state_type::MOVE); },
       [](unit& io) { io.set_state_idle(); }},
      {"revives", 7.5f, [](unit& io) { io.data()->set_hp(0); }, [](unit& io) { io.data()->set_hp(100); }},
  };
  for (const auto& c : cases) {
    unit* mover = placed(c.x, -1.5f);
    unit* mate = placed(c.x, -1.2f);  // overlapping it, in its cell
    c.before(*mate);
    // One object serves both calls, so the second would repeat the first's false if its kept
    // search missed the mate's change.
    ns_unit::util_move_during_attack spreading;
    EXPECT_FALSE(spreading.move_when_overlap_same_team(mover, nullptr, 0.05f)) << c.change;
    c.after(*mate);
    EXPECT_TRUE(spreading.move_when_overlap_same_team(mover, nullptr, 0.05f)) << c.change;
  }
  // The nearest teammate in the next column does not overlap the mover; a
  // slightly farther one that does comes nearer within its own cell.
  unit* mover = placed(10.5f, -1.5f);
  // At 1.05 away in x, this one is just clear of a body 1 wide. The next one overlaps, being 0.95
  // away in x and 0.45 in y, but its distance of about 1.051 makes it second nearest.
  placed(11.55f, -1.5f);
  unit* nearing = placed(11.45f, -1.95f);
  const int32_t cell = grid.get_index(nearing->x(), nearing->y());
  ns_unit::util_move_during_attack spreading;
  EXPECT_FALSE(spreading.move_when_overlap_same_team(mover, nullptr, 0.05f));
  // At 11.4 the distance falls to about 1.006, which makes the overlapping unit the nearest, while
  // its cell stays the same.
  nearing->set_x(11.4f);
  ASSERT_EQ(grid.get_index(nearing->x(), nearing->y()), cell) << "the test moves within a cell";
  EXPECT_TRUE(spreading.move_when_overlap_same_team(mover, nullptr, 0.05f));
  EXPECT_FLOAT_EQ(mover->y(), -1.45f);  // away from it, upwards
}

}  // namespace
}  // namespace ns_team::testing_support

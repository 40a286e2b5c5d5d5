// Making a side from its reserved list: the enemy order, the frame budget
// and the records that do not become units.
#include <gtest/gtest.h>

#include "battle/sides/sides_test_fixture.h"
#include "battle/sides/team_make_enemy_order.h"
#include "battle/sides/team_make_step.h"

namespace ns_team::testing_support {
namespace {

// BOSS and TANKER are plain unit indexes. Each gets its role only in a test that inserts it in
// bosses_ or tankers_ of the fake maker.
constexpr int32_t BOSS = 1, ORDINARY = 3, TANKER = 5, PLAIN = 6;

class team_make_test : public ns_unit::testing_support::unit_battle_test {
 protected:
  void SetUp() override {
    unit_battle_test::SetUp();
    // Only monsters and objects get a list. The dropped record test relies on soldiers having
    // none, so adding a soldier list here would break it.
    side_.add_list(unit_enum::MONSTER);
    side_.add_list(unit_enum::GAME_OBJ);
  }
  void add_monsters(int32_t in_index, int32_t in_count) {
    for (int32_t i = 0; i < in_count; ++i) side_.reserved_.add(side_.maker_.monster(in_index, 1));
  }
  // Makes every record, a frame at a time, and answers the unit indexes in making order.
  std::vector<int32_t> make_all() {
    // The work happens in the loop condition, so the body is empty. It ends when a frame reports
    // an empty list, and the guard stops it after 100 frames if that never comes.
    for (int guard = 0; guard < 100 && !team_make_budget::make_frame(maker_, side_, ns_unit::testing_support::FRAME)
                                           .is_list_empty;
         ++guard) {
    }
    std::vector<int32_t> order;
    // placed_ is read from its start and not cleared, so a second call in one test also answers
    // the units of the first.
    for (const auto& each : side_.placed_) order.push_back(each.index);
    return order;
  }

  fake_side side_{team_enum::ENEMY_TEAM};
  util_make_enemy maker_;
};

TEST_F(team_make_test, the_enemy_makes_ordinary_units_first_then_the_tower_root_then_the_boss) {
  side_.maker_.bosses_.insert({unit_enum::MONSTER, BOSS});
  // The records go in boss, tower, ordinary, the reverse of the expected order, so the test can't
  // pass without the sort.
  add_monsters(BOSS, 1);
  side_.reserved_.add(side_.maker_.game_obj_tower(14, 1, -1, 0, 0));
  add_monsters(ORDINARY, 3);
  ASSERT_TRUE(team_make_enemy_order::sort_reserved_items(side_.reserved_, side_.maker_, false));
  EXPECT_EQ(make_all(), (std::vector<int32_t>{ORDINARY, ORDINARY, ORDINARY, 14, BOSS}));
}

TEST_F(team_make_test, tankers_come_first_when_attacking_and_last_when_defending) {
  side_.maker_.tankers_.insert({unit_enum::MONSTER, TANKER});
  struct row {
    bool is_defense;
    std::vector<int32_t> made;
  };
  // Both rows share one side. make_all has drained the reserved list by the next row, but placed_
  // must be cleared by hand or the second row would also see the first row's four units.
  for (const row& each : {row{false, {TANKER, TANKER, PLAIN, PLAIN}}, row{true, {PLAIN, PLAIN, TANKER, TANKER}}}) {
    side_.placed_.clear();
    add_monsters(PLAIN, 1);
    add_monsters(TANKER, 1);
    add_monsters(PLAIN, 1);
    add_monsters(TANKER, 1);
    ASSERT_TRUE(team_make_enemy_order::sort_reserved_items(side_.reserved_, side_.maker_, each.is_defense));
    EXPECT_EQ(make_all(), each.made) << "defense " << each.is_defense;
  }
}

TEST_F(team_make_test, ties_are_shuffled_by_the_logic_source_and_an_empty_list_is_refused) {
  for (int32_t i = 0; i < 8; ++i) side_.reserved_.add(side_.maker_.monster(i, 1));
  ASSERT_TRUE(team_make_enemy_order::sort_reserved_items(side_.reserved_, side_.maker_, false));
  std::vector<int32_t> order;
  for (const auto& each : side_.reserved_.items()) order.push_back(each->index());
  // All eight records tie, so a sort without a shuffle could leave them as added. The permutation
  // check then shows that none was lost or doubled.
  EXPECT_NE(order, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}.begin()));
  reserved_item_list empty;
  EXPECT_FALSE(team_make_enemy_order::sort_reserved_items(empty, side_.maker_, false));
}

TEST_F(team_make_test, a_frame_makes_units_until_their_frame_times_pass_half_a_second) {
  struct row {
    float fps;
    int32_t made;
  };
  // The unit that passes the half second is still made: at 60 fps thirty units take exactly 0.5 s
  // and the 31st goes over. In the same way 30 fps gives 15 + 1 and 20 fps gives 10 + 1. Forty
  // records outlast every row.
  for (const row& each : {row{60.0f, 31}, row{30.0f, 16}, row{20.0f, 11}}) {
    side_.reserved_.clear();
    add_monsters(ORDINARY, 40);
    const auto frame = team_make_budget::make_frame(maker_, side_, 1.0f / each.fps);
    EXPECT_EQ(frame.made, each.made) << each.fps << " fps";
    EXPECT_FALSE(frame.is_list_empty);
    EXPECT_EQ(side_.reserved_.size(), 40 - each.made);
  }
}

TEST_F(team_make_test, each_unit_is_placed_at_once_with_its_count_and_the_records_still_reserved) {
  add_monsters(ORDINARY, 3);
  make_all();
  ASSERT_EQ(side_.placed_.size(), 3u);
  EXPECT_EQ(side_.placed_[0].count, 1);
  // The total is the units placed plus the records waiting: 1 + 2 for the first unit and 3 + 0 for
  // the last, so it stays at 3.
  EXPECT_EQ(side_.placed_[0].total, 3);
  EXPECT_EQ(side_.placed_[2].count, 3);
  EXPECT_EQ(side_.placed_[2].total, 3);
}

TEST_F(team_make_test, a_record_without_a_list_is_dropped_with_a_line_and_the_rest_is_made) {
  diagnostics_lines lines;
  add_monsters(ORDINARY, 2);
  side_.reserved_.add(side_.maker_.soldier_normal({}));  // no soldier list on this side
  add_monsters(ORDINARY, 2);
  const auto frame = team_make_budget::make_frame(maker_, side_, ns_unit::testing_support::FRAME);
  EXPECT_EQ(frame.made, 4);
  // The dropped record is not counted as made and does not end the frame: of five records four are
  // made, including the two behind it.
  EXPECT_EQ(frame.dropped, 1);
  EXPECT_TRUE(frame.is_list_empty);
  EXPECT_TRUE(lines.has("dropped the record of unit type 1"));
  EXPECT_EQ(maker_.make_reserved_item(side_, false), make_step_result::EMPTY);
}

}  // namespace
}  // namespace ns_team::testing_support

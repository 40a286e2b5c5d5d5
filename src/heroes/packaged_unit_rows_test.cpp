// The packaged hero and soldier rows against what a battle needs of them.
#include <gtest/gtest.h>

#include "heroes/hero_local_data.h"
#include "heroes/soldier_local_data.h"
#include "units/unit_base_stat.h"

namespace {

// A row without a move or attack speed reads -1: its unit never walks or
// swings, and a formation walks at its slowest member's speed, so one such
// unit holds its whole side still.
template <typename Table>
void expect_every_row_moves_and_attacks(Table& in_table) {
  ASSERT_EQ(in_table.load_data(), 1);
  const std::vector<int32_t>* indices = in_table.index_list();
  ASSERT_NE(indices, nullptr);
  ASSERT_FALSE(indices->empty());
  for (const int32_t index : *indices) {
    const auto row = in_table.get_data_using_index(index);
    ASSERT_TRUE(row) << index;
    ASSERT_NE(row->base_stat(), nullptr) << index;
    EXPECT_GT(row->base_stat()->move_speed, 0.0f) << index;
    EXPECT_GT(row->base_stat()->attack_speed, 0.0f) << index;
  }
  in_table.dispose();
}

TEST(packaged_unit_rows, every_hero_and_soldier_row_moves_and_attacks) {
  expect_every_row_moves_and_attacks(ns_unit::hero::local_data::instance());
  expect_every_row_moves_and_attacks(ns_unit::soldier::local_data::instance());
}

}  // namespace

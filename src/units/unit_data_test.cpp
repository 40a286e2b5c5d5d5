/*
 * Checks the unit record by itself, one fresh record per test, with no battle set up. The tests
 * write through the setters and read back the clamped, refilled or refused result, so they pin the
 * numeric limits and the rules on which write wins.
 */
#include "units/unit_data.h"

#include <gtest/gtest.h>

#include "units/unit_base_stat.h"

namespace ns_unit {
namespace {

TEST(unit_data_test, a_new_record_and_its_clamps) {
  unit_data data;
  EXPECT_EQ(data.hp(), 1);
  EXPECT_EQ(data.max_hp(), 1);
  EXPECT_EQ(data.curse(), 0);
  EXPECT_EQ(data.lv(), 0);
  EXPECT_EQ(data.range_type(), unit_enum::range_type::SHORT);
  EXPECT_EQ(data.attack_pos_type(), unit_enum::attack_pos_type::NONE);
  EXPECT_EQ(data.id_, -1);

  // 150 is cut to 100, and is_max_curse holds for anything above 99.
  data.set_curse(150);
  EXPECT_EQ(data.curse(), 100);
  EXPECT_TRUE(data.is_max_curse());
  data.set_curse(-3);
  EXPECT_EQ(data.curse(), 0);
  data.set_range_offset_add(7.0f);
  EXPECT_EQ(data.range_offset_add(), 5.0f);
  // The row's 12000 is cut to 10000, and the extra reach of 5 set above survives the row, which
  // makes 10005.
  unit_base_stat row;
  row.range_offset = 12000.0f;
  data.set_base_stat_info(&row, -1);
  EXPECT_EQ(data.range_offset(), 10005.0f);
}

TEST(unit_data_test, hp_writes_and_resets) {
  unit_data data;
  data.reset_hp(250);
  EXPECT_EQ(data.hp(), 250);
  EXPECT_EQ(data.max_hp(), 250);
  EXPECT_EQ(data.prev_hp(), 250);
  data.set_hp(80);
  EXPECT_EQ(data.prev_hp(), 250);
  data.set_hp(-20);
  EXPECT_EQ(data.hp(), -20);
  // Both values ask for a refill: the first round starts from -20, the second from an already full
  // 250.
  for (int32_t low : {0, -5}) {
    data.reset_hp(low);
    EXPECT_EQ(data.hp(), 250);
    EXPECT_EQ(data.prev_hp(), 250);
  }
}

TEST(unit_data_test, skill_counts_home_and_flip) {
  unit_data data;
  // A new record has a limit of -1, which counts as unlimited.
  EXPECT_TRUE(data.has_enough_skill_count());
  data.set_max_use_skill_count(2);
  data.set_use_skill_count(2);
  EXPECT_FALSE(data.has_enough_skill_count());
  EXPECT_TRUE(data.set_home_pos(1.0f, 2.0f, false));
  EXPECT_FALSE(data.set_home_pos(3.0f, 4.0f, false));
  EXPECT_EQ(data.home_x(), 1.0f);
  EXPECT_TRUE(data.set_home_pos(3.0f, 4.0f, true));
  EXPECT_EQ(data.home_x(), 3.0f);
  const ns_rect::rect_center body(0.3f, 0.5f, 1.0f, 1.0f);
  data.set_rect(&body);
  // The second round shows that turning back and forth returns to exactly the same two x values.
  for (int i = 0; i < 2; ++i) {
    data.set_rect_flip(true);
    EXPECT_FLOAT_EQ(data.rect()->center_x(), -0.3f);
    data.set_rect_flip(false);
    EXPECT_FLOAT_EQ(data.rect()->center_x(), 0.3f);
  }
}

TEST(unit_data_test, damage_over_time_entries_keep_the_first_per_timer) {
  unit_data data;
  auto poison = std::make_shared<hurt_dps_data>(10, 1.0f, ns_buff::buff_enum::POISON, unit_enum::HERO, 3, nullptr);
  auto other = std::make_shared<hurt_dps_data>(20, 1.0f, ns_buff::buff_enum::BLEEDING, unit_enum::HERO, 3, nullptr);
  EXPECT_TRUE(data.add_hurt_dps_item(4, poison));
  // The timer id alone decides: the entry is refused although its buff is a different one.
  EXPECT_FALSE(data.add_hurt_dps_item(4, other));
  EXPECT_EQ(data.get_hurt_dps_item(4), poison);
  EXPECT_EQ(data.get_count_hurt_dps_item(ns_buff::buff_enum::POISON), 1);
  EXPECT_EQ(data.get_count_hurt_dps_item(ns_buff::buff_enum::NONE), 0);
  EXPECT_EQ(poison->unit(), nullptr);  // the maker is gone
  data.reset();
  EXPECT_EQ(data.get_hurt_dps_item(4), nullptr);
}

TEST(unit_data_test, a_repeated_cell_changes_nothing_and_the_first_after_reset_is_the_origin) {
  unit_data data;
  data.set_pos_rect_index(5);
  EXPECT_EQ(data.pos_rect_index_origin(), 5);
  data.set_pos_rect_index(7);
  EXPECT_EQ(data.pos_rect_index_origin(), 5);
  data.reset_pos_rect();
  // Cell 7 was also the last cell before the reset, yet it is accepted and becomes the origin,
  // because the reset forgot both.
  data.set_pos_rect_index(7);
  EXPECT_EQ(data.pos_rect_index_origin(), 7);
  EXPECT_FALSE(data.pos_rect_info());  // no grid read: no such cell
}

}  // namespace
}  // namespace ns_unit

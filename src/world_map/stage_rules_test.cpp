/*
 * Checks the stage number rules and the stage links against the shared stage table. The scaling
 * tests put a single stage with known figures into a freshly reset table and compare enemy counts,
 * levels, experience and gold with values worked out by hand. The link test runs in the popup
 * fixture, because a refused link is judged by its return value and by the notice it leaves on
 * screen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/game_object.h"
#include "ui/notice.h"
#include "ui/notice_mgr.h"
#include "ui/popup_test_support.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_unit_data.h"
#include "world_map/util_enemy.h"
#include "world_map/util_exp_gold.h"

namespace map {
namespace {

// Resets the shared table, so a stage from an earlier call is no longer in it. The new stage must
// be in the table because the experience and gold lookups take its index, not the pointer.
stage_data_ptr scaled_stage(stage_data::enemy_scaling in_scaling) {
  stage_data_mgr::instance().reset();
  const auto stage = stage_data_mgr::instance().add_item();
  stage->scaling() = in_scaling;
  return stage;
}

TEST(stage_rules, enemy_count_level_experience_and_gold) {
  struct row {
    const char* what;
    stage_data::enemy_scaling scaling;  // count start, add, max, lv start, add, start 11, add 11
    int32_t lv;
    int32_t count;
    int32_t enemy_lv;
  };
  // With {3, 2, 10, 5, 2, 40, 3}, level 4 gives 3 + 3 * 2 = 9 enemies of level 5 + 3 * 2 = 11;
  // level 5 sums to 11 enemies and is held at 10. From level 11 the second pair takes over, so
  // level 12 gives 40 + 1 * 3 = 43. {3, 20, 500} at level 10 sums to 183, below its own maximum,
  // and still ends at 150.
  const row rows[] = {
      {"first level", {3, 2, 10, 5, 2, 40, 3}, 1, 3, 5},
      {"fourth level", {3, 2, 10, 5, 2, 40, 3}, 4, 9, 11},
      {"past the top count", {3, 2, 10, 5, 2, 40, 3}, 5, 10, 13},
      {"tenth level", {3, 2, 10, 5, 2, 40, 3}, 10, 10, 23},
      {"the second pair starts", {3, 2, 10, 5, 2, 40, 3}, 11, 10, 40},
      {"the second pair grows", {3, 2, 10, 5, 2, 40, 3}, 12, 10, 43},
      {"the overall top", {3, 20, 500, 1, 1, 1, 1}, 10, 150, 10},
      {"no count range", {3, 2, 0, 1, 1, 1, 1}, 4, 1, 4},
      {"a negative level sum", {1, 1, 5, 1, -5, 1, 1}, 3, 3, 1},
      // The sums are taken in 64 bits and held to the 32-bit range.
      {"the largest level", {3, 2, 10, 5, 2, 40, 3}, INT32_MAX, 10, INT32_MAX},
      {"the smallest level", {3, 2, 10, 5, 2, 40, 3}, INT32_MIN, -1, 1},
  };
  const util_enemy enemy;
  for (const row& r : rows) {
    const auto stage = scaled_stage(r.scaling);
    EXPECT_EQ(enemy.get_enemy_count(stage.get(), r.lv), r.count) << r.what;
    EXPECT_EQ(enemy.get_enemy_lv(stage.get(), r.lv), r.enemy_lv) << r.what;
  }
  EXPECT_EQ(enemy.get_enemy_count(nullptr, 1), -1);

  const util_exp exp;
  const util_gold gold;
  EXPECT_EQ(exp.get_exp(1), 45);
  EXPECT_EQ(exp.get_exp(740), 3000);
  EXPECT_EQ(exp.get_exp(0), -1);
  EXPECT_EQ(gold.get_gold(1), 400);
  EXPECT_EQ(gold.get_gold(281), 6000);
  EXPECT_EQ(gold.get_gold(300), 6000);
  const auto stage = scaled_stage({3, 2, 10, 5, 2, 40, 3});
  // Stage level 10 means enemy level 5 + 9 * 2 = 23, and the gold is that of the enemy level.
  EXPECT_EQ(gold.get_gold(stage->index(), 10), gold.get_gold(23));
  EXPECT_EQ(exp.get_exp(stage->index(), 0), -1);
}

TEST(stage_rules, an_entry_scales_itself_up_to_level_ten) {
  stage_unit_data flat;
  flat.lv_start_ = 8;
  flat.lv_add_ = 0;
  stage_unit_data rising = flat;
  rising.lv_add_ = 1;
  const util_enemy enemy;
  // With no growth per level the entry has no scaling of its own, and the passed level 77 comes
  // back. The rising entry gives 8 + 2 * 1 = 10 at level 3 and falls back to 77 from level 11.
  EXPECT_EQ(enemy.get_enemy_individueal_lv(&flat, 3, 77), 77);
  EXPECT_EQ(enemy.get_enemy_individueal_lv(&rising, 3, 77), 10);
  EXPECT_EQ(enemy.get_enemy_individueal_lv(&rising, 11, 77), 77);
  EXPECT_EQ(enemy.get_enemy_individueal_lv(nullptr, 3, 77), 77);
}

TEST(stage_rules, normal_entries_share_the_count) {
  const auto stage = scaled_stage({7, 0, 10, 1, 1, 1, 1});
  for (int i = 0; i < 4; ++i) stage->enemy_items().add(i, std::make_shared<stage_unit_data>());
  stage->get_enemy_item(3)->count_max_ = 2;  // has its own count range
  // The entry with its own range is left out of the divisor, and 7 / 3 rounds down to 2.
  EXPECT_EQ(util_enemy().get_normal_enemy_count(stage.get(), 1), 2);  // 7 over 3
}

class stage_links : public popup_test::popup_fixture {
 protected:
  static std::string toast() {
    ns_popup::popup* p = mgr().get_item(ns_popup::popup_enum::index::NOTICE);
    return p ? p->owner()->find_child("txt")->get_component<engine::text>()->get_text() : std::string();
  }
};

TEST_F(stage_links, links_point_away_from_the_start_and_never_both_ways) {
  stage_data_mgr& table = stage_data_mgr::instance();
  table.reset();
  for (int i = 0; i < 5; ++i) table.add_item();
  EXPECT_FALSE(table.connect_item(3, 0));
  step(2);
  EXPECT_EQ(toast(), "시작 스테이지는 타겟이 될 수 없습니다.");
  ASSERT_TRUE(table.connect_item(3, 4));
  EXPECT_TRUE(table.is_connected_next(3, 4));
  // is_connected ignores the direction of a link, while is_connected_next follows it from source
  // to target.
  EXPECT_TRUE(table.is_connected(4, 3));
  EXPECT_FALSE(table.is_connected_next(4, 3));
  EXPECT_FALSE(table.connect_item(4, 3));
  step(2);
  EXPECT_EQ(toast(), "서로 타겟이 될 수 없습니다.");
  EXPECT_TRUE(table.disconnect_item(3, 4));
  EXPECT_FALSE(table.is_connected(4, 3));
  EXPECT_FALSE(table.disconnect_item(3, 3));
}

}  // namespace
}  // namespace map

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/diagnostics.h"
#include "ui/pic_enums.h"
#include "ui/tutorial_info_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_stat_info_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_links.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/util_packet_retrieve.h"

namespace map {
namespace {

using stat_type = map_enum::stat_type;
using appear = map_enum::reward_appear_type;

// Two stages: 0 a normal stage of top level 15 with a reward box entry
// (NORMAL) and a gold entry (SUB), 1 a dungeon of top level 20 with a flag.
class stage_progress : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_data_mgr& stages = stage_data_mgr::instance();
    stages.reset();
    const auto normal = stages.add_item();
    normal->set_max_lv(15);
    box_key_ = add_entry(*normal, ns_reward::reward_enum::REWARD_BOX, 0, 1, appear::NORMAL);
    gold_key_ = add_entry(*normal, ns_reward::reward_enum::GOODS, 0, 100, appear::SUB);
    const auto dungeon = stages.add_item();
    dungeon->set_max_lv(20);
    dungeon->set_stage_type(map_enum::stage_type::DUNGEON);
    add_entry(*dungeon, ns_reward::reward_enum::COLLECTION, 0, 1, appear::NORMAL);
    stage_info_mgr::instance().reset();
    map_stat_info_mgr::instance().init();
    for (stat_type type : {stat_type::STAGE, stat_type::STAGE_15, stat_type::FLAG, stat_type::REWARD_BOX})
      map_stat_info_mgr::instance().set_total_count(type, 10);
    ns_tutorial::tutorial_info_mgr::instance().reset();
    stage_info_links::instance() = {};
    stage_info_links::instance().send_reward_receive = [this](const stage_reward_receipt& in_receipt) {
      receipts_.push_back(in_receipt);
    };
  }
  void TearDown() override { stage_info_links::instance() = {}; }

  static int32_t add_entry(stage_data& io_stage, int32_t in_type, int32_t in_index, int64_t in_value,
                           appear in_appear) {
    const int32_t key = io_stage.add_reward();
    io_stage.set_reward_info(key, in_type, in_index);
    io_stage.set_reward_value(key, in_value);
    io_stage.set_reward_stage_lv(key, 1);
    io_stage.set_reward_appear_type(key, in_appear);
    return key;
  }
  static int32_t have(stat_type in_type) { return map_stat_info_mgr::instance().get_item(in_type)->have_count(); }

  int32_t box_key_ = -1;
  int32_t gold_key_ = -1;
  std::vector<stage_reward_receipt> receipts_;
};

TEST_F(stage_progress, clears_climb_to_the_top_level_and_count_their_stats) {
  stage_info_mgr& progress = stage_info_mgr::instance();
  ASSERT_TRUE(progress.get_item(0, true));
  const auto next_lv_done = [] { return ns_tutorial::tutorial_info_mgr::instance().is_exist(ns_tutorial::tutorial_enum::NEXT_LV); };
  for (int clear = 1; clear <= 15; ++clear) {
    ASSERT_TRUE(progress.set_clear(0));
    EXPECT_EQ(next_lv_done(), clear >= 2) << clear;
    EXPECT_EQ(have(stat_type::STAGE), clear >= 10 ? 1 : 0) << clear;
    EXPECT_EQ(have(stat_type::STAGE_15), clear >= 15 ? 1 : 0) << clear;
  }
  const auto record = progress.get_item(0, false);
  EXPECT_EQ(record->lv(), 16);
  EXPECT_EQ(record->lv_for_reward(), 15);
  record->set_lv_for_reward(-1);
  EXPECT_TRUE(progress.set_clear(0));  // the top level again: its rewards are due again
  EXPECT_EQ(record->lv(), 16);
  EXPECT_EQ(record->lv_for_reward(), 15);
  EXPECT_EQ(progress.get_lv(0, true, false), 15);
  EXPECT_EQ(progress.get_lv(0, false, false), 16);
  record->set_lv(30);  // a stage cleared at its top level keeps its level
  EXPECT_EQ(record->lv(), 16);
  EXPECT_FALSE(progress.set_clear(1));  // no record
}

TEST_F(stage_progress, server_rows_first_wins_and_bad_rows_make_no_record) {
  stage_info_mgr& progress = stage_info_mgr::instance();
  EXPECT_TRUE(progress.load_from_server(0, 5, 4, 33));
  EXPECT_FALSE(progress.load_from_server(0, 9, 8, 1));
  EXPECT_FALSE(progress.load_from_server(1, 0, -1, 0));
  EXPECT_FALSE(progress.load_from_server(-1, 3, -1, 0));
  EXPECT_TRUE(progress.load_from_server(7, 4, -1, 0));  // missing from the table: kept at lv 1
  EXPECT_EQ(progress.get_lv(0, false, false), 5);
  EXPECT_EQ(progress.get_clear_time(0), 33);
  EXPECT_EQ(progress.get_lv(1, false, false), -1);
  EXPECT_EQ(progress.get_lv(7, false, false), 1);
  EXPECT_EQ(progress.get_lv(7, true, false), -1);
  EXPECT_FALSE(progress.load_reward_from_server(1, 0));  // no record is made for a reward
  EXPECT_EQ((std::vector<int32_t>{0, 7}), progress.index_list());
}

// A known stage's levels from the server are held to what its table allows
// (played next: 1 to the top + 1; due reward: -1 to the top), with one line
// each, so the enemies' level and count sums never see a wild level.
TEST_F(stage_progress, server_levels_are_held_to_the_stage_table_and_said_so) {
  std::vector<std::string> lines;
  engine::set_diagnostic_sink([&](std::string_view, std::string_view in_text) { lines.emplace_back(in_text); });
  stage_info_mgr& progress = stage_info_mgr::instance();
  EXPECT_TRUE(progress.load_from_server(0, INT32_MAX, INT32_MAX, INT32_MIN));
  EXPECT_EQ(progress.get_lv(0, false, false), 16);
  EXPECT_EQ(progress.get_item(0, false)->lv_for_reward(), 15);
  EXPECT_EQ(progress.get_clear_time(0), -1);
  EXPECT_EQ(lines.size(), 3u);
  lines.clear();
  EXPECT_TRUE(progress.load_from_server(1, 21, INT32_MIN, 5));
  EXPECT_EQ(progress.get_lv(1, false, false), 21);
  EXPECT_EQ(progress.get_item(1, false)->lv_for_reward(), -1);
  EXPECT_EQ(lines.size(), 1u);
  engine::set_diagnostic_sink(nullptr);
}

TEST_F(stage_progress, rewards_normal_once_sub_repeatedly_and_only_normal_confirmed_twice_never) {
  stage_info_mgr& progress = stage_info_mgr::instance();
  ASSERT_TRUE(progress.load_from_server(0, 2, 1, 0));
  const auto stage = stage_data_mgr::instance().get_item(0);
  const auto box = stage->get_reward_item(box_key_);
  const auto gold = stage->get_reward_item(gold_key_);
  EXPECT_TRUE(progress.add_reward(0, box.get(), 1, false));
  EXPECT_EQ(progress.get_item(0, false)->lv_for_reward(), 1);
  EXPECT_FALSE(progress.add_reward(0, box.get(), 1, true));
  EXPECT_EQ(progress.get_item(0, false)->lv_for_reward(), 1);
  EXPECT_TRUE(progress.add_reward(0, gold.get(), 1, true));
  EXPECT_TRUE(progress.add_reward(0, gold.get(), 1, true));
  EXPECT_EQ(progress.get_item(0, false)->lv_for_reward(), -1);
  EXPECT_FALSE(progress.add_reward(1, box.get(), 1, true));  // no record
  EXPECT_FALSE(progress.add_reward(0, nullptr, 1, true));
  ASSERT_EQ(receipts_.size(), 3u);
  EXPECT_EQ(receipts_[0].list_index, box->list_index());
  EXPECT_EQ(receipts_[0].reward_type, ns_reward::reward_enum::REWARD_BOX);
  EXPECT_FALSE(receipts_[0].is_received);
  EXPECT_EQ(receipts_[1].appear_type, 1);
  EXPECT_EQ(have(stat_type::REWARD_BOX), 1);
  EXPECT_EQ((std::vector<int32_t>{box->list_index(), gold->list_index()}),
            progress.get_item(0, false)->reward_index_list());
}

TEST_F(stage_progress, login_rows_load_and_recount_skipping_unreadable_numbers) {
  stage_info_mgr& progress = stage_info_mgr::instance();
  // Stage 1 is a dungeon at lv 12: its flag counts, the stage stats do not.
  const lib_network::packet answer = {"1", "0", "16", "15", "5", "1", "12", "-1", "0", "3", "x", "-1", "0", "end",
                                      "0", "0", "1", "0", "end"};
  int position = 0;  // the result code
  util_packet_retrieve reader;
  ASSERT_TRUE(reader.stage_retrieve(&answer, position));
  EXPECT_EQ(answer[static_cast<size_t>(position)], "end");
  ASSERT_TRUE(reader.reward_retrieve(&answer, position));
  EXPECT_EQ(position, 18);
  ASSERT_TRUE(progress.set_after_load());
  EXPECT_EQ((std::vector<int32_t>{0, 1}), progress.index_list());
  EXPECT_EQ(progress.get_lv(0, false, false), 16);
  EXPECT_EQ(have(stat_type::STAGE), 1);
  EXPECT_EQ(have(stat_type::STAGE_15), 1);
  EXPECT_EQ(have(stat_type::FLAG), 1);
  EXPECT_EQ(have(stat_type::REWARD_BOX), 1);  // the one reward row on a recorded stage
  progress.reset();
  EXPECT_FALSE(progress.set_after_load());
}

}  // namespace
}  // namespace map

namespace map {
namespace {

// The fixed rewards of a first clear: NORMAL entries of the level just
// cleared, each once, announced with the map's reward-take event.
TEST_F(stage_progress, a_clear_grants_the_due_normal_entries_of_its_level_once) {
  const auto stage = stage_data_mgr::instance().get_item(0);
  const int32_t gold_lv1 = add_entry(*stage, ns_reward::reward_enum::GOODS, 0, 50, appear::NORMAL);
  const int32_t gold_lv2 = add_entry(*stage, ns_reward::reward_enum::GOODS, 0, 70, appear::NORMAL);
  stage->set_reward_stage_lv(gold_lv2, 2);
  stage_info_mgr::instance().load_from_server(0, 2, 1, 0);
  const auto progress = stage_info_mgr::instance().get_item(0, false);
  std::vector<int64_t> announced;
  const auto on_take = map_mgr::instance().event_reward_take_succ.connect(
      [&announced](const std::shared_ptr<ns_reward::reward_full_data>& in_result) { announced.push_back(in_result->value()); });

  const auto granted = map_mgr::instance().take_must_reward_without_gacha(progress.get());
  ASSERT_TRUE(granted.has_value());
  std::vector<int64_t> values;
  for (const auto& result : *granted) values.push_back(result->value());
  EXPECT_EQ(values, (std::vector<int64_t>{1, 50}));  // the box and the level-1 gold; not SUB, not level 2
  EXPECT_EQ(announced, values);
  EXPECT_TRUE(progress->is_exist_reward(gold_lv1));
  ASSERT_EQ(receipts_.size(), 2u);
  EXPECT_FALSE(receipts_[1].is_received);
  EXPECT_EQ(receipts_[1].list_index, gold_lv1);

  // Taken once: a second call grants nothing; no reward level, or no record, gives none.
  EXPECT_TRUE(map_mgr::instance().take_must_reward_without_gacha(progress.get())->empty());
  progress->set_lv_for_reward(0);
  EXPECT_FALSE(map_mgr::instance().take_must_reward_without_gacha(progress.get()).has_value());
  EXPECT_FALSE(map_mgr::instance().take_must_reward_without_gacha(nullptr).has_value());
}

}  // namespace
}  // namespace map

/*
 * Checks the tactics tables in two ways: the packaged files for the rules other code leans on, and
 * small files written by a test for the odd cases of loading. Lookups by position, by sub-choices
 * and through the tactics manager are compared with each other. A last test, outside the fixture,
 * checks that start-up puts the tables and text refreshes at their expected steps.
 */
#include "abilities/tactics_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/tactics_enum.h"
#include "abilities/tactics_mgr.h"
#include "abilities/tactics_startup.h"
#include "abilities/tactics_test_support.h"
#include "engine/diagnostics.h"
#include "frame/table_load_order.h"
#include "frame/test_content_dir.h"
#include "frame/text_refresh_order.h"

namespace {

using namespace ns_tactics;
using type = tactics_enum::type;

class tactics_tables : public ::testing::Test {
 protected:
  void SetUp() override { tactics_test::load_packaged_tables(); }
  void TearDown() override {
    // The sink comes off first: it may hold a reference to a vector of the test that has just
    // ended, and the reload below could report into it. The reload then puts back tables that a
    // test replaced with its own.
    engine::set_diagnostic_sink({});
    tactics_test::load_packaged_tables();
  }
};

TEST_F(tactics_tables, packaged_rows_keep_the_position_invariants) {
  const local_base_data& base = local_base_data::instance();
  // One row per type, so a type's number can serve directly as its position in this table.
  ASSERT_EQ(base.item_count(), type::END);
  for (int t = 0; t < type::END; ++t) {
    auto row = base.get_data_using_index(t);
    ASSERT_TRUE(row) << t;
    EXPECT_EQ(row->index(), t);
    // Sub-choices to type gives the type back: no two rows share a triple.
    auto back = base.get_data(row->type1(), row->type2(), row->type3());
    EXPECT_EQ(back->index(), t);
    // Every sub-choice a row uses has a named row at that position.
    EXPECT_FALSE(tactics_mgr::instance().str_name_type1(row->type1()).empty()) << t;
    EXPECT_FALSE(tactics_mgr::instance().str_name_type2(row->type2()).empty()) << t;
    EXPECT_FALSE(tactics_mgr::instance().str_name_type3(row->type3()).empty()) << t;
  }
  // Two triples are pinned to literal numbers, because the loop above would also pass if the
  // sub-choices of whole rows were swapped consistently.
  auto attack_high = base.get_data_using_index(type::ATTACK_HIGH);
  EXPECT_EQ((std::vector<int>{attack_high->type1(), attack_high->type2(), attack_high->type3()}),
            (std::vector<int>{1, 1, 0}));
  auto formation = base.get_data_using_index(type::MOVE_FORMATION);
  EXPECT_EQ((std::vector<int>{formation->type1(), formation->type2(), formation->type3()}),
            (std::vector<int>{5, 0, 0}));
  // Each type offered by an action table must have a base row, otherwise the type could be stored
  // but not be described by its sub-choices.
  for (int action = tactics_enum::ATTACK; action < tactics_enum::END; ++action) {
    const local_data* table = tactics_mgr::instance().get_local_data(action);
    ASSERT_GT(table->item_count(), 0) << action;
    for (int32_t position : *table->index_list())
      EXPECT_TRUE(base.get_data_using_index(table->get_data_using_index(position)->base_index())) << action;
  }
  // As many rows as there are kinds, so a new kind in either enum also needs a row in its table.
  EXPECT_EQ(local_all_attack_data::instance().item_count(), tactics_enum::all_attack_type::END);
  EXPECT_EQ(local_all_move_data::instance().item_count(), tactics_enum::all_move_type::END);
  EXPECT_FALSE(tactics_mgr::instance().str_name(tactics_enum::all_move_type::DEFENSE_CRYSTAL).empty());
}

TEST_F(tactics_tables, defaults_come_from_row_zero_of_each_action_table) {
  const tactics_mgr& mgr = tactics_mgr::instance();
  EXPECT_EQ(mgr.get_default_type(tactics_enum::ATTACK), type::NONE);
  EXPECT_EQ(mgr.get_default_type(tactics_enum::HEAL), type::HP_CURRENT_LOW);
  EXPECT_EQ(mgr.get_default_type(tactics_enum::MOVE), type::MOVE_FORMATION);
  EXPECT_EQ(mgr.get_default_type(tactics_enum::MOVE_DEFENSE), type::MOVE_DEFENSE_LINE);
  // There is no table for this action, and the answer is NONE, the same value that ATTACK gets
  // from its own row zero.
  EXPECT_EQ(mgr.get_default_type(tactics_enum::NONE), type::NONE);
  // END and -1 lie just outside the valid range on either side, and these lookups answer null
  // there.
  EXPECT_EQ(mgr.get_data(tactics_enum::END, 0), nullptr);
  EXPECT_EQ(mgr.get_base_data(-1), nullptr);
  EXPECT_EQ(mgr.get_base_data(type::END), nullptr);
}

TEST_F(tactics_tables, base_lookup_takes_the_first_match_and_drops_misplaced_rows) {
  test_content_dir content;
  // Four rows at positions 0 to 3: positions 1 and 2 share the triple (1, 1, 0), and position 3
  // claims to be 7.
  content.write("data/tactics_base", R"({"infos":[{"i":0,"t_1":0,"t_2":0,"t_3":0},
    {"i":1,"t_1":1,"t_2":1,"t_3":0},{"i":2,"t_1":1,"t_2":1,"t_3":0},{"i":7,"t_1":2,"t_2":0,"t_3":0}]})");
  std::vector<std::string> lines;
  engine::set_diagnostic_sink([&](std::string_view tag, std::string_view text) {
    lines.push_back(std::string(tag) + ": " + std::string(text));
  });
  ASSERT_EQ(local_base_data::instance().load_data(), 1);
  EXPECT_EQ(local_base_data::instance().get_data(1, 1, 0)->index(), 1);
  EXPECT_EQ(local_base_data::instance().get_data_using_index(3), nullptr);
  // The triple (2, 0, 0) was held by the dropped row alone, so it can no longer be found by its
  // sub-choices either.
  EXPECT_EQ(local_base_data::instance().get_data(2, 0, 0), nullptr);
  // One line for the misplaced row; the repeated triple is accepted without a report.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("row 3"), std::string::npos) << lines[0];
}

TEST_F(tactics_tables, an_empty_name_key_stays_empty_and_keeps_its_text_on_a_language_change) {
  test_content_dir content;
  content.write("data/tactics_type2", R"({"infos":[{"i":0,"n":""},{"i":1,"n":"TACTICS_TYPE2_1"}]})");
  ASSERT_EQ(local_type2_data::instance().load_data(), 1);
  auto unnamed = local_type2_data::instance().get_data_using_index(0);
  EXPECT_EQ(unnamed->name(), "");
  // With no key there is nothing to look up, so the refresh answers 0 and leaves the name alone;
  // row 1 has a key and answers 1.
  EXPECT_EQ(unnamed->reset_str(), 0);
  EXPECT_EQ(local_type2_data::instance().get_data_using_index(1)->reset_str(), 1);
  // A missing file leaves the table as it was; an action table without rows defaults to NONE.
  content.write("data/tactics_heal", R"({"infos":[]})");
  // The packaged rows are thrown away first. If they stayed, the default would still be their
  // HP_CURRENT_LOW and the empty file would prove nothing.
  local_data_heal::instance().dispose();
  EXPECT_EQ(local_data_heal::instance().load_data(), 0);
  EXPECT_EQ(tactics_mgr::instance().get_default_type(tactics_enum::HEAL), type::NONE);
}

TEST(tactics_startup, joins_the_thirteen_load_steps_and_the_five_text_steps) {
  // Both registries are emptied first, so whatever is found below was put there by
  // install_tactics, and again at the end so that other tests do not inherit it.
  table_load_order::instance().reset();
  text_refresh_order::instance().reset();
  install_tactics();
  // Steps 12 to 24 are thirteen, one for each table. Steps count from 1 while the array counts
  // from 0, so step 12 is compared with element 11.
  for (int step = 12; step <= 24; ++step) {
    const local_json_data::local_data_base* table = table_load_order::instance().table_at(step);
    ASSERT_TRUE(table) << step;
    EXPECT_EQ(table->tag(), table_steps[static_cast<size_t>(step - 1)].tag);
  }
  // Pins one step by its literal tag: heal is fourth in load order, so 12 + 3 = 15. Tags are
  // compared as exact text, so a change of spelling must be made in both places.
  EXPECT_EQ(table_load_order::instance().table_at(15)->tag(), "tactics hehal data");
  for (auto step : {text_refresh_order::TACTICS_TYPE1, text_refresh_order::TACTICS_TYPE2,
                    text_refresh_order::TACTICS_TYPE3, text_refresh_order::TACTICS_ALL_ATTACK,
                    text_refresh_order::TACTICS_ALL_MOVE})
    EXPECT_TRUE(text_refresh_order::instance().has_step(step)) << step;
  table_load_order::instance().reset();
  text_refresh_order::instance().reset();
}

}  // namespace

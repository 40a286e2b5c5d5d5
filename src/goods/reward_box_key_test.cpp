/*
 * Checks the key table through its facade: lookup by grade, names after a language change, and the
 * table's place in the load order. The language file and the table are written to a test content
 * folder and loaded afresh for each test.
 */
#include <gtest/gtest.h>

#include "engine/app.h"
#include "frame/lang_mgr.h"
#include "frame/table_load_order.h"
#include "frame/test_content_dir.h"
#include "goods/reward_box_key_mgr.h"

namespace ns_reward_box_key {
namespace {

class reward_box_key_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the D and S2 names are given, the two grades whose names the tests read.
    content_.write("lang/lang_eng", R"({"infos":[{"i":"REWARD_BOX_KEY_D","s":"D key"},{"i":"REWARD_BOX_KEY_S2","s":"S2 key"}]})");
    content_.write("data/reward_box_key",
                   R"({"infos":[{"i":0,"n":"REWARD_BOX_KEY_D"},{"i":1,"n":"REWARD_BOX_KEY_C"},{"i":2,"n":"REWARD_BOX_KEY_B"},)"
                   R"({"i":3,"n":"REWARD_BOX_KEY_A"},{"i":4,"n":"REWARD_BOX_KEY_S"},{"i":5,"n":"REWARD_BOX_KEY_S2"}]})");
    // The language must be loaded before the table, since each record resolves its name while it
    // is being built.
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    ASSERT_EQ(local_data::instance().load_data(), 1);
  }
  // The table is a singleton, so its rows would otherwise carry over into the next test.
  void TearDown() override { local_data::instance().dispose(); }

  test_content_dir content_;
  engine::app app_;
};

TEST_F(reward_box_key_test, rows_are_found_by_grade_and_only_grades_0_to_5_exist) {
  const reward_box_key_mgr& keys = reward_box_key_mgr::instance();
  ASSERT_NE(keys.get_data(5), nullptr);
  EXPECT_EQ(keys.get_data(5)->index(), 5);
  EXPECT_EQ(keys.str_name(0), "D key");
  EXPECT_EQ(keys.str_name(5), "S2 key");
  // The numbers just outside both ends of the grade range.
  for (int32_t grade : {-1, 6}) {
    EXPECT_EQ(keys.get_data(grade), nullptr) << grade;
    EXPECT_EQ(keys.str_name(grade), "") << grade;
    EXPECT_EQ(keys.get_pic(grade), nullptr) << grade;
  }
}

TEST_F(reward_box_key_test, names_follow_a_language_change) {
  content_.write("lang/lang_eng", R"({"infos":[{"i":"REWARD_BOX_KEY_D","s":"Bronze key"}]})");
  ASSERT_EQ(lang_mgr::instance().init(true), 1);
  // Reloading the language alone does not touch the names already stored in the records; this call
  // resolves them again.
  EXPECT_EQ(local_data::instance().reset_str(), 1);
  EXPECT_EQ(reward_box_key_mgr::instance().str_name(0), "Bronze key");
}

TEST_F(reward_box_key_test, the_table_takes_its_load_step) {
  // The load order is shared by the whole process, so it is cleared before and after.
  table_load_order::instance().reset();
  EXPECT_EQ(table_load_order::instance().join(local_data::instance()), 1);
  EXPECT_EQ(table_load_order::instance().table_at(40), &local_data::instance());
  table_load_order::instance().reset();
}

}  // namespace
}  // namespace ns_reward_box_key

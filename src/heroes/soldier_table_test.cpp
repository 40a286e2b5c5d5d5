// The soldier table: job trees, depths and base caps.
#include <gtest/gtest.h>

#include <vector>

#include "heroes/soldier_test_fixture.h"

namespace {

using soldier_table = soldier_test::fixture;
using ns_unit::soldier::soldier_enum;

// Depth counts the steps back to a root, and the caps for depths 0, 1 and 2 are 30, 50 and 70.
// Depth 3 and the broken chain of kind 5 get 30. In these rows, transcendence is open just to the
// kinds without a next job: 0, 1 and 3 have one.
TEST_F(soldier_table, job_trees_give_depths_and_caps) {
  struct expect {
    int kind;
    int depth;
    int cap;
    bool can_transcend;
  };
  const std::vector<expect> cases = {
      {0, 0, 30, false}, {1, 1, 50, false}, {2, 1, 50, true}, {3, 2, 70, false},
      {4, 3, 30, true},   // a fourth job
      {5, -1, 30, true},  // its previous job has no row
      {6, -1, 70, true},  // SPECIAL
  };
  for (const expect& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto row = table().get_data_using_index(c.kind);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->job_tree_index(), c.depth);
    EXPECT_EQ(row->base_lv_max(), c.cap);
    EXPECT_EQ(row->is_transcedence_enable(), c.can_transcend);
  }
}

TEST_F(soldier_table, next_jobs_keep_table_order_and_skip_special_rows) {
  const auto root = table().get_data_using_index(0);
  // Row 6 names 0 as its previous job too, but is left out as SPECIAL.
  EXPECT_EQ(root->job_next_soldier_index_list(), (std::vector<soldier_enum::index>{kind(1), kind(2)}));
  // A kind already in the list is refused, so it holds no duplicates.
  EXPECT_FALSE(root->add_job_next_soldier_index(kind(1)));
  EXPECT_FALSE(root->has_job_next_soldier(soldier_enum::NONE));
  // A row without a price reads as -1, not as free.
  EXPECT_EQ(table().get_data_using_index(6)->buy_cost(), -1);
  EXPECT_EQ(table().get_data_using_index(6)->type(), soldier_enum::SPECIAL);
}

}  // namespace

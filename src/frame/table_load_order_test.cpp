/*
 * Joins tables that write to a journal to the shared table_load_order and reads the order of loads
 * and releases back from it. Each table takes its tag and resource from a table_step, which is
 * what join matches on. The order object lives as long as the process and holds plain pointers, so
 * the fixture empties it around each test.
 */
#include "frame/table_load_order.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/test_content_dir.h"

namespace {

// A single field is enough, so one short text can serve as the content of any table.
struct row_record {
  int32_t v = 0;
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("v", in_self.v);
  }
};
struct row_model {
  int32_t v = 0;
};

// A table that notes its loads and releases in a shared journal.
class journal_table : public local_json_data::local_data_abstract<row_model, row_record> {
 public:
  journal_table(const table_step& in_step, std::vector<std::string>& io_journal)
      : local_data_abstract(std::string(in_step.tag), std::string(in_step.resource)), journal_(io_journal) {}
  int load_data() override {
    // Noted before the base class loads, so a load that finds no text still leaves its entry.
    journal_.push_back("load " + filename_);
    return local_data_abstract::load_data();
  }
  void dispose() override {
    journal_.push_back("dispose " + filename_);
    local_data_abstract::dispose();
  }
  std::shared_ptr<row_model> make_data(const row_record* in_data) override {
    return std::make_shared<row_model>(row_model{in_data->v});
  }

 private:
  std::vector<std::string>& journal_;
};

class table_load_order_test : public testing::Test {
 protected:
  void SetUp() override { table_load_order::instance().reset(); }
  // Runs before the fixture's members are destroyed, so the shared object does not keep pointers
  // to the tables in tables_.
  void TearDown() override { table_load_order::instance().reset(); }

  // Joins a table at every step, in reverse so joining order cannot decide the load order.
  void join_all() {
    // tables_ is filled in step order and only joined in reverse, so tables_[i] belongs to step i
    // + 1.
    for (const table_step& step : table_steps) tables_.push_back(std::make_unique<journal_table>(step, journal_));
    for (auto it = tables_.rbegin(); it != tables_.rend(); ++it)
      ASSERT_EQ(table_load_order::instance().join(**it), 1) << (*it)->filename();
  }

  test_content_dir content_;
  std::vector<std::string> journal_;
  std::vector<std::unique_ptr<journal_table>> tables_;
};

TEST_F(table_load_order_test, loads_in_step_order_then_releases_the_staging_tables) {
  join_all();
  table_load_order::instance().load_all();
  // 51 loads and 10 releases. Asserted, because the loops below index up to entry 60.
  ASSERT_EQ(journal_.size(), 61u);
  for (size_t i = 0; i < table_steps.size(); ++i)
    EXPECT_EQ(journal_[i], "load " + std::string(table_steps[i].resource));
  // Spelled out here and not read from staging_release_order, so a change to that list makes this
  // test fail.
  const char* released[] = {"skill_active",          "skill_passive",         "equipment_ability",
                            "equipment_stat_weapon", "equipment_stat_shield", "equipment_stat_ring",
                            "equipment_stat_necklace", "card_normal",         "card_normal_ability",
                            "card_monster"};
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(journal_[51 + i], std::string("dispose data/") + released[i]);
}

TEST_F(table_load_order_test, attachment_tables_follow_their_owners) {
  auto step_of = [](std::string_view in_resource) {
    for (const table_step& s : table_steps)
      if (s.resource == in_resource) return s.step;
    // Steps start at 1, so 0 marks an unknown resource; a pair with either or both names missing
    // then fails the + 1 comparison too.
    return 0;
  };
  EXPECT_EQ(step_of("data/card_normal_ability"), step_of("data/card_normal") + 1);
  EXPECT_EQ(step_of("data/reward_box_reward"), step_of("data/reward_box") + 1);
  EXPECT_EQ(step_of("data/obj_make_condition"), step_of("data/obj_make") + 1);
  EXPECT_EQ(step_of("data/mission_level"), step_of("data/mission") + 1);
  EXPECT_EQ(table_steps.front().resource, "data/buff");
  EXPECT_EQ(table_steps.back().resource, "data/mission_level");
}

TEST_F(table_load_order_test, a_missing_table_text_leaves_only_that_table_empty) {
  for (const table_step& step : table_steps)
    if (step.resource != "data/shop") content_.write(step.resource, R"({"infos":[{"v":1}]})");
  join_all();
  table_load_order::instance().load_all();
  for (const auto& table : tables_) {
    // The index comes from the element's address, so the loop must bind by reference; a copy would
    // not lie inside the vector.
    const table_step& step = table_steps[static_cast<size_t>(&table - &tables_[0])];
    // Staging tables do load their row, but load_all has disposed them by now, so they count 0
    // just as the shop table does.
    int expected = step.resource == "data/shop" || step.staging ? 0 : 1;
    EXPECT_EQ(table->item_count(), expected) << step.resource;
  }
}

TEST_F(table_load_order_test, the_after_load_call_runs_right_after_its_step) {
  // Index 27 is step 28; the assertion below catches a shift of the rows.
  const table_step& card = table_steps[27];
  ASSERT_EQ(card.resource, "data/card");
  journal_table card_table(card, journal_);
  journal_table buff_table(table_steps[0], journal_);
  ASSERT_EQ(table_load_order::instance().join(card_table, [this] { journal_.push_back("check_exception"); }), 1);
  ASSERT_EQ(table_load_order::instance().join(buff_table), 1);
  table_load_order::instance().load_all();
  // The card table joined first but loads second, and its callback comes straight after its load.
  // Neither table is a staging one, so no release follows.
  EXPECT_EQ(journal_, (std::vector<std::string>{"load data/buff", "load data/card", "check_exception"}));
}

TEST_F(table_load_order_test, join_refuses_tables_without_a_step_and_a_taken_step) {
  std::vector<std::string> ignored;
  journal_table buff(table_steps[0], ignored);
  journal_table other_buff(table_steps[0], ignored);
  // Each altered row differs from the real one in a single field, which shows that the tag and the
  // resource must both match.
  table_step wrong_tag = table_steps[0];
  wrong_tag.tag = "buffs";
  journal_table mistagged(wrong_tag, ignored);
  table_step unknown = table_steps[0];
  unknown.resource = "data/stage";
  journal_table stage(unknown, ignored);

  EXPECT_EQ(table_load_order::instance().join(buff), 1);
  EXPECT_EQ(table_load_order::instance().join(buff), 1);
  EXPECT_EQ(table_load_order::instance().join(other_buff), 0);
  EXPECT_EQ(table_load_order::instance().join(mistagged), 0);
  EXPECT_EQ(table_load_order::instance().join(stage), 0);
  EXPECT_EQ(table_load_order::instance().table_at(1), &buff);
  // Step 2 exists but nobody joined it, while 0 and 52 lie just outside the range; all three
  // answer null.
  EXPECT_EQ(table_load_order::instance().table_at(2), nullptr);
  EXPECT_EQ(table_load_order::instance().table_at(0), nullptr);
  EXPECT_EQ(table_load_order::instance().table_at(52), nullptr);
}

}  // namespace

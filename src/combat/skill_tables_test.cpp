/*
 * Checks that skill rows are joined correctly from the three tables, from loading up to the values
 * they answer. The base fixture empties the shared tables and the load order after each test, and
 * the derived one adds a content directory for tables the test writes itself. Further tests cover
 * broken JSON, a language change and the copying of skill_effect_data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/skill_effect_data.h"
#include "combat/skill_local_data.h"
#include "engine/app.h"
#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "frame/table_load_order.h"
#include "frame/test_content_dir.h"

namespace ns_skill {
namespace {

using use = skill_enum::use_type;

class skill_tables_test : public ::testing::Test {
 protected:
  void TearDown() override {
    local_data::instance().dispose();
    local_active_data::instance().dispose();
    local_passive_data::instance().dispose();
    table_load_order::instance().reset();
  }
  // Active and passive rows must be in place before the skill table, whose rows pick up their use
  // data during the load.
  static void load_three() {
    local_active_data::instance().load_data();
    local_passive_data::instance().load_data();
    local_data::instance().load_data();
  }
  engine::app app_;
};

TEST_F(skill_tables_test, start_up_loads_the_samples_and_skill_rows_outlive_the_staging_tables) {
  // The language comes first, since the names and descriptions checked below are language texts.
  ASSERT_EQ(lang_mgr::instance().init(true), 1);
  table_load_order& order = table_load_order::instance();
  order.reset();
  EXPECT_EQ(order.join(local_active_data::instance()), 1);
  EXPECT_EQ(order.join(local_passive_data::instance()), 1);
  EXPECT_EQ(order.join(local_data::instance()), 1);
  // Only three tables have joined since the reset, yet they answer at 3 and 5, so a position is
  // not simply the count of joins.
  EXPECT_EQ(order.table_at(3), &local_active_data::instance());
  EXPECT_EQ(order.table_at(5), &local_data::instance());
  order.load_all();

  // The staging tables are already empty here, so what the skill rows answer below must come from
  // data they hold themselves.
  EXPECT_EQ(local_active_data::instance().item_count(), 0);
  EXPECT_EQ(local_passive_data::instance().item_count(), 0);
  const auto fireball = local_data::instance().get_data_using_index(0);
  ASSERT_TRUE(fireball);
  EXPECT_EQ(fireball->use_type(), use::ACTIVE);
  EXPECT_EQ(fireball->name(), "Fireball");
  EXPECT_EQ(fireball->desc_brief(), "A fireball at one enemy");
  EXPECT_EQ(fireball->filename(), "fireball");
  EXPECT_EQ(fireball->action_type(), skill_enum::ATTACK);
  EXPECT_EQ(fireball->target_team(), 1);
  EXPECT_EQ(fireball->trigger_type(), 0);
  EXPECT_EQ(fireball->buff_index(), -1);
  EXPECT_EQ(fireball->knock_back_distance(), 0.0f);
  EXPECT_FALSE(fireball->is_prob_independent());
  EXPECT_EQ(fireball->ability_index(), -1);

  const auto passive = local_data::instance().get_data_using_index(1);
  ASSERT_TRUE(passive);
  EXPECT_EQ(passive->use_type(), use::PASSIVE);
  EXPECT_EQ(passive->ability_index(), 46);
  // A passive skill has no active row behind it, so its action type stays at -1.
  EXPECT_EQ(passive->action_type(), -1);
}

class skill_rows_test : public skill_tables_test {
 protected:
  test_content_dir content_;
};

TEST_F(skill_rows_test, only_p_i_1_makes_the_probability_independent) {
  // The five rows cover 0, 2, 1, -1 and an absent field. Only row 2, with exactly 1, may answer
  // true; a test for "not zero" or "above zero" would fail on row 1.
  content_.write("data/skill_active",
                 R"({"infos":[{"i":0,"p_i":0},{"i":1,"p_i":2},{"i":2,"p_i":1},{"i":3,"p_i":-1},{"i":4}]})");
  content_.write("data/skill", R"({"infos":[{"i":0,"u_t":0,"u_t_i":0},{"i":1,"u_t":0,"u_t_i":1},)"
                               R"({"i":2,"u_t":0,"u_t_i":2},{"i":3,"u_t":0,"u_t_i":3},{"i":4,"u_t":0,"u_t_i":4}]})");
  load_three();
  const std::vector<bool> expected = {false, false, true, false, false};
  for (int32_t row = 0; row < 5; ++row) {
    const auto skill = local_data::instance().get_data_using_index(row);
    ASSERT_TRUE(skill) << row;
    EXPECT_EQ(skill->is_prob_independent(), expected[row]) << row;
    EXPECT_EQ(skill->knock_back_distance(), 0.0f) << row;
  }
}

TEST_F(skill_rows_test, a_row_past_the_active_table_keeps_no_use_and_answers_minus_1) {
  // The single active row has values other than -1 in the fields checked, so a skill row wrongly
  // linked to it would show.
  content_.write("data/skill_active", R"({"infos":[{"i":0,"a_t":2,"t_tm":0,"b_i":3,"t_t":1}]})");
  // Four ways to find no use: row 5 of a table with one row, row -1, the unknown use type 7, and a
  // passive row when this test writes no passive table.
  content_.write("data/skill", R"({"infos":[{"i":0,"u_t":0,"u_t_i":5},{"i":1,"u_t":0,"u_t_i":-1},)"
                               R"({"i":2,"u_t":7,"u_t_i":0},{"i":3,"u_t":1,"u_t_i":0}]})");
  load_three();
  for (int32_t row = 0; row < 4; ++row) {
    const auto skill = local_data::instance().get_data_using_index(row);
    ASSERT_TRUE(skill) << "the row stays in the table: " << row;
    EXPECT_EQ(skill->use_type(), use::NONE) << row;
    EXPECT_EQ(skill->action_type(), -1) << row;
    EXPECT_EQ(skill->target_team(), -1) << row;
    EXPECT_EQ(skill->buff_index(), -1) << row;
    EXPECT_EQ(skill->trigger_type(), -1) << row;
    EXPECT_FALSE(skill->is_prob_independent()) << row;
  }
}

TEST_F(skill_rows_test, a_damaged_table_stays_empty_with_one_diagnostics_line) {
  std::vector<std::string> lines;
  engine::set_diagnostic_sink([&](std::string_view in_tag, std::string_view in_text) {
    lines.push_back(std::string(in_tag) + " " + std::string(in_text));
  });
  // The text stops before its closing brackets, so the parse fails although the first row's fields
  // look complete.
  content_.write("data/skill", R"({"infos":[{"i":0,"u_t":0)");
  EXPECT_EQ(local_data::instance().load_data(), 0);
  // The sink refers to the local list, so it has to go before the test ends. The check above is an
  // EXPECT, which carries on after a failure, so this line is still reached.
  engine::set_diagnostic_sink({});
  EXPECT_EQ(local_data::instance().item_count(), 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("skill data"), std::string::npos) << lines[0];
}

TEST_F(skill_rows_test, texts_follow_a_language_change_without_a_reload) {
  content_.write("lang/lang_eng", R"({"infos":[{"i":"N","s":"Old"},{"i":"D","s":"Old text"}]})");
  ASSERT_EQ(lang_mgr::instance().init(true), 1);
  content_.write("data/skill", R"({"infos":[{"i":0,"n":"N","d":"D","d_b":"B"}]})");
  load_three();
  EXPECT_EQ(local_data::instance().get_data_using_index(0)->name(), "Old");
  // The second language file drops D and adds B, so one refresh shows a changed text, a lost one
  // and a new one.
  content_.write("lang/lang_eng", R"({"infos":[{"i":"N","s":"New"},{"i":"B","s":"Brief"}]})");
  ASSERT_EQ(lang_mgr::instance().init(true), 1);
  // reset_str() re-reads the texts of the loaded rows from the language manager; the skill table
  // itself is not loaded again.
  EXPECT_EQ(local_data::instance().reset_str(), 1);
  const auto skill = local_data::instance().get_data_using_index(0);
  EXPECT_EQ(skill->name(), "New");
  // A key missing from the new language gives an empty text and must not keep "Old text".
  EXPECT_EQ(skill->desc(), "");
  EXPECT_EQ(skill->desc_brief(), "Brief");
  local_data::instance().dispose();
  // With no rows left there is nothing to refresh, and the answer turns to 0.
  EXPECT_EQ(local_data::instance().reset_str(), 0);
}

TEST(skill_effect_data_test, a_clone_copies_every_field_and_owns_its_dps_record) {
  auto dps = std::make_shared<ns_unit::hurt_dps_data>(40, 1.5f, ns_buff::buff_enum::POISON, ns_unit::unit_enum::HERO,
                                                      3, engine::ref<engine::component>{});
  // Both flags are false because their defaults are true; a clone that forgot one would otherwise
  // pass unnoticed.
  const skill_effect_data src(7, ns_buff::buff_enum::POISON, dps, 12, false, 100, 200, 3.0f, 1.2f, 0.4f, 1.5f, 6.0f,
                              2.0f, false);
  skill_effect_data copy;
  // A null source is refused with false, and the same object can still be cloned into afterwards.
  EXPECT_FALSE(copy.clone(nullptr));
  ASSERT_TRUE(copy.clone(&src));
  EXPECT_EQ(copy.skill_index(), 7);
  EXPECT_EQ(copy.buff_index(), ns_buff::buff_enum::POISON);
  EXPECT_EQ(copy.damage(), 12);
  EXPECT_FALSE(copy.is_enable_knock_back());
  EXPECT_EQ(copy.attack(), 100);
  EXPECT_EQ(copy.skill_attack(), 200);
  EXPECT_EQ(copy.duration(), 3.0f);
  EXPECT_EQ(copy.ratio(), 1.2f);
  EXPECT_EQ(copy.probability(), 0.4f);
  EXPECT_EQ(copy.critical_ratio(), 1.5f);
  EXPECT_EQ(copy.range(), 6.0f);
  EXPECT_EQ(copy.range_circle(), 2.0f);
  EXPECT_FALSE(copy.is_enable_dodge());
  ASSERT_NE(copy.dps_data(), nullptr);
  // The pointers must differ while the contents agree: the clone makes its own record instead of
  // sharing the source's.
  EXPECT_NE(copy.dps_data(), src.dps_data());
  EXPECT_EQ(copy.dps_data()->skill_attack(), 40);
  EXPECT_EQ(copy.dps_data()->unit_index(), 3);

  const skill_effect_data defaults;
  EXPECT_EQ(defaults.skill_index(), -1);
  EXPECT_TRUE(defaults.is_enable_knock_back());
  EXPECT_TRUE(defaults.is_enable_dodge());
  EXPECT_EQ(defaults.range_circle(), -1.0f);
}

}  // namespace
}  // namespace ns_skill

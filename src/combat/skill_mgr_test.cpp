/*
 * Checks the skill manager against small tables written anew for each test: a heal, an attack, a
 * summon and a stage skill. Skills left out of the tables cover the missing-row case. The language
 * file holds short patterns, so an expected text shows which placeholder each value went to.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/skill_links.h"
#include "combat/skill_mgr.h"
#include "combat/skill_table_fixture.h"
#include "engine/app.h"
#include "frame/lang_mgr.h"

namespace ns_skill {
namespace {

using idx = skill_enum::index;

class skill_mgr_test : public ::testing::Test {
 protected:
  void SetUp() override {
    content_.write("lang/lang_eng",
                   R"({"infos":[{"i":"HEAL_N","s":"Heal"},{"i":"HEAL_D","s":"{4} {0}|{1}|{2}|{3}|{5}|{6}|{7}"},)"
                   R"({"i":"ABILITY_PROB","s":"at {0}"},{"i":"ABILITY_RANGE","s":"in {0}"},)"
                   R"({"i":"ABILITY_RANGE2","s":"{0}circle {1}"},{"i":"TARGET_TYPE_ALL","s":"allies"},)"
                   R"({"i":"ABILITY_PROB_INDEPENDENT","s":" [each]"},{"i":"PLAIN","s":"no numbers"}]})");
    // Must succeed before the tables load, because a skill copies its texts while it loads.
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    skill_test_row heal = active_row(skill_enum::HEAL, 0);
    heal.name_key = "HEAL_N";
    heal.desc_key = "HEAL_D";
    table_.add(idx::HEAL_PRING, heal);
    skill_test_row fireball = active_row(skill_enum::ATTACK, 1);
    // This text has no placeholders, so the values passed in must leave it unchanged.
    fireball.desc_key = "PLAIN";
    table_.add(idx::FIREBALL_TYPE1, fireball);
    table_.add(idx::MAKE_GHOST, active_row(skill_enum::SUMMON, 0));
    table_.add(idx::STAGE_PASS_INFINITY_TOWER, active_row(skill_enum::ACTION_NONE, 1));
    table_.load();
  }
  // The links are process-wide, so a name function set by one test would reach the next.
  void TearDown() override { skill_links::instance().reset_to_defaults(); }

  // Members are built in this order and destroyed in reverse. The table fixture is given content_,
  // so content_ has to come first.
  test_content_dir content_;
  engine::app app_;
  skill_table_fixture table_{content_};
};

// Makes one call per row with ratio and probability fixed at 0.5, so only the listed values decide
// the outcome.
TEST_F(skill_mgr_test, check_exception_finds_the_inconsistent_active_skills) {
  const skill_mgr& mgr = skill_mgr::instance();
  const int32_t heal = static_cast<int32_t>(idx::HEAL_PRING);
  const int32_t fireball = static_cast<int32_t>(idx::FIREBALL_TYPE1);
  const int32_t ghost = static_cast<int32_t>(idx::MAKE_GHOST);
  struct row {
    int32_t skill;
    float cooltime;
    int32_t target_type;
    float circle;
    // True means the parameters are inconsistent, not that they pass.
    bool expect;
  };
  const row rows[] = {
      {heal, 0.5f, skill_enum::ALL, 0.0f, true},          // cooldown below 1 s
      {fireball, 5.0f, skill_enum::MYSELF, 0.0f, true},   // an attack on oneself
      {ghost, 5.0f, skill_enum::ONE, 0.0f, true},         // a ghost needs its circle
      {ghost, 5.0f, skill_enum::ONE, 2.0f, false},
      {heal, 5.0f, skill_enum::ALL, 2.0f, true},          // a circle on a many-unit type
      {heal, 5.0f, skill_enum::SQUAD, 0.0f, false},       // own side: fine
      {fireball, 5.0f, skill_enum::SQUAD, 0.0f, true},    // the squad of the enemy
      {heal, 5.0f, skill_enum::ALL, 0.0f, false},
      {-1, 0.0f, -1, 0.0f, false},                        // no skill at all
      {static_cast<int32_t>(idx::THUNDER), 5.0f, skill_enum::ALL, 0.0f, true},  // no row
  };
  for (const row& r : rows)
    EXPECT_EQ(mgr.check_exception(r.skill, 0.5f, 0.5f, r.cooltime, r.target_type, r.circle), r.expect)
        << r.skill << " " << r.target_type;
  // The same values as the accepted heal row with a circle of 0, except that the probability drops
  // from 0.5 to 0, so that change alone causes the true.
  EXPECT_TRUE(mgr.check_exception(heal, 0.5f, 0.0f, 5.0f, skill_enum::ALL, 0.0f)) << "probability 0";
}

TEST_F(skill_mgr_test, kind_questions_follow_the_fixed_sets_and_the_rows) {
  const int32_t stage_pass = static_cast<int32_t>(idx::STAGE_PASS_INFINITY_TOWER);
  // The two calls differ only in the flag, which alone decides for this skill.
  EXPECT_FALSE(skill_mgr::is_active_but_passive(stage_pass, false));
  EXPECT_TRUE(skill_mgr::is_active_but_passive(stage_pass, true));
  // Needs both the fixed set and the row added in SetUp().
  EXPECT_TRUE(skill_mgr::is_use_one_time(stage_pass));
  EXPECT_TRUE(skill_mgr::is_use_skill_value(static_cast<int32_t>(idx::HEAL_PRING)));
  EXPECT_FALSE(skill_mgr::is_use_skill_value(static_cast<int32_t>(idx::FIREBALL_TYPE1)));
  EXPECT_TRUE(skill_mgr::is_range_circle_need(static_cast<int32_t>(idx::MAKE_GHOST)));
  EXPECT_FALSE(skill_mgr::is_direct_start(static_cast<int32_t>(idx::AGRO_SKILL_ATK))) << "no row";
  // Summoning is not among attack, heal, buff and debuff, the actions that need a target.
  EXPECT_FALSE(skill_mgr::is_target_need(skill_enum::SUMMON));
}

TEST_F(skill_mgr_test, the_description_fills_its_placeholders_in_order) {
  const skill_mgr& mgr = skill_mgr::instance();
  skill_desc_values values{.ratio = 0.3f, .prob = 0.25f, .cooltime = 12.25f, .duration = 3.0f, .range = 4.0f,
                           .target_type = skill_enum::ALL, .skill_attack = 500, .use_brief = true};
  // Placeholder 4 is the quoted name, 0 the ratio 0.3 as 30%, 1 the chance, 2 the cooldown, 3 the
  // duration, 5 the target words, 6 the value 500 * 0.3 = 150 and 7 the range. The cooldown 12.25
  // lies midway between 12.2 and 12.3, and the lower one is expected.
  EXPECT_EQ(mgr.str_desc(static_cast<int32_t>(idx::HEAL_PRING), values), "'Heal' 30%|at 25%|12.2|3|allies |150|in 4");
  // The range stays 4, yet placeholder 7 now takes the circle pattern with 1.5 and placeholder 5
  // is empty.
  values.range_circle = 1.5f;
  EXPECT_EQ(mgr.str_desc(static_cast<int32_t>(idx::HEAL_PRING), values), "'Heal' 30%|at 25%|12.2|3||150|circle 1.5")
      << "a circle drops the target words and shows its radius";
  // Assigning a whole new value resets the fields not named, so the circle, range and target type
  // above do not carry over.
  values = {.ratio = 0.3f, .prob = 0.25f, .skill_attack = 0};
  EXPECT_EQ(mgr.str_desc(static_cast<int32_t>(idx::FIREBALL_TYPE1), values), "no numbers");
  EXPECT_EQ(mgr.str_desc(-1, values), "");
}

TEST_F(skill_mgr_test, value_and_chance_texts_at_their_limits) {
  const util_str str;
  // A heal with skill attack 0 gives a question mark rather than 0; an attack skill gives no value
  // even at 500.
  EXPECT_EQ(str.str_value(static_cast<int32_t>(idx::HEAL_PRING), 0, 0.3f), "?");
  EXPECT_EQ(str.str_value(static_cast<int32_t>(idx::FIREBALL_TYPE1), 500, 0.3f), "");
  // A chance of 1 and a chance of 0 both give no text, while 0.25 in the test above gives one.
  EXPECT_EQ(skill_mgr::instance().str_prob(1.0f), "");
  EXPECT_EQ(skill_mgr::instance().str_prob(0.0f), "");
}

TEST_F(skill_mgr_test, target_words_name_a_single_hero_or_the_side) {
  // Only hero 1 gets a name here, so asking for another index would give a question mark and fail
  // the test.
  skill_links::instance().hero_name = [](int32_t in_hero) { return in_hero == 1 ? std::string("Arina") : "?"; };
  const skill_mgr& mgr = skill_mgr::instance();
  EXPECT_EQ(mgr.str_target_type(skill_enum::HERO_UNIQUE_ARINA, 0), "Arina ");
  EXPECT_EQ(mgr.str_target_type(skill_enum::ALL, 0), "allies ");
  // This type gives no words even with a team; ALL gives words for team 0 but none for team -1.
  EXPECT_EQ(mgr.str_target_type(skill_enum::TEAM_MY, 0), "");
  EXPECT_EQ(mgr.str_target_type(skill_enum::ALL, -1), "");
}

}  // namespace
}  // namespace ns_skill

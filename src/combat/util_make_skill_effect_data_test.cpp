/*
 * Checks the builder's arithmetic and fallbacks against small ability and skill tables written for
 * each test. SetUp loads the tables and then makes the source unit; the tests grant abilities to
 * that unit and compare results. Several checks depend on order, because a value without the bonus
 * has to be read before give_ability changes the unit.
 */
#include "combat/util_make_skill_effect_data.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/hit_test_fixture.h"
#include "combat/skill_mgr.h"
#include "combat/skill_obj_data.h"
#include "combat/skill_table_fixture.h"

namespace ns_skill_obj {
namespace {

using team = ns_team::team_enum;
using idx = ns_skill::skill_enum::index;
using T = ns_skill::skill_enum;
using ab = ns_ability::ability_enum;

class skill_record_test : public ns_unit::hit_test {
 protected:
  void SetUp() override {
    hit_test::SetUp();
    // Probability-kind rows for the abilities the builder reads.
    std::string rows;
    // The rows are positional, so entry i must describe ability i, and abilities the builder tests
    // don't need are filled with null. The loop ends at BUFF_DURATION_SEC_ADD; an ability with a
    // higher index would need a longer table.
    for (int32_t i = 0; i <= ab::BUFF_DURATION_SEC_ADD; ++i) {
      if (i > 0) rows += ",";
      const bool used = i == ab::SKILL_DAMAGE_ADD || i == ab::SKILL_PROB_ADD || i == ab::DAZZLE_ATTACK ||
                        i == ab::SKILL_DAMAGE_ADD_SHORT_RANGE_UNIT || i == ab::BUFF_DURATION_SEC_ADD;
      rows += used ? R"({"i":)" + std::to_string(i) + R"(,"t":4,"e_t":1})" : "null";
    }
    content_.write("data/ability", R"({"infos":[)" + rows + "]}");
    // A failed load is fatal in SetUp, so the test body does not run on missing ability rows.
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
    table_.add(idx::FIREBALL_TYPE1, ns_skill::active_row(T::ATTACK, 1));
    ns_skill::skill_test_row sonata = ns_skill::active_row(T::BUFF, 1);
    // The row carries SLOW so that the swap to the dazzle buff shows up as a change.
    sonata.buff_index = ns_buff::buff_enum::SLOW;
    table_.add(idx::SONATA, sonata);
    // Both skill rows have to be added before this load.
    table_.load();
    from_ = make_unit(team::MY_TEAM);
  }
  const ns_ability::ability_container* abilities() const { return from_->brain()->ability_data(); }

  ns_skill::skill_table_fixture table_{content_};
  util_make_skill_effect_data builder_;
  ns_unit::test_unit* from_ = nullptr;
};

TEST_F(skill_record_test, ability_bonuses_raise_ratio_chance_and_long_durations_with_caps) {
  const int32_t fireball = static_cast<int32_t>(idx::FIREBALL_TYPE1);
  // No ability is granted yet, so the value passes through unchanged.
  EXPECT_FLOAT_EQ(builder_.get_ratio(fireball, abilities(), 49.0f, T::ATTACK, -1), 49.0f);
  give_ability(*from_, ab::SKILL_DAMAGE_ADD, 3.0f);
  give_ability(*from_, ab::SKILL_PROB_ADD, 0.2f);
  give_ability(*from_, ab::BUFF_DURATION_SEC_ADD, 2.0f);
  // 49 + 3 = 52, cut to the cap of 50.
  EXPECT_FLOAT_EQ(builder_.get_ratio(fireball, abilities(), 49.0f, T::ATTACK, -1), 50.0f);
  EXPECT_FLOAT_EQ(builder_.get_ratio(fireball, abilities(), 1.0f, T::BUFF, -1), 1.0f);  // neither attack nor dps
  EXPECT_FLOAT_EQ(builder_.get_ratio(fireball, nullptr, 49.0f, T::ATTACK, -1), 49.0f);
  EXPECT_FLOAT_EQ(builder_.get_prob(abilities(), 0.5f), 0.7f);
  // 0.5 is under the threshold of 1 and gets nothing, while exactly 1.0 qualifies and becomes 3.0.
  EXPECT_FLOAT_EQ(builder_.get_duration(abilities(), 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(builder_.get_duration(abilities(), 1.0f), 3.0f);

  // The unit form reads the unit's own skill values.
  ns_unit::unit_base_stat base;
  base.skill_index = fireball;
  base.skill_ratio = 2.0f;
  base.skill_probability = 0.4f;
  base.skill_duration = 1.5f;
  base.skill_range = 3.0f;
  // The values go into the unit's data, from which the unit form takes them; the abilities granted
  // above still apply.
  from_->data()->set_skill_info(base);
  const auto record = builder_.make_skill_effect_data(from_, ns_skill::skill_mgr::get_data(idx::FIREBALL_TYPE1).get(),
                                                      true);
  ASSERT_NE(record, nullptr);
  // The bonuses arrive once each: 2 + 3 = 5 for the ratio, 0.4 + 0.2 = 0.6 for the probability and
  // 1.5 + 2 = 3.5 for the duration.
  EXPECT_FLOAT_EQ(record->ratio(), 5.0f);
  EXPECT_NEAR(record->probability(), 0.6f, 1e-6f);
  EXPECT_FLOAT_EQ(record->duration(), 3.5f);
  EXPECT_FLOAT_EQ(record->range(), 3.0f);
  EXPECT_TRUE(record->is_enable_knock_back());
  EXPECT_TRUE(record->is_enable_dodge());
}

TEST_F(skill_record_test, a_use_without_its_own_record_is_built_from_its_source) {
  skill_obj_data data;
  EXPECT_EQ(builder_.make_skill_effect_data(data), nullptr);  // no source, no record
  data.from = from_;
  data.skill_effect_data = std::make_shared<ns_skill::skill_effect_data>();
  // This compares pointers, so it proves that the attached record itself is returned, even though
  // the skill index is still -1.
  EXPECT_EQ(builder_.make_skill_effect_data(data), data.skill_effect_data);
  data.skill_effect_data = nullptr;
  EXPECT_EQ(builder_.make_skill_effect_data(data), nullptr);  // skill index -1
}

TEST_F(skill_record_test, sonata_dazzles_with_the_dazzle_ability) {
  const int32_t sonata = static_cast<int32_t>(idx::SONATA);
  EXPECT_EQ(builder_.get_buff_index(sonata, abilities(), ns_buff::buff_enum::SLOW), ns_buff::buff_enum::SLOW);
  give_ability(*from_, ab::DAZZLE_ATTACK, 1.0f);
  EXPECT_EQ(builder_.get_buff_index(sonata, abilities(), ns_buff::buff_enum::SLOW), ns_buff::buff_enum::DAZZLE_ATTACK);
  // The dazzle ability is held by now, yet a skill other than Sonata keeps its default buff.
  EXPECT_EQ(builder_.get_buff_index(static_cast<int32_t>(idx::FIREBALL_TYPE1), abilities(), -1), -1);
}

TEST_F(skill_record_test, the_damage_add_ratio_of_a_skill_hit) {
  ns_unit::test_unit* target = make_unit(team::ENEMY_TEAM);
  const int32_t fireball = static_cast<int32_t>(idx::FIREBALL_TYPE1);
  EXPECT_FLOAT_EQ(builder_.get_damage_add_ratio(from_, target, fireball, 1.5f), 0.5f);
  // 30 - 1 = 29, cut to the limit of 10.
  EXPECT_FLOAT_EQ(builder_.get_damage_add_ratio(from_, target, fireball, 30.0f), 10.0f);
  // Sonata's row is a buff, so the result is 0 and not 3 - 1 = 2.
  EXPECT_FLOAT_EQ(builder_.get_damage_add_ratio(from_, target, static_cast<int32_t>(idx::SONATA), 3.0f), 0.0f);
  give_ability(*from_, ab::SKILL_DAMAGE_ADD_SHORT_RANGE_UNIT, 0.25f);  // the target is a short-range unit
  // 1.5 - 1 = 0.5, plus the short-range bonus of 0.25.
  EXPECT_FLOAT_EQ(builder_.get_damage_add_ratio(from_, target, fireball, 1.5f), 0.75f);
}

}  // namespace
}  // namespace ns_skill_obj

/*
 * Runs skill uses and looks at who was used, with which skill index, and whether the unit was put
 * to wait. SetUp writes a small ability table and two skill rows, then points skill_use_links at
 * recording kinds: the unit's own kind writes to one list, and kinds made on request write to
 * another, so the two routes can be told apart. The last test needs no skill use; it checks the
 * choice of a kind and the summon records directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/ability_local_data.h"
#include "combat/hit_test_fixture.h"
#include "combat/skill_table_fixture.h"
#include "combat/skill_use_links.h"
#include "combat/util_skill.h"
#include "combat/util_skill_make.h"
#include "combat/util_summon_make.h"

namespace ns_unit {
namespace {

using T = ns_skill::skill_enum;
using idx = T::index;
using team = ns_team::team_enum;

// A kind object that records what it was handed.
class recording_kind : public unit_skill_abstract {
 public:
  // Keeps a reference, so the list handed in must outlive this object.
  explicit recording_kind(std::vector<int32_t>& io_used) : used_(io_used) {}
  bool refresh_target() override { return true; }
  bool is_enable_use() const override { return true; }
  void reset() override {}
  void do_after_skill_ani() override {}
  int use_skill(const std::vector<unit*>*, bool, std::shared_ptr<ns_skill::skill_effect_data> in_record,
                int32_t) override {
    // Notes the index the record carries at this moment, which shows whether it was swapped before
    // the kind was reached.
    used_.push_back(in_record->skill_index());
    return 1;
  }
  void dispose() override {}
  const std::vector<unit*>* target_list() const override { return &targets_; }
  int32_t target_type() const override { return T::ONE; }

 private:
  std::vector<int32_t>& used_;
  // Never filled, so a use that reads its targets from the kind finds none.
  std::vector<unit*> targets_;
};

class util_skill_test : public hit_test {
 protected:
  void SetUp() override {
    hit_test::SetUp();
    // An ability table holding the pink-flare change as an always usable ability.
    std::string rows;
    // The nulls hold the earlier positions so that the one real row lands at the index
    // SKILL_PINK_FLARE_CHANGE_THREE; each entry but the first is preceded by a comma.
    for (int32_t i = 0; i <= ab::SKILL_PINK_FLARE_CHANGE_THREE; ++i)
      rows += std::string(i ? "," : "") + (i == ab::SKILL_PINK_FLARE_CHANGE_THREE ? R"({"i":25,"t":4,"e_t":1})" : "null");
    content_.write("data/ability", R"({"infos":[)" + rows + "]}");
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
    table_.add(idx::PINK_FLARE, ns_skill::active_row(T::ATTACK, 1));
    table_.add(idx::PINK_FLARE_THREE, ns_skill::active_row(T::ATTACK, 1));
    table_.load();
    user_ = make_unit(team::MY_TEAM);
    skill_use_links& links = skill_use_links::instance();
    links.unit_skill = [this](unit&) { return &own_kind_; };
    // Builds a new recorder per call, all of them writing to the same list, because the made kind
    // itself belongs to the caller.
    links.make_unit_skill = [this](unit_skill_kind, unit&, int32_t, bool) {
      return std::make_unique<recording_kind>(used_by_ability_);
    };
    links.add_skill_wating_cooltime = [this](unit&) { ++waits_; };
  }
  void TearDown() override {
    // The links capture this fixture and must let go of it before it is destroyed.
    skill_use_links::instance().reset_to_defaults();
    hit_test::TearDown();
  }
  std::shared_ptr<ns_skill::skill_effect_data> record(idx in_skill) const {
    return std::make_shared<ns_skill::skill_effect_data>(static_cast<int32_t>(in_skill), ns_buff::buff_enum::NONE,
                                                         nullptr, 0, true, 0, 100, 0.0f, 1.0f, 1.0f, 0.0f, 5.0f,
                                                         -1.0f, true);
  }

  ns_skill::skill_table_fixture table_{content_};
  test_unit* user_ = nullptr;
  // Both lists stand before own_kind_, which refers to the first, so they are built earlier and
  // destroyed later than it.
  std::vector<int32_t> used_by_unit_;
  std::vector<int32_t> used_by_ability_;
  recording_kind own_kind_{used_by_unit_};
  int waits_ = 0;
};

// Two routes are compared. Given a target list, the kind sees the record with PINK_FLARE; through
// use_skill the record comes back with PINK_FLARE_THREE, even though the call answers 0.
TEST_F(util_skill_test, pink_flare_becomes_its_three_form_with_the_change_ability) {
  give_ability(*user_, ab::SKILL_PINK_FLARE_CHANGE_THREE, 1.0f);
  const std::vector<unit*> targets{make_unit(team::ENEMY_TEAM)};
  auto r = record(idx::PINK_FLARE);
  ASSERT_EQ(util_skill::instance().use_skill_using_target(user_, static_cast<int32_t>(idx::PINK_FLARE), &targets,
                                                          true, r, T::ONE, false, false), 1);
  // A fresh record, so the index checked below can only come from the second call.
  r = record(idx::PINK_FLARE);
  // The own use reads the kind's target list, here empty: a wait and nothing used.
  EXPECT_EQ(util_skill::instance().use_skill(user_, r, T::ONE, false), 0);
  EXPECT_EQ(r->skill_index(), static_cast<int32_t>(idx::PINK_FLARE_THREE)) << "the record carries index 10";
  EXPECT_EQ(waits_, 1) << "an own attack without targets waits";
  EXPECT_EQ(used_by_unit_, std::vector<int32_t>{static_cast<int32_t>(idx::PINK_FLARE)});
  EXPECT_EQ(user_->data()->use_skill_count(), 1);
}

TEST_F(util_skill_test, an_ability_use_without_targets_answers_0_and_does_not_wait) {
  EXPECT_EQ(util_skill::instance().use_skill(user_, record(idx::PINK_FLARE), T::ONE, true), 0);
  EXPECT_EQ(waits_, 0);
  // Putting an enemy on the field does not change the answer, because the fixture sets no link
  // that lists the sides.
  make_unit(team::ENEMY_TEAM);
  EXPECT_EQ(util_skill::instance().use_skill(user_, record(idx::PINK_FLARE), T::ONE, true), 0)
      << "without the side lists nobody is in reach";
  EXPECT_TRUE(used_by_ability_.empty());
}

TEST_F(util_skill_test, kinds_need_a_skill_row_and_summons_come_from_their_table) {
  // SetUp adds rows for the two pink-flare skills only, so this one has none.
  EXPECT_FALSE(util_skill_make::choose_kind(static_cast<int32_t>(idx::MAKE_GHOST))) << "no row, even for a special kind";
  EXPECT_EQ(util_skill_make::choose_kind(static_cast<int32_t>(idx::PINK_FLARE)), unit_skill_kind::ACTIVE);
  EXPECT_FALSE(util_skill_make::choose_kind(-1));

  // A counter instead of a random source: the draws are 40 and 41, so they cannot be equal by
  // chance.
  int32_t drawn = 40;
  skill_use_links::instance().random_normal_monster_index = [&drawn] { return drawn++; };
  const util_summon_make summons;
  const auto first = summons.make_summon_data(ab::MAKE_MONSTER_NORMAL);
  const auto second = summons.make_summon_data(ab::MAKE_MONSTER_NORMAL);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->unit_index(), second->unit_index()) << "a new draw at every call";
  EXPECT_EQ(first->max_count(), 4);
  const auto ghost = summons.make_summon_data(ab::SKILL_MAKE_GHOST);
  ASSERT_TRUE(ghost);
  EXPECT_EQ(ghost->unit_type(), unit_enum::GAME_OBJ);
  EXPECT_EQ(ghost->count(), 2);
  // This ability has no row in the summon table, so the answer is nothing rather than an empty
  // record.
  EXPECT_FALSE(summons.make_summon_data(ab::SKILL_TARGET_CHANGE));
}

}  // namespace
}  // namespace ns_unit

// The make user: the summon limits and the staggered making.
#include <gtest/gtest.h>

#include "combat/ability_battle_fixture.h"
#include "combat/util_ability_engine.h"
#include "support/test_battle.h"
#include "units/unit_make_data.h"
#include "units/unit_mgr.h"
#include "units/unit_stat.h"

namespace ns_unit {
namespace {

using ab = ns_ability::ability_enum;
using team = ns_team::team_enum;

// Runs the make user against engine links that only count and record, so no summoned unit ever
// comes into being. The tests set the number of living summons by hand, ask for a batch and step
// frames, since only the first summon is made within the call. The links are a shared singleton
// and their closures hold this fixture's address, so they must not be called after the fixture is
// gone.
class ability_users_test : public ability_battle_test {
 protected:
  void SetUp() override {
    ability_battle_test::SetUp();
    load_rows({{ab::MAKE_MARTIN_BALL_TWO, type::SUMMON, effect::PROB},
               {ab::MAKE_MARTIN_MINI_AFTER_HURT, type::SUMMON, effect::PROB}});
    ability_engine_links& links = ability_engine_links::instance();
    // Answers the hand-set number whatever is asked, so a test must change alive_ itself; making
    // summons does not raise it.
    links.count_summons = [this](team::team_type, unit_enum::unit_type, int32_t, int32_t) { return alive_; };
    links.remove_summons = [this](team::team_type, unit_enum::unit_type, int32_t in_index, int32_t in_maker_id) {
      removed_.push_back({in_index, in_maker_id});
    };
    links.make_summon_record = [](const summon_record_args& in_args) {
      return std::make_shared<unit_make_data>(in_args.unit_type, -1, in_args.maker->squad_id, in_args.unit_index, 1,
                                              0, 0, 1, in_args.maker->team, unit_enum::make_type::SUMMON_USING_ABILITY,
                                              in_args.maker->maker_id, in_args.life_time);
    };
    // Counts the making and returns no unit; the caller has to cope with null here.
    links.make_summon_unit = [this](team::team_type, const std::shared_ptr<unit_make_data>&, float, float) {
      ++made_;
      return nullptr;
    };
  }

  int32_t alive_ = 0;
  int made_ = 0;
  // Unit index and maker id of each removal asked for.
  std::vector<std::pair<int32_t, int32_t>> removed_;
};

// With count 2 and max 2 the batch fills the limit, so the two living ones are removed and two are
// made. With count 1 and max 3, three alive refuse the call, while two alive leave room for one
// and nothing is removed.
TEST_F(ability_users_test, a_full_batch_replaces_the_makers_earlier_summons_and_a_partial_one_stops_at_the_limit) {
  test_unit* maker = make_unit(team::ENEMY_TEAM, unit_enum::MONSTER);
  const util_ability_use_make& make = util_ability_engine::instance().make();
  alive_ = 2;
  const auto two = entry(ab::MAKE_MARTIN_BALL_TWO, 1.0f);  // count 2, max 2
  ASSERT_TRUE(make.use_make(maker, &two, {}));
  // The second of the two is made on the next frame.
  step_frame();
  EXPECT_EQ(removed_, (std::vector<std::pair<int32_t, int32_t>>{{76, maker->id()}}));
  EXPECT_EQ(made_, 2);

  const auto mini = entry(ab::MAKE_MARTIN_MINI_AFTER_HURT, 1.0f);  // count 1, max 3
  alive_ = 3;
  EXPECT_FALSE(make.use_make(maker, &mini, {}));
  alive_ = 2;
  EXPECT_TRUE(make.use_make(maker, &mini, {}));
  // No frame step is needed: a batch of one is complete within the call.
  EXPECT_EQ(made_, 3);
  EXPECT_EQ(removed_.size(), 1u);
}

TEST_F(ability_users_test, summons_come_one_at_once_then_five_a_frame) {
  test_unit* maker = make_unit(team::ENEMY_TEAM, unit_enum::MONSTER);
  summon_maker_facts facts;
  facts.stat = maker->stat();
  facts.team = team::ENEMY_TEAM;
  facts.maker_id = maker->id();
  const auto twelve = entry(ab::MAKE_MARTIN_BALL_TWO, 1.0f);
  ASSERT_TRUE(util_ability_engine::instance().make().make_monster(&twelve, facts, 20, 12, 12, true, {}));
  // The first entry is taken before any frame has run, so it shows what the call made itself.
  std::vector<int> per_frame{made_};
  for (int frame = 0; frame < 4; ++frame) {
    step_frame();
    per_frame.push_back(made_);
  }
  // 1 in the call, then 5, 5 and the last 1 make 12; the fourth frame adds nothing.
  EXPECT_EQ(per_frame, (std::vector<int>{1, 6, 11, 12, 12}));
}

TEST_F(ability_users_test, a_card_summon_without_any_unit_of_the_side_stands_at_the_cameras_centre) {
  std::vector<float> ys;
  float x = 0.0f;
  ability_engine_links& links = ability_engine_links::instance();
  links.camera_center_x = [] { return std::optional<float>(3.0f); };
  // Replaces the counting link of SetUp to catch the positions, so made_ does not move in this
  // test.
  links.make_summon_unit = [&](team::team_type, const std::shared_ptr<unit_make_data>& in_record, float in_x,
                               float in_y) {
    EXPECT_EQ(in_record->maker_id(), util_ability_use_make::MAKER_ID_CARD);
    x = in_x;
    ys.push_back(in_y);
    return nullptr;
  };
  test_support::test_battle battle;
  unit_stat hero_stat;
  ability_hero_facts hero{3, 0, unit_enum::range_type::SHORT, &hero_stat, 1, 0, 0, 1};
  const auto two = entry(ab::MAKE_MARTIN_BALL_TWO, 1.0f);
  ASSERT_TRUE(util_ability_engine::instance().make().use_make_using_card(&hero, &two, team::MY_TEAM));
  step_frame();
  // The camera's x stands in for the missing unit's and still gets the usual step forward for the
  // side.
  EXPECT_FLOAT_EQ(x, unit_mgr::new_pos_x_from_unit_forward(team::MY_TEAM, 3.0f, 3.0f));
  ASSERT_EQ(ys.size(), 2u);
  EXPECT_FLOAT_EQ(ys[0], util_ability_use_make::CAMERA_POS_Y);
}

}  // namespace
}  // namespace ns_unit

/*
 * Tests the summoning, revival and transform skill kinds against a small battle with a stepped
 * clock. The fixture points the global links at two test lists, one for monsters and one for
 * battlefield objects, and records the arguments of each summon request in args_. A kind's use
 * goes through those links to make data, the timer creates the unit, and the list picks up its id
 * from the battle's announcement. Tests then count units by maker, index and make type, stepping
 * the app a frame at a time where arrival is spread out. The links are singletons, so TearDown has
 * to undo what SetUp and the tests put there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/ability_container.h"
#include "abilities/ability_local_data.h"
#include "abilities/ability_stat_data.h"
#include "combat/skill_obj_links.h"
#include "combat/skill_table_fixture.h"
#include "combat/skill_use_links.h"
#include "combat/unit_skill_factory.h"
#include "combat/unit_skill_make_kinds.h"
#include "combat/util_skill_make.h"
#include "combat/unit_skill_revival.h"
#include "combat/unit_skill_transform.h"
#include "engine/app.h"
#include "frame/game_event_mgr.h"
#include "frame/test_content_dir.h"
#include "frame/timer.h"
#include "support/test_battle.h"
#include "support/unit_view_recorder.h"
#include "units/unit_list_abstract.h"
#include "units/unit_pool.h"
#include "units/unit_revival_data.h"

namespace ns_unit {
namespace {

using team = ns_team::team_enum;
using ab = ns_ability::ability_enum;
using T = ns_skill::skill_enum;
using test_support::test_battle;

// A side's list of one unit type whose units are test kinds; it learns the ids
// of its type's units as they are announced.
class test_list : public unit_list_abstract {
 public:
  class factory : public unit_factory {
   public:
    factory() : unit_factory("test") {}
    // Takes the type from the make data, so one factory serves both lists; a unit whose init
    // refuses the data is returned as null.
    unit* make(const unit_make_data& in_make_data) override {
      auto* made = engine::create_object("summon")->add_component<test_support::test_unit_kind>();
      made->type_ = in_make_data.unit_type();
      return made->init(&in_make_data, false) ? made : nullptr;
    }
  };
  test_list(team::team_type in_team, unit_enum::unit_type in_type)
      : unit_list_abstract(in_team, 100 + 100 * static_cast<int32_t>(in_type), in_type) {
    factory_ = std::make_unique<factory>();
    // The type is compared when a unit is announced, not when the list is built, so a later
    // set_type still takes effect. The callback captures this, which is why the subscription is a
    // member of the list.
    announced_ = battle_mgr::instance().event_unit_add.connect([this](unit* in_unit) {
      if (in_unit->unit_type() == unit_type_of_list() && in_unit->team() == team()) add_unit_id(in_unit->id());
    });
  }
  unit_enum::unit_type unit_type_of_list() const { return type_; }
  // type_ starts as MONSTER whatever type the constructor was given, so the object list needs this
  // call before its first unit is announced.
  void set_type(unit_enum::unit_type in_type) { type_ = in_type; }

 private:
  unit_enum::unit_type type_ = unit_enum::MONSTER;
  subscription announced_;
};

// Builds the ability table as JSON in which a row's position equals its index, with null in the
// gaps. Indices 1 and 3 give null, row 1, null, row 3. The order of the input does not matter, and
// duplicates yield one row.
std::string ability_table(const std::vector<int32_t>& in_indices) {
  std::string rows;
  int32_t last = 0;
  for (const int32_t index : in_indices) last = std::max(last, index);
  for (int32_t i = 0; i <= last; ++i) {
    const bool used = std::find(in_indices.begin(), in_indices.end(), i) != in_indices.end();
    rows += std::string(i ? "," : "") + (used ? R"({"i":)" + std::to_string(i) + R"(,"t":4,"e_t":1})" : "null");
  }
  return R"({"infos":[)" + rows + "]}";
}

class unit_skill_make_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file must be written before load_data reads it. Only the abilities that the tests hand
    // out through give have rows.
    content_.write("data/ability", ability_table({ab::GHOST_COUNT_ADD, ab::POBI_GHOST_COUNT_ADD, ab::GHOST_DEF_ADD}));
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
    // Summons are created from timer callbacks; without a timer instance schedule_make would drop
    // each unit and a delayed use would return 0.
    engine::create_object("timer")->add_component<ns_timer::timer>();
    unit_pool::instance().dispose();
    monsters_.set_type(unit_enum::MONSTER);
    objects_.set_type(unit_enum::GAME_OBJ);
    unit_skill_links& links = unit_skill_links::instance();
    // The team is ignored: both sides would get the same list, which is enough because the users
    // here are all on MY_TEAM.
    links.unit_list = [this](team::team_type, unit_enum::unit_type in_type) -> unit_list_abstract* {
      return in_type == unit_enum::GAME_OBJ ? static_cast<unit_list_abstract*>(&objects_) : &monsters_;
    };
    links.make_monster_summon = [this](const summon_make_args& in_args) { return summon(in_args, monsters_); };
    links.make_game_obj_summon = [this](const summon_make_args& in_args) { return summon(in_args, objects_); };
    unit_mgr::instance().set_catalogue(unit_enum::MONSTER, &catalogue_);
  }
  // The links hold lambdas that capture this fixture, and the unit manager holds a pointer to its
  // catalogue_ member. Both outlive the test, so they are reset here before the fixture is
  // destroyed.
  void TearDown() override {
    unit_skill_links::instance().reset_to_defaults();
    skill_use_links::instance().reset_to_defaults();
    unit_links::instance().reset_to_defaults();
    ns_skill_obj::skill_obj_links::instance().reset_to_defaults();
    unit_mgr::instance().set_catalogue(unit_enum::MONSTER, nullptr);
    ns_ability::local_data::instance().dispose();
    unit_pool::instance().dispose();
  }
  // Stands in for both catalogue makers. It records the arguments first, then copies index, team,
  // make type, maker id and duration into the data, so the new unit can be found again by the same
  // keys the kinds count with.
  std::unique_ptr<unit_make_data> summon(const summon_make_args& in_args, test_list& io_list) {
    args_.push_back(in_args);
    return std::make_unique<unit_make_data>(io_list.unit_type_of_list(), io_list.next_item_id(), -1, in_args.index, 1,
                                            0, 0, 1, in_args.maker->team(), in_args.make_type, in_args.maker->id(),
                                            in_args.live_duration);
  }
  test_support::test_unit_kind* make_user(unit_enum::unit_type in_type = unit_enum::HERO, int32_t in_index = 0,
                                          int32_t in_squad = -1) {
    // Ids come from a counter of the fixture, so two users in one test never share one and their
    // summons can be told apart by maker id.
    const unit_make_data data(in_type, next_id_++, in_squad, in_index, 1, 0, 0, 1, team::MY_TEAM,
                              unit_enum::make_type::NORMAL, -1, -1.0f);
    return test_battle::make_unit(data, 0.0f, 0.0f);
  }
  // A living summon of that index made by the user.
  void summoned(unit& in_user, test_list& io_list, int32_t in_index) {
    // Maker id, index and SUMMON_USING_SKILL are the three keys current_count filters by. The unit
    // is put straight into the battle, so args_ gets no entry for it.
    const unit_make_data data(io_list.unit_type_of_list(), io_list.next_item_id(), -1, in_index, 1, 0, 0, 1,
                              team::MY_TEAM, unit_enum::make_type::SUMMON_USING_SKILL, in_user.id(), -1.0f);
    test_battle::make_unit(data);
  }
  // Puts an ability on the unit as if it had come from the unit itself; only the index and the
  // ratio differ between tests.
  static void give(unit& io_unit, ab::index in_index, float in_ratio) {
    const ns_ability::ability_stat_data data(in_index, in_ratio, 1.0f, 10.0f, 3.0f, -1.0f, -1.0f, 2, -1);
    io_unit.brain()->ability_data()->refresh_ability(&data, false, stat_enum::DEFAULT, io_unit.team(), io_unit.id());
  }
  void give_target_type(unit& io_unit, int32_t in_target_type) {
    unit_base_stat base;
    base.skill_index = static_cast<int32_t>(T::index::REVIVAL_ONE);
    // The revival test expects to hear this 0.5 again in the revival event.
    base.skill_ratio = 0.5f;
    base.skill_target_type = in_target_type;
    io_unit.data()->set_skill_info(base);
  }
  // Units made by the user of its lists, by the frame they arrived on.
  std::vector<int> arrivals(unit& in_user, int in_frames) {
    // The result has one entry per unit, holding its frame: units already there are entered as 0,
    // then each step adds the newcomers. One at once and two a frame later give 0, 1, 1. Index -1
    // and make type NONE count whatever the user made.
    std::vector<int> frames;
    const auto count = [&] {
      return monsters_.get_unit_count_using_maker_id(in_user.id(), -1, unit_enum::make_type::NONE) +
             objects_.get_unit_count_using_maker_id(in_user.id(), -1, unit_enum::make_type::NONE);
    };
    int seen = count();
    for (int i = 0; i < seen; ++i) frames.push_back(0);
    for (int frame = 1; frame <= in_frames; ++frame) {
      app_.step(1.0f / 60.0f);
      for (const int now = count(); seen < now; ++seen) frames.push_back(frame);
    }
    return frames;
  }

  test_content_dir content_;
  engine::app app_;
  test_battle battle_;
  test_support::test_catalogue catalogue_;
  // Declared after the app and the battle, so the lists are built after both and destroyed before
  // them; their constructor already connects to the battle manager.
  test_list monsters_{team::MY_TEAM, unit_enum::MONSTER};
  test_list objects_{team::MY_TEAM, unit_enum::GAME_OBJ};
  std::vector<summon_make_args> args_;
  int32_t next_id_ = 1;
};

TEST_F(unit_skill_make_test, random_slimes_fill_up_to_the_maximum_only) {
  unit* user = make_user(unit_enum::MONSTER);
  unit_skill_links::instance().slime_indices = [] { return std::vector<int32_t>{20, 0, 86}; };
  unit_skill_make_slime_random kind(user, false);
  // Three different indices, all of which must count against the one maximum.
  for (int32_t index : {20, 0, 86}) summoned(*user, monsters_, index);
  EXPECT_EQ(kind.current_count(), 3);
  EXPECT_TRUE(kind.is_enable_use());
  EXPECT_EQ(kind.use_skill(nullptr, true, nullptr, -1), 1);
  // One use added a single unit, as only one place was left; with four alive the kind refuses
  // further use.
  EXPECT_EQ(kind.current_count(), 4);
  EXPECT_FALSE(kind.is_enable_use());
  ASSERT_EQ(args_.size(), 1u);
  EXPECT_NE(std::find(std::begin({20, 0, 86}), std::end({20, 0, 86}), args_[0].index), std::end({20, 0, 86}));
}

TEST_F(unit_skill_make_test, ghosts_of_the_last_use_die_before_the_count_with_its_addition_is_made) {
  unit* user = make_user();
  // The cast test at the end makes two ghosts without this ability. With 1.5 added three are
  // expected, so the half is lost.
  give(*user, ab::GHOST_COUNT_ADD, 1.5f);
  unit_skill_make_ghost kind(user, false);
  // Works out the removal flag from the real counts; the constructor's own reset ran while they
  // were still unset.
  kind.reset();
  ASSERT_TRUE(kind.is_remove_exist_units_when_use());
  summoned(*user, objects_, 6);
  summoned(*user, objects_, 6);
  EXPECT_EQ(kind.use_skill(nullptr, true, nullptr, -1), 1);
  // The first ghost comes at once and the other two on this frame. Had the two old ones survived,
  // the count would be 5 instead of 3.
  app_.step(1.0f / 60.0f);
  EXPECT_EQ(objects_.get_unit_count_using_maker_id(user->id(), 6, unit_enum::make_type::SUMMON_USING_SKILL), 3);
  ASSERT_EQ(args_.size(), 3u);
  // any_cast throws if the front entry is of another type, so this line also checks what the kind
  // passed. HERO is the type make_user gives by default.
  const auto& look = std::any_cast<const ghost_summon_info&>(args_[0].additional_info->front());
  EXPECT_EQ(look.unit_type, unit_enum::HERO);
}

TEST_F(unit_skill_make_test, seven_summons_arrive_one_at_once_then_five_a_frame) {
  unit* user = make_user();
  // The ratio of 4 brings the count to seven, the smallest number that needs a third batch: 1,
  // then 5, then 1.
  give(*user, ab::POBI_GHOST_COUNT_ADD, 4.0f);
  unit_skill_make_pobi_ghost kind(user, false);
  EXPECT_EQ(kind.use_skill(nullptr, true, nullptr, -1), 1);
  EXPECT_EQ(arrivals(*user, 3), (std::vector<int>{0, 1, 1, 1, 1, 1, 2}));
}

TEST_F(unit_skill_make_test, disposing_one_kind_drops_only_its_own_pending_summons) {
  unit* first = make_user();
  unit* second = make_user();
  give(*first, ab::POBI_GHOST_COUNT_ADD, 4.0f);
  give(*second, ab::POBI_GHOST_COUNT_ADD, 4.0f);
  unit_skill_make_pobi_ghost kept(first, true);
  // Made without delay, so its first unit is created inside use_skill and six are still waiting
  // when dispose is called.
  auto one_use = std::make_unique<unit_skill_make_pobi_ghost>(second, false);
  EXPECT_EQ(kept.use_skill(nullptr, true, nullptr, -1), 1);
  EXPECT_EQ(one_use->use_skill(nullptr, true, nullptr, -1), 1);
  one_use->dispose();
  // The delayed kind starts a frame later; the disposed one delivered only its first unit.
  EXPECT_EQ(arrivals(*first, 4), (std::vector<int>{1, 2, 2, 2, 2, 2, 3}));
  // Four frames have passed by now, more than the six waiting units would have needed, so the
  // single unit shows that they were dropped and not just late.
  EXPECT_EQ(objects_.get_unit_count_using_maker_id(second->id(), -1, unit_enum::make_type::NONE), 1);
}

TEST_F(unit_skill_make_test, a_drooby_makes_another_boss_at_its_own_x_while_its_boss_lives) {
  // Makes monsters of index 5 droobies; the second user below has index 6 and so is an ordinary
  // monster.
  catalogue_.drooby_index_ = 5;
  unit* drooby = make_user(unit_enum::MONSTER, 5);
  drooby->set_x(3.0f);
  // A fixed answer in place of a random one, so that the bosses can be counted by index 47.
  unit_skill_links::instance().random_boss_index = [](bool) { return 47; };
  unit_skill_make_boss_random kind(drooby, false);
  EXPECT_EQ(kind.use_skill(nullptr, true, nullptr, -1), 1);
  // The first boss is still alive here. For a drooby that must not matter, so a second request and
  // a second unit are expected.
  EXPECT_EQ(kind.use_skill(nullptr, true, nullptr, -1), 1);
  ASSERT_EQ(args_.size(), 2u);
  EXPECT_EQ(args_[1].make_type, unit_enum::make_type::DROOBY);
  EXPECT_EQ(monsters_.get_unit_count_using_maker_id(drooby->id(), 47, unit_enum::make_type::DROOBY), 2);
  // Position 1 is the second boss in the list, the one made while the first was alive.
  const unit* last = battle_.my().get_unit(monsters_.get_unit_id(1));
  ASSERT_NE(last, nullptr);
  EXPECT_FLOAT_EQ(last->x(), 3.0f);
  // Not a drooby: one boss at most, placed behind.
  unit* other = make_user(unit_enum::MONSTER, 6);
  unit_skill_make_boss_random plain(other, false);
  EXPECT_EQ(plain.use_skill(nullptr, true, nullptr, -1), 1);
  EXPECT_FALSE(plain.is_enable_use());
  // make_obj is called directly because use_skill does not ask is_enable_use and may remove old
  // summons first. With one boss alive no place is left, hence 0.
  EXPECT_EQ(plain.make_obj(), 0);
}

TEST_F(unit_skill_make_test, revival_targets_follow_the_users_target_type) {
  unit* user = make_user(unit_enum::HERO, 0, 3);
  unit* soldier = make_user(unit_enum::SOLDIER, 12, 3);
  unit* hero = make_user(unit_enum::HERO, 2, 3);
  unit* momo = make_user(unit_enum::SOLDIER, 43, 3);
  // Idle and without skill cooltime, the user is ready to cast, so the rows below differ only in
  // target type and dead unit.
  user->brain()->change_state(static_cast<int>(unit_enum::state_type::IDLE));
  user->remove_cooltime(cooltime_enum::SKILL);
  unit_skill_revival_one kind(user, static_cast<int32_t>(T::index::REVIVAL_ONE));
  struct row {
    int32_t target_type;
    unit* dead;
    bool revived;
  };
  // All the units share squad 3, so the squad never decides. SQUAD_HERO takes the hero but not the
  // soldier, ONE takes the soldier but not index 43, HERO_ONE refuses index 43 too, and ALL
  // refuses even the hero.
  const row rows[] = {{T::SQUAD_HERO, soldier, false}, {T::SQUAD_HERO, hero, true}, {T::ONE, soldier, true},
                      {T::ONE, momo, false}, {T::HERO_ONE, momo, false}, {T::ALL, hero, false}};
  for (const row& r : rows) {
    give_target_type(*user, r.target_type);
    // The record is built from a unit that is still alive; the check needs only the record, so
    // nothing has to be killed.
    const unit_revival_data dead(r.dead, 1.0f);
    EXPECT_EQ(kind.check_enable_after_unit_dead(&dead), r.revived) << r.target_type << " " << r.dead->index();
  }
  // The kept unit is revived through the hub with the user's ratio.
  std::vector<int32_t> revived;
  auto heard = game_event_mgr::instance().event_revival_one.connect(
      [&](team::team_type, float in_ratio, ns_frame::vec2, int32_t in_id, float) {
        EXPECT_FLOAT_EQ(in_ratio, 0.5f);
        revived.push_back(in_id);
      });
  // The loop ended on ALL, which takes nobody, so the type is set back before a unit is kept.
  give_target_type(*user, T::ONE);
  const unit_revival_data dead(soldier, 1.0f);
  ASSERT_TRUE(kind.check_enable_after_unit_dead(&dead));
  EXPECT_EQ(kind.use_skill(nullptr, true, nullptr, -1), 1);
  EXPECT_EQ(revived, (std::vector<int32_t>{soldier->id()}));
  // The end of the animation forgets the kept unit: its id becomes -1 and the next use has nobody
  // to revive and returns 0.
  kind.do_after_skill_ani();
  EXPECT_EQ(kind.revival_unit_id(), -1);
  EXPECT_EQ(kind.use_skill(nullptr, true, nullptr, -1), 0);
}

TEST_F(unit_skill_make_test, a_transformed_user_dies_ten_frames_later_unless_its_object_was_reused) {
  unit_skill_links::instance().random_boss_index = [](bool) { return 47; };
  unit* user = make_user(unit_enum::MONSTER, 1);
  unit_skill_transform_boss kind(user, true);
  EXPECT_EQ(kind.use_skill(nullptr, true, nullptr, -1), 1);
  app_.step(1.0f / 60.0f);
  EXPECT_EQ(monsters_.get_unit_count_using_maker_id(user->id(), 47, unit_enum::make_type::NONE), 1);
  // With the step above this makes nine frames, and the user must still be alive; the tenth, two
  // lines down, kills it.
  for (int frame = 2; frame < 10; ++frame) app_.step(1.0f / 60.0f);
  EXPECT_FALSE(user->is_dead());
  app_.step(1.0f / 60.0f);
  EXPECT_TRUE(user->is_dead());

  // A new life of the same object in between is left alone.
  unit* other = make_user(unit_enum::MONSTER, 1);
  unit_skill_transform_boss again(other, false);
  EXPECT_EQ(again.use_skill(nullptr, true, nullptr, -1), 1);
  // Starts a new life on the same object while the death is pending. Twelve frames then run well
  // past the tenth, so a death meant for the old life would show.
  other->reset(true);
  for (int frame = 0; frame < 12; ++frame) app_.step(1.0f / 60.0f);
  EXPECT_FALSE(other->is_dead());
}

TEST_F(unit_skill_make_test, the_cinema_intro_makes_a_slime_king_and_four_dwarves_at_their_places) {
  // The kinds make different units in this scene, so it must be set before they are used.
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::STORY_CINEMA_INTRO);
  unit* user = make_user(unit_enum::MONSTER, 1);
  unit_skill_make_slime_hedgehog slimes(user, false);
  EXPECT_EQ(slimes.use_skill(nullptr, true, nullptr, -1), 1);
  ASSERT_EQ(args_.size(), 1u);
  EXPECT_EQ(args_[0].index, 29);
  // From the third use on the hedgehogs come, two of them.
  user->data()->set_use_skill_count(2);
  EXPECT_EQ(slimes.use_skill(nullptr, true, nullptr, -1), 1);
  ASSERT_EQ(args_.size(), 3u);
  EXPECT_EQ(args_[2].index, 21);

  unit* dwarf_user = make_user(unit_enum::MONSTER, 2);
  unit_skill_make_dwarf dwarves(dwarf_user, true);
  // Called directly, the kind's delay plays no part. No frame is stepped before the check, so all
  // four dwarves have to exist as soon as make_obj returns, without the usual spread over frames.
  EXPECT_EQ(dwarves.make_obj(), 1);
  std::vector<float> ys;
  for (int32_t at = 0; at < monsters_.unit_count(); ++at) {
    const unit* made = battle_.my().get_unit(monsters_.get_unit_id(at));
    // The monster list also holds what the slime user made, so only this user's units are
    // compared.
    if (made->maker_id() != dwarf_user->id()) continue;
    EXPECT_FLOAT_EQ(made->x(), 6.5f);
    ys.push_back(made->y());
  }
  // The places run downwards in steps of 0.8, in the order the dwarves were made.
  EXPECT_EQ(ys, (std::vector<float>{0.6f, -0.2f, -1.0f, -1.8f}));
  // The scene manager is global and TearDown does not touch it, so the normal scene is put back
  // here for later tests.
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
}

// The whole path as the client wires it: the brain's skill start, the model's
// "skill" event, the unit's use through util_skill and its kind, the summons
// a frame later, then the animation's end.
TEST_F(unit_skill_make_test, a_summoner_casts_on_each_skill_event_of_its_animation) {
  ns_skill::skill_table_fixture table(content_);
  table.add(T::index::MAKE_GHOST, ns_skill::active_row(T::SUMMON, 0));
  // The table must be loaded before init_unit_skill below, which builds the kind for this skill
  // index.
  table.load();
  skill_use_links& uses = skill_use_links::instance();
  uses.unit_skill = [](unit& in_unit) { return in_unit.unit_skill(); };
  uses.make_unit_skill = unit_skill_factory::make;
  unit_links& units = unit_links::instance();
  // The unit asks for its kind through this link, which passes the unit's own skill index on to
  // the maker.
  units.make_unit_skill = [](unit& io_unit, bool in_need_delay) {
    return util_skill_make::instance().make_unit_skill(&io_unit, io_unit.skill_index(), in_need_delay);
  };
  units.use_skill = unit_skill_factory::use_own_skill;
  units.skill_facts = unit_skill_factory::skill_facts;

  auto recorder = std::make_unique<test_support::unit_view_recorder>();
  // The view is moved into the unit below, so this plain pointer is kept to fire its animation
  // events. It is valid only as long as the unit keeps the view.
  unit_view* view = recorder.get();
  const unit_make_data data(unit_enum::HERO, next_id_++, -1, 0, 1, 0, 0, 1, team::MY_TEAM,
                            unit_enum::make_type::NORMAL, -1, -1.0f);
  test_support::test_unit_kind* user = test_battle::make_unit(data, 0.0f, 0.0f, std::move(recorder));
  unit_base_stat base;
  base.skill_index = static_cast<int32_t>(T::index::MAKE_GHOST);
  base.skill_cooltime = 8.0f;
  base.skill_duration = 5.0f;
  user->data()->set_skill_info(base);
  ASSERT_TRUE(user->brain()->init_unit_skill(*user));
  // Brain and unit data each hold a state, so both are set to IDLE_COOLTIME, and the cooltime
  // itself is removed; set_state_skill is then expected to succeed.
  user->brain()->change_state(static_cast<int>(unit_enum::state_type::IDLE_COOLTIME));
  user->data()->basic_state_ = unit_enum::state_type::IDLE_COOLTIME;
  user->remove_cooltime(cooltime_enum::SKILL);

  ASSERT_TRUE(user->set_state_skill());
  ASSERT_TRUE(user->is_state(unit_enum::state_type::USE_SKILL));
  const auto ghosts = [&] {
    return objects_.get_unit_count_using_maker_id(user->id(), 6, unit_enum::make_type::SUMMON_USING_SKILL);
  };
  for (int cast = 1; cast <= 2; ++cast) {
    view->event_skill.dispatch(2);
    // Casting does not end the skill state, so one animation can carry several skill events, each
    // raising the use count by one.
    EXPECT_TRUE(user->is_state(unit_enum::state_type::USE_SKILL)) << cast;
    EXPECT_TRUE(user->did_use_skill());
    EXPECT_EQ(user->data()->use_skill_count(), cast);
    // The own kind waits a frame, then makes one at once and the next a frame later;
    // the second cast's ghosts replace the first's.
    EXPECT_EQ(arrivals(*user, 2), (std::vector<int>{1, 2})) << cast;
    EXPECT_EQ(ghosts(), 2);
    ASSERT_EQ(args_.size(), static_cast<size_t>(2 * cast));
    // The skill duration set above has travelled through summon_args to become the ghost's live
    // duration.
    EXPECT_FLOAT_EQ(args_.back().live_duration, 5.0f);
  }
  // Only the end of the animation takes the user out of USE_SKILL, and the skill cooltime is
  // expected to be running afterwards.
  view->event_skill_ani_end.dispatch();
  EXPECT_TRUE(user->is_state(unit_enum::state_type::IDLE_COOLTIME));
  EXPECT_TRUE(user->is_exist_cooltime(cooltime_enum::SKILL));
}

}  // namespace
}  // namespace ns_unit

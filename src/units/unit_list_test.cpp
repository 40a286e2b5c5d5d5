/*
 * Tests id numbering, pool reuse and unit creation with a small monster kind, a counting factory
 * and a list that exposes that factory. The fixture starts an engine app and empties the pool
 * around each of its tests, since the pool is a singleton that would carry units from one test to
 * the next. Make data draws its ids from the list, so the order of make_data calls decides the ids
 * the tests expect.
 */
#include "units/unit_list_abstract.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "units/unit.h"
#include "units/unit_pool.h"

namespace ns_unit {
namespace {

using team = ns_team::team_enum;

// A small kind: a monster whose static data file is "slime".
class test_monster : public unit {
 public:
  unit_enum::unit_type unit_type() const override { return unit_enum::MONSTER; }
  // Becomes the middle part of the object name, as in e_slime_5001.
  std::string file_name() const override { return "slime"; }
};

// A kind whose reuse always fails.
class refusing_monster : public test_monster {
 public:
  // The first init goes through to the base class, so the object can be set up and pooled
  // normally; the failure appears only when make_item tries to reuse it.
  bool init(const unit_make_data* in_make_data, bool in_is_reuse) override {
    return !in_is_reuse && unit::init(in_make_data, false);
  }
};

class test_factory : public unit_factory {
 public:
  test_factory() : unit_factory("test") {}
  // The counter rises on each call, even when init then fails, which lets a test tell a factory
  // unit from a pooled one.
  unit* make(const unit_make_data& in_make_data) override {
    ++made;
    auto* u = engine::create_object("new")->add_component<test_monster>();
    return u->init(&in_make_data, false) ? u : nullptr;
  }
  int made = 0;
};

class test_monster_list : public unit_list_abstract {
 public:
  explicit test_monster_list(team::team_type in_team)
      : unit_list_abstract(in_team, in_team == team::MY_TEAM ? unit_enum::ITEM_DEFAULT_ID_MONSTER_LIST_MY_TEAM
                                                             : unit_enum::ITEM_DEFAULT_ID_MONSTER_LIST_ENEMY_TEAM,
                           unit_enum::MONSTER) {
    auto made = std::make_unique<test_factory>();
    // The plain pointer is taken before the move, which leaves made empty. factory_ owns the
    // object, so this pointer is valid only as long as factory_ keeps it.
    factory = made.get();
    factory_ = std::move(made);
  }
  // Each call uses up an id: for the enemy list the first is 5001 and the second 5002, whether or
  // not a unit is made from the data.
  unit_make_data make_data(int32_t in_index) {
    return unit_make_data(unit_enum::MONSTER, next_item_id(), -1, in_index, 1, 0, 0, 1, team(),
                          unit_enum::make_type::NORMAL, -1, -1.0f);
  }
  test_factory* factory = nullptr;
};

class unit_list_test : public ::testing::Test {
 protected:
  // app_ is a member, so it is built before this body runs and destroyed after the destructor's
  // body. Both pool clean-ups therefore run while the engine app exists.
  unit_list_test() { unit_pool::instance().dispose(); }
  ~unit_list_test() override { unit_pool::instance().dispose(); }
  // The first init gives the unit the type and index that the pool lookup matches. Its id is 1, so
  // a test can see that reuse assigned another.
  test_monster* pooled(int32_t in_index) {
    auto* u = engine::create_object("pooled")->add_component<test_monster>();
    const unit_make_data data(unit_enum::MONSTER, 1, -1, in_index, 1, 0, 0, 1, team::ENEMY_TEAM,
                              unit_enum::make_type::NORMAL, -1, -1.0f);
    u->init(&data, false);
    unit_pool::instance().push(u);
    return u;
  }
  engine::app app_;
};

TEST_F(unit_list_test, ids_run_from_the_default_id_and_restart_after_reset_init) {
  unit_list_abstract heroes(team::ENEMY_TEAM, unit_enum::ITEM_DEFAULT_ID_HERO_LIST_ENEMY_TEAM, unit_enum::HERO);
  // The counter starts at the default id, 1000, and is raised before it is returned, which makes
  // 1001 the first id.
  EXPECT_EQ(heroes.next_item_id(), 1001);
  EXPECT_EQ(heroes.next_item_id(), 1002);
  heroes.add_unit_id(1001);
  heroes.reset_init();
  EXPECT_EQ(heroes.unit_count(), 0);
  EXPECT_EQ(heroes.next_item_id(), 1001);

  EXPECT_FALSE(heroes.add_unit_id(-1));
  heroes.add_unit_id(1001);
  heroes.add_unit_id(1002);
  // 1003 was not added, so its removal fails. Once 1001 is gone, 1002 sits at position 0 and
  // position 1 is out of range, hence -1.
  EXPECT_FALSE(heroes.remove_unit_id(1003));
  EXPECT_TRUE(heroes.remove_unit_id(1001));
  EXPECT_EQ(heroes.get_unit_id(0), 1002);
  EXPECT_EQ(heroes.get_unit_id(1), -1);
}

TEST_F(unit_list_test, the_pool_hands_out_the_newest_unit_of_type_and_index) {
  // Two units of index 3 show the last-in, first-out order. The unit of index 4 gives the HERO
  // lookup its point: the index matches and only the type differs.
  test_monster* first = pooled(3);
  test_monster* later = pooled(3);
  pooled(4);
  EXPECT_FALSE(later->get_game_obj()->active_self());  // hidden when pushed
  EXPECT_EQ(unit_pool::instance().pop(unit_enum::MONSTER, 3), later);
  EXPECT_EQ(unit_pool::instance().pop(unit_enum::MONSTER, 5), nullptr);
  EXPECT_EQ(unit_pool::instance().pop(unit_enum::HERO, 4), nullptr);
  EXPECT_EQ(unit_pool::instance().pop(unit_enum::MONSTER, 3), first);
}

TEST_F(unit_list_test, make_item_reuses_a_pooled_unit_names_shows_and_announces_it) {
  test_monster* warm = pooled(3);
  test_monster_list list(team::ENEMY_TEAM);
  std::vector<unit*> announced;
  auto sub = battle_mgr::instance().event_unit_add.connect([&](unit* in_unit) { announced.push_back(in_unit); });

  const unit_make_data data = list.make_data(3);
  unit* reused = list.make_item(&data, true, true);
  ASSERT_EQ(reused, warm);
  EXPECT_EQ(list.factory->made, 0);
  EXPECT_EQ(reused->id(), 5001);
  EXPECT_EQ(reused->get_game_obj()->name(), "e_slime_5001");
  EXPECT_TRUE(reused->get_game_obj()->active_self());
  EXPECT_EQ(announced, std::vector<unit*>{reused});

  // The pool is empty by now, so the same index goes to the factory. With dispatch off, the
  // listener's list keeps its one entry.
  const unit_make_data fresh_data = list.make_data(3);
  unit* fresh = list.make_item(&fresh_data, false, true);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(list.factory->made, 1);
  EXPECT_EQ(fresh->get_game_obj()->name(), "e_slime_5002");
  EXPECT_EQ(announced.size(), 1u);  // not dispatched
  EXPECT_EQ(list.make_item(nullptr, true, true), nullptr);
}

// Runs without the fixture, so it creates its own app before the object. A repeated first init
// leaves id 7 in place, while a reuse init changes it to 8.
TEST(unit_init_test, a_second_first_init_is_refused_and_a_reuse_takes_the_new_data) {
  engine::app app;
  auto* u = engine::create_object("u")->add_component<test_monster>();
  const unit_make_data a(unit_enum::MONSTER, 7, -1, 2, 1, 0, 0, 1, team::MY_TEAM, unit_enum::make_type::NORMAL, -1, -1);
  const unit_make_data b(unit_enum::MONSTER, 8, -1, 2, 1, 0, 0, 1, team::MY_TEAM, unit_enum::make_type::NORMAL, -1, -1);
  EXPECT_FALSE(u->init(nullptr, false));
  ASSERT_TRUE(u->init(&a, false));
  brain_abstract<unit>* brain = u->brain();
  EXPECT_FALSE(u->init(&b, false));
  EXPECT_EQ(u->id(), 7);
  ASSERT_TRUE(u->init(&b, true));
  EXPECT_EQ(u->id(), 8);
  EXPECT_EQ(u->brain(), brain);  // the reuse keeps the brain
}

TEST_F(unit_list_test, a_failed_reuse_leaves_the_unit_in_the_pool) {
  auto* stubborn = engine::create_object("pooled")->add_component<refusing_monster>();
  test_monster_list list(team::ENEMY_TEAM);
  const unit_make_data first = list.make_data(3);
  ASSERT_TRUE(stubborn->init(&first, false));
  unit_pool::instance().push(stubborn);
  const unit_make_data data = list.make_data(3);
  // The result is null although the list has a working factory: a refused reuse is not replaced by
  // a new unit. The pop at the end shows that the unit went back.
  EXPECT_EQ(list.make_item(&data, true, true), nullptr);
  EXPECT_FALSE(stubborn->get_game_obj()->active_self());
  EXPECT_EQ(unit_pool::instance().pop(unit_enum::MONSTER, 3), stubborn);
}

}  // namespace
}  // namespace ns_unit

/*
 * Exercises the pool through a bare subclass with two sorts of item: a component, which is its own
 * life object, and a plain struct whose life is that of the game object it points to. The fixture
 * holds an engine app because the items sit on engine objects and the tests step a frame after
 * destroying some. Items are pushed, taken back by kind or newest first, and looked for again
 * after a dispose or a destruction.
 */
#include "frame/pool_abstract.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"

namespace {

class pooled : public engine::component, public ns_pool::pool_item {
public:
    explicit pooled(int in_kind) : kind(in_kind) {}
    bool is_same_index(int in_index) const override { return in_index == kind; }
    engine::game_object* get_game_obj() const override { return owner(); }
    const int kind;
};

// An item that is not itself an engine object: it lives with its object.
struct plain_item : ns_pool::pool_item {
    bool is_same_index(int in_index) const override { return in_index == 1; }
    engine::game_object* get_game_obj() const override { return obj; }
    engine::game_object* obj = nullptr;
};

// The pool's constructor is protected, so a derived type is needed to make one.
struct test_pool : ns_pool::pool_abstract {};

class pool_abstract_test : public ::testing::Test {
protected:
    pooled* make(int in_kind) { return engine::create_object("item")->add_component<pooled>(in_kind); }
    engine::app app;
    test_pool pool;
};

TEST_F(pool_abstract_test, pop_takes_the_newest_item_of_the_kind) {
    pooled* first = make(3);
    pooled* five = make(5);
    pooled* third = make(3);
    for (pooled* p : {first, five, third}) ASSERT_EQ(pool.push(p), 1);

    EXPECT_EQ(pool.pop(3), third);
    EXPECT_EQ(pool.pop(3), first);
    EXPECT_EQ(pool.pop(3), nullptr);
    // A miss takes nothing out: five is passed over here and is still there for pop_last.
    EXPECT_EQ(pool.pop(7), nullptr);
    EXPECT_EQ(pool.pop_last(), five);
    EXPECT_EQ(pool.pop_last(), nullptr);
}

TEST_F(pool_abstract_test, grows_without_limit_and_hands_items_back_newest_first) {
    std::vector<pooled*> items;
    for (int i = 0; i < 200; ++i) {
        items.push_back(make(i % 4));
        ASSERT_EQ(pool.push(items.back()), 1);
    }
    for (int i = 199; i >= 0; --i) EXPECT_EQ(pool.pop_last(), items[static_cast<size_t>(i)]);
    EXPECT_EQ(pool.pop_last(), nullptr);

    // A popped item goes back in and is reused.
    ASSERT_EQ(pool.push(items[0]), 1);
    EXPECT_EQ(pool.pop(0), items[0]);
}

TEST_F(pool_abstract_test, refuses_items_whose_life_it_cannot_follow) {
    EXPECT_EQ(pool.push(nullptr), 0);
    plain_item orphan;
    // obj is null and the struct is no engine object, so life_object finds nothing to follow and
    // push answers 0.
    EXPECT_EQ(pool.push(&orphan), 0);
    EXPECT_EQ(pool.pop_last(), nullptr);
}

TEST_F(pool_abstract_test, dispose_forgets_the_items_but_keeps_their_objects) {
    pooled* item = make(3);
    ASSERT_EQ(pool.push(item), 1);
    EXPECT_EQ(pool.dispose_items(), 1);
    EXPECT_EQ(pool.dispose_items(), 0);
    EXPECT_EQ(pool.pop(3), nullptr);
    EXPECT_EQ(pool.pop_last(), nullptr);
    app.step(0.016f);
    EXPECT_NE(engine::find("item"), nullptr);  // not destroyed by the pool

    // A later push starts a new list.
    ASSERT_EQ(pool.push(item), 1);
    pool.dispose();
    EXPECT_EQ(pool.pop(3), nullptr);
    ASSERT_EQ(pool.push(item), 1);
    EXPECT_EQ(pool.pop(3), item);
}

TEST_F(pool_abstract_test, never_hands_out_an_item_whose_object_was_destroyed) {
    pooled* kept = make(3);
    pooled* doomed = make(3);
    engine::game_object* plain_obj = engine::create_object("plain");
    plain_item plain;
    plain.obj = plain_obj;
    ASSERT_EQ(pool.push(kept), 1);
    ASSERT_EQ(pool.push(doomed), 1);
    ASSERT_EQ(pool.push(&plain), 1);

    engine::destroy(doomed->owner());
    engine::destroy(plain_obj);
    app.step(0.016f);

    // The walk for kind 1 starts at the newest entry, drops plain and doomed because their life
    // refs are empty, then passes over kept, which is of kind 3. One failed lookup thus clears
    // both dead entries.
    EXPECT_EQ(pool.pop(1), nullptr);
    EXPECT_EQ(pool.pop(3), kept);
    EXPECT_EQ(pool.pop_last(), nullptr);
}

}  // namespace

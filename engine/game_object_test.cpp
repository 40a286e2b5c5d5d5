/*
 * Exercises the end of an object's life and the parent and child tree: lookups, sibling order,
 * moves and activity. A test builds an app before it creates objects, and time moves on only
 * through step(), which is where pending destroys are carried out. A ref watches an object past
 * its end, when a raw pointer could no longer be used. Component callbacks are checked through a
 * call_log that recorder components write to under a given name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/app.h"
#include "engine/engine_test_support.h"
#include "engine/game_object.h"
#include "engine/time.h"

namespace engine {
namespace {

using test_kit::call_log;
using test_kit::recorder;
using ::testing::ElementsAre;

// Two unrelated empty types, so a lookup on one object can hit for one type and miss for the
// other.
class marker : public component {};
class other_marker : public component {};

TEST(destroy, takes_effect_at_the_end_of_the_frame_and_refs_turn_null) {
  app a;
  game_object* parent = create_object("parent");
  game_object* child = create_object("child", parent);
  ref<game_object> watch_parent(parent);
  ref<marker> watch_component(child->add_component<marker>());

  // The repeated request, the one for a child that goes with its parent anyway, and the null one
  // must add nothing: after the step the object count is exactly 0.
  destroy(parent);
  destroy(parent);
  destroy(child);
  destroy(static_cast<game_object*>(nullptr));
  EXPECT_TRUE(parent->is_destroying());
  EXPECT_TRUE(child->is_destroying());
  // The object exists until the step carries out the request, so the ref still yields it although
  // it is already marked as dying.
  EXPECT_EQ(watch_parent.get(), parent);
  EXPECT_EQ(find("parent"), nullptr) << "a dying object is not found";

  a.step(0.1f);
  EXPECT_FALSE(watch_parent);
  EXPECT_FALSE(watch_component);
  EXPECT_EQ(a.object_count(), 0);
  // The ref yields null by now, so this is a destroy of null, and the next step must run with
  // nothing left to remove.
  destroy(watch_parent.get());
  a.step(0.1f);
}

// Life records are reused once no ref holds them: one still held must not
// pass to a later object, whose life would then show through the old ref.
TEST(destroy, a_ref_stays_null_while_later_objects_come_and_go) {
  app a;
  ref<game_object> kept(create_object("kept"));
  destroy(kept.get());
  a.step(0.1f);
  // Three rounds of 1500 objects send 4500 lives past the one record that kept still holds. If
  // that record were handed on, kept would read as alive in one of the rounds.
  for (int round = 0; round < 3; ++round) {
    std::vector<game_object*> made;
    for (int i = 0; i < 1500; ++i) made.push_back(create_object("later"));
    // The copy shares the dead record and is dropped when the round ends; that must not release
    // the hold kept still has on it.
    ref<game_object> copy(kept);
    EXPECT_FALSE(kept) << "round " << round;
    EXPECT_FALSE(copy);
    for (game_object* each : made) destroy(each);
    a.step(0.1f);
  }
  ref<game_object> fresh(create_object("fresh"));
  EXPECT_TRUE(fresh) << "a reused record starts alive";
}

// Destroys another object from on_destroy; that one goes in the same frame.
class takes_along : public component {
 public:
  explicit takes_along(game_object* in_other) : other_(in_other) {}
  // Going through the ref matters: if the other object has already gone, get() yields null and the
  // destroy does nothing.
  void on_destroy() override { destroy(other_.get()); }
  ref<game_object> other_;
};

TEST(destroy, what_on_destroy_destroys_goes_in_the_same_frame) {
  call_log log;
  app a;
  game_object* second = create_object("second");
  second->add_component<recorder>(log, "second");
  create_object("first")->add_component<takes_along>(second);
  // Only first is requested here. The request for second is made from on_destroy while the step is
  // removing objects, so that removal has to take up requests that arrive during its own run.
  destroy(find("first"));
  a.step(0.1f);
  EXPECT_EQ(a.object_count(), 0);
  EXPECT_EQ(log.back(), "second:on_destroy");
}

// With a delay of 0.3 and steps of 0.125, the object outlives scaled times 0.125 and 0.25 and goes
// at 0.375. Steps of 0.125 are exact in binary, so no rounding blurs these sums.
TEST(destroy, a_delayed_destroy_waits_for_scaled_time) {
  app a;
  ref<game_object> later(create_object("later"));
  ref<game_object> now(create_object("now"));
  ref<game_object> gone_first(create_object("gone first"));
  destroy(later.get(), 0.3f);
  destroy(now.get(), std::numeric_limits<float>::quiet_NaN());  // not a number: at once
  destroy(gone_first.get(), 0.3f);
  // An immediate destroy overrides the pending delayed one: the object goes in the first step, at
  // 0.125, not after 0.3.
  destroy(gone_first.get());
  a.step(0.125f);
  EXPECT_FALSE(now);
  EXPECT_FALSE(gone_first);
  EXPECT_TRUE(later);
  ASSERT_EQ(set_time_scale(0.0f), 1);
  // Ten steps of 0.125 are 1.25 unscaled, well past the delay, so the object survives only if the
  // wait counts scaled time.
  for (int i = 0; i < 10; ++i) a.step(0.125f);
  EXPECT_TRUE(later) << "paused time does not count";
  set_time_scale(1.0f);
  a.step(0.125f);  // scaled time 0.25
  EXPECT_TRUE(later);
  // A waiting delayed destroy does not mark the object as dying, whereas an immediate one sets the
  // mark at once.
  EXPECT_FALSE(later->is_destroying());
  a.step(0.125f);  // 0.375: due
  EXPECT_FALSE(later);
}

TEST(destroy, the_app_end_destroys_everything_with_callbacks) {
  // Has to outlive the app, since the last two entries are written during the app's teardown and
  // the log is read after it.
  call_log log;
  {
    app a;
    create_object("o")->add_component<recorder>(log, "r");
    create_object("kept")->keep_across_loads();
  }
  EXPECT_THAT(log, ElementsAre("r:awake", "r:on_enable", "r:on_disable", "r:on_destroy"));
}

TEST(hierarchy, find_by_name_path_and_tag_sees_active_objects_only) {
  app a;
  game_object* ui = create_object("ui");
  game_object* popup = create_object("popup", ui);
  game_object* title = create_object("title", popup);
  game_object* hidden = create_object("hidden", ui);
  hidden->set_active(false);
  title->set_tag("title_tag");

  // A bare name matches at any depth. A name with a slash is walked down from a root, and a
  // leading slash changes nothing.
  EXPECT_EQ(find("title"), title);
  EXPECT_EQ(find("ui/popup/title"), title);
  EXPECT_EQ(find("/ui/popup"), popup);
  EXPECT_EQ(find("popup/title"), nullptr) << "a path starts at a root";
  EXPECT_EQ(find("hidden"), nullptr);
  EXPECT_EQ(find(""), nullptr);
  EXPECT_EQ(ui->find_child("hidden"), hidden) << "a child lookup includes inactive ones";
  // The path is relative to ui here, so the same text that fails in find() succeeds.
  EXPECT_EQ(ui->find_child("popup/title"), title);
  EXPECT_EQ(ui->find_child("popup/none"), nullptr);
  EXPECT_EQ(find_with_tag("title_tag"), title);
  EXPECT_EQ(find_with_tag(""), nullptr);
  // The title's own flag stays on; switching off its parent is enough to hide it from the tag
  // lookup.
  popup->set_active(false);
  EXPECT_TRUE(find_all_with_tag("title_tag").empty());
}

TEST(hierarchy, sibling_order_moves_one_child_and_refuses_roots) {
  app a;
  game_object* parent = create_object("parent");
  game_object* first = create_object("a", parent);
  game_object* second = create_object("b", parent);
  game_object* third = create_object("c", parent);
  // The index is the place the child ends up in: moving a from 0 to 1 turns a, b, c into b, a, c.
  EXPECT_EQ(first->set_sibling_index(1), 1);
  EXPECT_THAT(parent->children(), ElementsAre(second, first, third));
  EXPECT_EQ(third->set_sibling_index(0), 1);
  EXPECT_THAT(parent->children(), ElementsAre(third, second, first));
  // This turns c, b, a into b, a, c; the next call then moves b to the end, which leaves a, c, b.
  EXPECT_EQ(third->set_as_last_sibling(), 1);
  EXPECT_EQ(second->set_sibling_index(99), 1) << "past the end: last";
  EXPECT_THAT(parent->children(), ElementsAre(first, third, second));
  EXPECT_EQ(second->sibling_index(), 2);
  // A root has no sibling list, so the move is refused with 0 and its index reads -1.
  EXPECT_EQ(parent->set_sibling_index(0), 0);
  EXPECT_EQ(parent->sibling_index(), -1);
}

TEST(hierarchy, component_lookups_up_and_down_with_and_without_inactive) {
  app a;
  game_object* root = create_object("root");
  game_object* mid = create_object("mid", root);
  game_object* leaf = create_object("leaf", mid);
  auto* on_root = root->add_component<marker>();
  auto* on_mid = mid->add_component<marker>();
  auto* on_leaf = leaf->add_component<other_marker>();
  // Switching off mid also makes leaf inactive in the hierarchy, though leaf's own flag is
  // untouched. The lookups below depend on that.
  mid->set_active(false);

  EXPECT_EQ(root->get_component_in_children<other_marker>(), nullptr);
  EXPECT_EQ(root->get_component_in_children<other_marker>(true), on_leaf);
  // The search climbs from leaf, skips the marker on mid and reaches the one on root.
  EXPECT_EQ(leaf->get_component_in_parent<marker>(), on_root) << "inactive objects are passed over";
  EXPECT_EQ(leaf->get_component_in_parent<marker>(true), on_mid);
  EXPECT_EQ(on_leaf->get_component_in_parent<marker>(true), on_mid);
  EXPECT_EQ(root->get_or_add_component<marker>(), on_root);
  auto* added = leaf->get_or_add_component<marker>();
  EXPECT_NE(added, nullptr);
  // Asking for the base type matches every component on the object: the other_marker and the
  // marker just added.
  EXPECT_EQ(leaf->get_components<component>().size(), 2u);
  // The three are those on root, mid and leaf. Without inactive objects only root's remains,
  // because mid takes leaf out with it.
  EXPECT_EQ(root->get_components_in_children<marker>(true).size(), 3u);
  EXPECT_EQ(root->get_components_in_children<marker>().size(), 1u);
}

// A subtype, so a lookup for marker has to match through the base class and not by exact type.
class derived_marker : public marker {};

// Look-ups are kept between calls; each change of the component list must
// show in the next answer.
TEST(hierarchy, component_lookups_follow_adds_and_destroys) {
  app a;
  game_object* o = create_object("o");
  // These misses come first on purpose, so that a remembered "none" exists when the component is
  // added.
  EXPECT_EQ(o->get_component<marker>(), nullptr);
  EXPECT_EQ(o->get_component<const marker>(), nullptr);

  auto* derived = o->add_component<derived_marker>();
  EXPECT_EQ(o->get_component<marker>(), derived) << "an earlier miss is not kept past an add";
  EXPECT_EQ(o->get_component<const marker>(), derived);
  EXPECT_EQ(o->get_component<other_marker>(), nullptr);

  auto* plain = o->add_component<marker>();
  EXPECT_EQ(o->get_component<marker>(), derived) << "the first added still answers";

  destroy(derived);
  EXPECT_EQ(o->get_component<marker>(), derived) << "still there until the end of the frame";
  a.step(1.0f / 60.0f);
  EXPECT_EQ(o->get_component<marker>(), plain);
  EXPECT_EQ(o->get_component<derived_marker>(), nullptr);
}

TEST(hierarchy, reparenting_refuses_cycles_and_keeps_world_placement) {
  app a;
  game_object* root = create_object("root");
  game_object* child = create_object("child", root);
  // Putting root under its own child, or under itself, would close a loop in the tree; both are
  // refused with 0.
  EXPECT_EQ(root->set_parent(child), 0);
  EXPECT_EQ(root->set_parent(root), 0);

  root->set_local_position({10.0f, 0.0f, 1.0f});
  root->set_local_rotation(90.0f);
  root->set_local_scale({2.0f, 2.0f, 1.0f});
  child->set_local_position({1.0f, 0.0f, 0.5f});
  // The child's local (1, 0, 0.5) is scaled to (2, 0, 0.5), turned by 90 degrees to (0, 2, 0.5),
  // then shifted by (10, 0, 1), which gives (10, 2, 1.5).
  const vec3 p = child->position();
  EXPECT_NEAR(p.x, 10.0f, 1e-5f);
  EXPECT_NEAR(p.y, 2.0f, 1e-5f);
  EXPECT_NEAR(p.z, 1.5f, 1e-5f);

  game_object* other = create_object("other");
  other->set_local_position({-3.0f, 4.0f, 0.0f});
  // World placement is kept by default, so the local position is recomputed: (10, 2) less the new
  // parent's (-3, 4) is (13, -2).
  ASSERT_EQ(child->set_parent(other), 1);
  EXPECT_NEAR(child->position().x, 10.0f, 1e-5f);
  EXPECT_NEAR(child->position().y, 2.0f, 1e-5f);
  EXPECT_NEAR(child->rotation(), 90.0f, 1e-5f);
  EXPECT_NEAR(child->lossy_scale().x, 2.0f, 1e-5f);
  EXPECT_EQ(root->child_count(), 0);
  EXPECT_EQ(other->child(0), child);
  EXPECT_EQ(other->child(1), nullptr);

  // Passing false keeps the local values instead. With no parent they are the world values, so x
  // jumps from 10 to 13.
  ASSERT_EQ(child->set_parent(nullptr, false), 1);
  EXPECT_NEAR(child->position().x, 13.0f, 1e-5f) << "local values kept: (13, -2)";
}

TEST(hierarchy, moving_under_an_inactive_parent_disables) {
  call_log log;
  app a;
  game_object* off = create_object("off");
  off->set_active(false);
  game_object* o = create_object("o");
  o->add_component<recorder>(log, "r");
  // Drops the entries from adding the component, so that only what the move causes is compared.
  log.clear();
  o->set_parent(off);
  EXPECT_FALSE(o->active_in_hierarchy());
  EXPECT_THAT(log, ElementsAre("r:on_disable"));
}

}  // namespace
}  // namespace engine

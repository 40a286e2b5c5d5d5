#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/app.h"
#include "engine/engine_test_support.h"
#include "engine/game_object.h"

namespace engine {
namespace {

using test_kit::call_log;
using test_kit::recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float DT = 1.0f / 60.0f;

TEST(component_life_cycle, runs_every_call_in_order_on_an_active_object) {
  call_log log;  // outlives the app, whose end still logs
  app a;
  game_object* o = create_object("o");
  o->add_component<recorder>(log, "r");
  EXPECT_THAT(log, ElementsAre("r:awake", "r:on_enable"));

  log.clear();
  a.step(DT);
  a.step(DT);
  EXPECT_THAT(log, ElementsAre("r:start", "r:update", "r:late_update", "r:update", "r:late_update"));

  log.clear();
  destroy(o);
  EXPECT_THAT(log, IsEmpty());
  a.step(DT);
  EXPECT_THAT(log, ElementsAre("r:update", "r:late_update", "r:on_disable", "r:on_destroy"));
}

TEST(component_life_cycle, waits_for_activation_when_created_inactive) {
  call_log log;  // outlives the app, whose end still logs
  app a;
  game_object* o = create_object("o");
  o->set_active(false);
  o->add_component<recorder>(log, "r");
  a.step(DT);
  EXPECT_THAT(log, IsEmpty());

  o->set_active(true);
  EXPECT_THAT(log, ElementsAre("r:awake", "r:on_enable"));
  log.clear();
  a.step(DT);
  EXPECT_THAT(log, ElementsAre("r:start", "r:update", "r:late_update"));

  log.clear();
  o->set_active(false);
  o->set_active(true);
  a.step(DT);
  EXPECT_THAT(log, ElementsAre("r:on_disable", "r:on_enable", "r:update", "r:late_update"));
}

TEST(component_life_cycle, a_never_woken_component_gets_no_disable_or_destroy) {
  call_log log;  // outlives the app, whose end still logs
  app a;
  game_object* o = create_object("o");
  o->set_active(false);
  o->add_component<recorder>(log, "r");
  destroy(o);
  a.step(DT);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(a.object_count(), 0);
}

TEST(component_life_cycle, a_disabled_component_wakes_but_neither_enables_nor_starts) {
  call_log log;  // outlives the app, whose end still logs
  app a;
  game_object* o = create_object("o");
  o->set_active(false);
  auto* r = o->add_component<recorder>(log, "r");
  r->set_enabled(false);
  o->set_active(true);
  a.step(DT);
  EXPECT_THAT(log, ElementsAre("r:awake"));

  log.clear();
  r->set_enabled(true);
  a.step(DT);
  EXPECT_THAT(log, ElementsAre("r:on_enable", "r:start", "r:update", "r:late_update"));
}

TEST(component_life_cycle, parents_are_disabled_and_enabled_before_children) {
  call_log log;  // outlives the app, whose end still logs
  app a;
  game_object* parent = create_object("parent");
  game_object* child = create_object("child", parent);
  parent->add_component<recorder>(log, "p");
  child->add_component<recorder>(log, "c");
  log.clear();

  parent->set_active(false);
  parent->set_active(true);
  EXPECT_THAT(log, ElementsAre("p:on_disable", "c:on_disable", "p:on_enable", "c:on_enable"));
  EXPECT_TRUE(child->active_in_hierarchy());
}

TEST(component_life_cycle, updates_follow_creation_order_not_hierarchy) {
  call_log log;  // outlives the app, whose end still logs
  app a;
  game_object* second_root = create_object("b");
  game_object* first_root = create_object("a");
  second_root->add_component<recorder>(log, "1");
  first_root->add_component<recorder>(log, "2");
  create_object("c", first_root)->add_component<recorder>(log, "3");
  log.clear();
  a.step(DT);
  log.clear();
  a.step(DT);
  EXPECT_THAT(log, ElementsAre("1:update", "2:update", "3:update", "1:late_update", "2:late_update",
                               "3:late_update"));
}

// Types that leave a pass empty stop being called there; nothing that does
// something may be lost with them, whenever it was made.
class quiet : public component {};
class late_only : public component {
 public:
  late_only(call_log& in_log, std::string in_name) : log_(in_log), name_(std::move(in_name)) {}

 protected:
  void late_update() override { log_.push_back(name_ + ":late_update"); }

 private:
  call_log& log_;
  std::string name_;
};
class loud_quiet : public quiet {
 public:
  explicit loud_quiet(call_log& in_log) : log_(in_log) {}

 protected:
  void update() override { log_.push_back("loud:update"); }

 private:
  call_log& log_;
};

TEST(component_life_cycle, components_with_work_keep_their_order_among_ones_without) {
  call_log log;  // outlives the app, whose end still logs
  app a;
  game_object* o = create_object("o");
  o->add_component<quiet>();
  o->add_component<late_only>(log, "l1");
  a.step(DT);
  a.step(DT);
  log.clear();

  o->add_component<loud_quiet>(log);
  o->add_component<quiet>();
  create_object("p")->add_component<late_only>(log, "l2");
  o->add_component<recorder>(log, "r");
  log.clear();
  a.step(DT);
  log.clear();
  a.step(DT);
  EXPECT_THAT(log, ElementsAre("loud:update", "r:update", "l1:late_update", "l2:late_update", "r:late_update"));
}

// A template's components wake only once the whole template is built, so an
// awake can rely on its siblings and children being there.
class finds_child_on_awake : public component {
 public:
  explicit finds_child_on_awake(bool& out_found) : found_(out_found) {}
  void awake() override { found_ = get_component_in_children<recorder>() != nullptr; }
  bool& found_;
};

TEST(component_life_cycle, template_components_wake_after_the_build) {
  call_log log;  // outlives the app, whose end still logs
  app a;
  bool found = false;
  ASSERT_EQ(register_template("prefab/popup/test", [&](game_object& in_root) {
              in_root.add_component<finds_child_on_awake>(found);
              create_object("body", &in_root)->add_component<recorder>(log, "body");
              log.push_back("built");
            }),
            1);
  game_object* parent = create_object("layer");
  game_object* made = instantiate("prefab/popup/test", parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "test");
  EXPECT_EQ(made->parent(), parent);
  EXPECT_TRUE(found);
  EXPECT_THAT(log, ElementsAre("built", "body:awake", "body:on_enable"));

  EXPECT_EQ(instantiate("prefab/none"), nullptr);
  EXPECT_EQ(register_template("prefab/popup/test", [](game_object&) {}), 0);
  EXPECT_EQ(register_template("", [](game_object&) {}), 0);
}

// A part a template builds hidden wakes when it is first shown, however
// late; one shown and hidden again inside the build never woke, so it waits
// too; one hidden by its own wake has already heard what it listens to.
TEST(component_life_cycle, a_part_hidden_in_its_template_wakes_when_first_shown) {
  call_log log;  // outlives the app, whose end still logs
  app a;
  ASSERT_EQ(register_template("prefab/test/parts", [&](game_object& in_root) {
              game_object* hidden = create_object("hidden", &in_root);
              hidden->add_component<recorder>(log, "hidden");
              hidden->set_active(false);
              game_object* flicked = create_object("flicked", &in_root);
              flicked->set_active(false);
              flicked->add_component<recorder>(log, "flicked");
              flicked->set_active(true);
              flicked->set_active(false);
              create_object("shown", &in_root)->add_component<recorder>(log, "shown");
            }),
            1);
  game_object* made = instantiate("prefab/test/parts");
  ASSERT_NE(made, nullptr);
  EXPECT_THAT(log, ElementsAre("shown:awake", "shown:on_enable"));
  log.clear();
  a.step(DT);
  made->find_child("hidden")->set_active(true);
  made->find_child("flicked")->set_active(true);
  EXPECT_THAT(log, ElementsAre("shown:start", "shown:update", "shown:late_update", "hidden:awake", "hidden:on_enable",
                               "flicked:awake", "flicked:on_enable"));
}

TEST(component_life_cycle, a_component_destroyed_alone_leaves_its_object) {
  call_log log;  // outlives the app, whose end still logs
  app a;
  game_object* o = create_object("o");
  auto* r = o->add_component<recorder>(log, "r");
  ref<recorder> watch(r);
  a.step(DT);
  log.clear();
  destroy(r);
  destroy(r);
  a.step(DT);
  EXPECT_THAT(log, ElementsAre("r:update", "r:late_update", "r:on_disable", "r:on_destroy"));
  EXPECT_FALSE(watch);
  EXPECT_EQ(o->component_count(), 0);
  EXPECT_TRUE(o->active_in_hierarchy());
}

}  // namespace
}  // namespace engine

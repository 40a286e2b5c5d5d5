/*
 * Exercises the event hub through plain listeners, connection handles and a component, checking
 * who is called, in which order and what a dispatch returns. Handlers append to one shared log,
 * which is compared with the expected call sequence. The hub is a process-wide singleton, so the
 * fixture empties the log before a test and clears hub events after it; otherwise subscriptions
 * could leak into the next test. Listeners subscribe through add_event and remove_event, whose
 * base versions decide whether anything changes. The delayed scene change runs on a manual clock
 * instead of real time.
 */
#include "frame/game_event_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/component_custom_callback.h"
#include "frame/custom_callback.h"
#include "frame/timer.h"

namespace {

using ns_custom::callback::ComponentCustomCallback;
using ns_custom::callback::CustomCallback;

std::vector<std::string> g_log;

// A plain listener of `game_start` (subscribed the hub's way) and `fps_print`
// (through a handle). Its handler may run an action first.
class listener : public CustomCallback {
 public:
  explicit listener(std::string in_name) : name_(std::move(in_name)) {}
  void init() override { did_init = true; }
  bool add_event() override {
    // False from the base means the listener is already subscribed; stopping here keeps a second
    // add_event from adding a duplicate game_start entry.
    if (!CustomCallback::add_event()) return false;
    auto& hub = game_event_mgr::instance();
    hub.event_game_start.subscribe(this, &listener::on_game_start);
    listen(hub.event_fps_print, this, &listener::on_fps_print);
    return true;
  }
  bool remove_event() override {
    if (!CustomCallback::remove_event()) return false;
    // Only the direct subscription is undone by hand. The fps_print one made with listen() is
    // released by the base class.
    game_event_mgr::instance().event_game_start.unsubscribe(this, &listener::on_game_start);
    return true;
  }
  void on_game_start() {
    // The name is logged before the action because the action may destroy this listener; no member
    // is read after it returns.
    g_log.push_back(name_);
    if (action) action();
  }
  void on_fps_print(int32_t in_fps) { g_log.push_back(name_ + ":" + std::to_string(in_fps)); }

  std::function<void()> action;
  bool did_init = false;

 private:
  std::string name_;
};

class game_event_mgr_test : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  void TearDown() override {
    auto& hub = game_event_mgr::instance();
    hub.event_game_start.clear();
    hub.event_fps_print.clear();
    hub.event_goods_visible.clear();
    hub.event_scene_change.clear();
    hub.event_revival_one.clear();
    hub.event_text_show.clear();
    // The goods-hide source is hub state as well; left in place it would still change what later
    // goods_visible dispatches deliver.
    hub.set_is_playing_goods_hide(nullptr);
  }
  game_event_mgr& hub = game_event_mgr::instance();
};

TEST_F(game_event_mgr_test, dispatch_reports_listeners_and_calls_in_subscription_order) {
  EXPECT_FALSE(hub.dispatch_game_start());
  listener a("A"), b("B");
  a.add_event();
  EXPECT_TRUE(hub.dispatch_game_start());
  EXPECT_EQ(g_log, std::vector<std::string>{"A"});
  b.add_event();
  // Removing and adding again moves A behind B, so the order follows the latest subscription and
  // not the first one.
  a.remove_event();
  a.add_event();
  g_log.clear();
  hub.dispatch_game_start();
  EXPECT_EQ(g_log, (std::vector<std::string>{"B", "A"}));
}

TEST_F(game_event_mgr_test, add_event_twice_subscribes_once_and_dispose_unsubscribes_all) {
  listener a("A");
  EXPECT_TRUE(a.add_event());
  EXPECT_FALSE(a.add_event());
  hub.dispatch_game_start();
  hub.dispatch_fps_print(30);
  EXPECT_EQ(g_log, (std::vector<std::string>{"A", "A:30"}));
  a.dispose();
  // A second dispose must be harmless, since owners may dispose a listener that has already been
  // taken down.
  a.dispose();
  EXPECT_FALSE(hub.dispatch_game_start());
  EXPECT_FALSE(hub.dispatch_fps_print(30));
  listener never("N");
  never.dispose();  // never subscribed: quiet
  EXPECT_FALSE(never.did_add_event());
}

TEST_F(game_event_mgr_test, changes_during_a_dispatch_apply_to_the_next_one) {
  listener a("A"), b("B"), c("C");
  a.add_event();
  b.add_event();
  a.action = [&] {
    a.remove_event();  // itself: still live, so this dispatch has no more to skip
    b.remove_event();  // a pending live listener is still called this time
    c.add_event();     // first called by the next dispatch
  };
  // A runs first and changes the list, yet B is still called and C is not: the set of calls is
  // fixed when the dispatch starts. The second dispatch sees the changes, which leaves C alone.
  hub.dispatch_game_start();
  EXPECT_EQ(g_log, (std::vector<std::string>{"A", "B"}));
  g_log.clear();
  hub.dispatch_game_start();
  EXPECT_EQ(g_log, std::vector<std::string>{"C"});
}

TEST_F(game_event_mgr_test, listener_destroyed_during_a_dispatch_is_not_called) {
  auto a = std::make_unique<listener>("A");
  auto b = std::make_unique<listener>("B");
  auto c = std::make_unique<listener>("C");
  a->add_event();
  b->add_event();
  c->add_event();
  // B is destroyed without disposing: the destruction alone protects it.
  a->action = [&] { b.reset(); };
  hub.dispatch_game_start();
  EXPECT_EQ(g_log, (std::vector<std::string>{"A", "C"}));
  g_log.clear();
  // A's action runs again here, but resetting the already empty pointer does nothing, so the log
  // repeats A and C.
  EXPECT_TRUE(hub.dispatch_game_start());
  EXPECT_EQ(g_log, (std::vector<std::string>{"A", "C"}));
  // The entry of the destroyed B no longer counts, although nobody unsubscribed it.
  EXPECT_EQ(hub.event_game_start.count(), 2);
}

TEST_F(game_event_mgr_test, a_handler_that_destroys_itself_ends_its_own_calls) {
  auto a = std::make_unique<listener>("A");
  listener b("B");
  a->add_event();
  b.add_event();
  a->action = [&] { a.reset(); };  // deletes the object whose handler is running
  EXPECT_TRUE(hub.dispatch_game_start());
  EXPECT_EQ(g_log, (std::vector<std::string>{"A", "B"}));
}

TEST_F(game_event_mgr_test, nested_dispatch_runs_to_the_end_first) {
  listener a("A"), b("B");
  a.add_event();
  b.add_event();
  // A's handler raises fps_print while game_start is still under way. Both listeners get the inner
  // event before B gets the outer one, hence A, A:1, B:1, B.
  a.action = [&] { hub.dispatch_fps_print(1); };
  hub.dispatch_game_start();
  EXPECT_EQ(g_log, (std::vector<std::string>{"A", "A:1", "B:1", "B"}));
}

TEST_F(game_event_mgr_test, plain_listener_runs_init_only_when_asked) {
  EXPECT_TRUE(ns_custom::callback::make_custom_callback<listener>(true, "X")->did_init);
  EXPECT_FALSE(ns_custom::callback::make_custom_callback<listener>(false, "Y")->did_init);
}

TEST_F(game_event_mgr_test, special_dispatch_rules) {
  std::vector<bool> seen;
  auto goods = hub.event_goods_visible.connect([&](bool v) { seen.push_back(v); });
  hub.dispatch_goods_visible(true);
  // With this source answering true, a request to show goods is delivered as false, so the same
  // dispatch records true first and false second.
  hub.set_is_playing_goods_hide([] { return true; });
  hub.dispatch_goods_visible(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));

  int revived = 0;
  auto revival = hub.event_revival_one.connect(
      [&](ns_team::team_enum::team_type, float, ns_frame::vec2, int32_t, float) { ++revived; });
  // Team NONE is refused before any listener is called; only the MY_TEAM call raises the counter.
  EXPECT_FALSE(hub.dispatch_revival_one(ns_team::team_enum::NONE, 1.0f, {}, 3, 0.0f));
  EXPECT_TRUE(hub.dispatch_revival_one(ns_team::team_enum::MY_TEAM, 1.0f, {}, 3, 0.0f));
  EXPECT_EQ(revived, 1);

  auto text = hub.event_text_show.connect([](game_enum::text_type) { return false; });
  // The handler returns false but the dispatch still reports true: the result tells that a
  // listener exists, not what it answered.
  EXPECT_TRUE(hub.dispatch_text_show(game_enum::WIN));

  auto never_raised = hub.event_game_fail.connect([&] { g_log.push_back("fail"); });
  EXPECT_TRUE(hub.dispatch_game_fail());
  EXPECT_EQ(g_log, std::vector<std::string>{"fail"});
}

TEST_F(game_event_mgr_test, scene_change_is_delivered_once_after_the_unscaled_delay) {
  auto clock = std::make_shared<ns_timer::manual_timer_clock>();
  ns_timer::timer service(clock);
  // Constructing the service makes it the current instance. ASSERT ends the test otherwise, as the
  // steps below would drive a timer the hub does not use.
  ASSERT_EQ(ns_timer::timer::instance(), &service);
  EXPECT_FALSE(hub.dispatch_scene_change());  // nobody listens: no timer
  EXPECT_FALSE(service.is_exist(ns_timer::timer_enum::DISPATCH_SCENE_CHANGE));

  int calls = 0;
  auto sub = hub.event_scene_change.connect([&] { ++calls; });
  EXPECT_TRUE(hub.dispatch_scene_change());
  clock->advance(0.0f, 0.006f);  // game speed 0 does not hold unscaled time
  service.step();
  EXPECT_TRUE(hub.dispatch_scene_change());  // restarts the one pending call
  // 0.012 s have passed since the first request but only 0.006 s since the second, so a restarted
  // delay has not run out yet.
  clock->advance(0.0f, 0.006f);
  service.step();
  EXPECT_EQ(calls, 0);
  clock->set_pause(true);
  clock->advance(0.0f, 0.1f);
  service.step();
  EXPECT_EQ(calls, 0);  // paused: the call waits
  clock->set_pause(false);
  // Paused time did not count, so the second request is now 0.012 s old and the call is delivered.
  clock->advance(0.0f, 0.006f);
  service.step();
  EXPECT_EQ(calls, 1);
  // A long further wait proves that the timer does not repeat.
  clock->advance(0.0f, 1.0f);
  service.step();
  EXPECT_EQ(calls, 1);
}

// A component listener of `game_start`.
class component_listener : public ComponentCustomCallback {
 public:
  // Subscribing in awake means that add_component alone is enough; the first dispatch below
  // reaches the component without a frame step.
  void awake() override { add_event(); }
  bool add_event() override {
    if (!ComponentCustomCallback::add_event()) return false;
    game_event_mgr::instance().event_game_start.subscribe(this, &component_listener::on_game_start);
    return true;
  }
  bool remove_event() override {
    if (!ComponentCustomCallback::remove_event()) return false;
    game_event_mgr::instance().event_game_start.unsubscribe(this, &component_listener::on_game_start);
    return true;
  }
  void on_game_start() { g_log.push_back(owner()->name()); }
};

TEST_F(game_event_mgr_test, destroyed_component_is_never_called_again) {
  engine::app app;
  engine::game_object* obj = engine::create_object("panel");
  obj->add_component<component_listener>();
  EXPECT_TRUE(hub.dispatch_game_start());
  EXPECT_EQ(g_log, std::vector<std::string>{"panel"});
  engine::destroy(obj);
  app.step(1.0f / 60.0f);  // gone by the end of the frame at the latest
  g_log.clear();
  EXPECT_FALSE(hub.dispatch_game_start());
  EXPECT_TRUE(g_log.empty());
}

}  // namespace

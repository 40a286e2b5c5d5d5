/*
 * Checks when a requested scene load takes place and which objects live through it. The scenes
 * fixture registers two scenes whose roots log their callbacks, and a listener notes the name of
 * each scene loaded. The tests ask for loads from outside a frame, from a tick hook, from update
 * and from awake, then step the app and compare the active name with the two logs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/engine_test_support.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {
namespace {

using test_kit::call_log;
using test_kit::recorder;
using ::testing::ElementsAre;

struct scenes {
  // The logs are declared before the app and so destroyed after it: the app's listener and the
  // scene builders refer to them.
  call_log log;
  std::vector<std::string> loaded;
  app a;
  scenes() {
    a.add_scene_listener([this](const std::string& in_name) { loaded.push_back(in_name); });
    register_scene("login", [this] { create_object("login_root")->add_component<recorder>(log, "login"); });
    register_scene("lobby", [this] { create_object("lobby_root")->add_component<recorder>(log, "lobby"); });
  }
};

TEST(scene, an_unknown_name_is_refused_and_the_scene_stays) {
  scenes s;
  ASSERT_EQ(load_scene("login"), 1);
  EXPECT_EQ(active_scene_name(), "login") << "outside a frame the load runs at once";
  EXPECT_EQ(load_scene("nowhere"), 0);
  EXPECT_EQ(load_scene(""), 0);
  s.a.step(0.1f);
  EXPECT_EQ(active_scene_name(), "login");
  EXPECT_NE(find("login_root"), nullptr);
  EXPECT_THAT(s.loaded, ElementsAre("login"));
  EXPECT_EQ(register_scene("login", [] {}), 0);
  EXPECT_EQ(register_scene("empty", nullptr), 0);
}

TEST(scene, loads_at_the_end_of_the_frame_and_keeps_only_kept_objects) {
  scenes s;
  load_scene("login");
  game_object* service = create_object("service");
  game_object* service_child = create_object("child", service);
  service_child->keep_across_loads();  // keeps its root
  // A ref rather than a plain pointer, because it can still be tested once the object is
  // destroyed.
  ref<game_object> scene_object(find("login_root"));
  s.a.step(0.1f);
  // Drops what the login scene logged while waking and in its first frame, so the expected list
  // below covers one frame only.
  s.log.clear();

  // Captured by reference: the id is assigned after the lambda is made, and the hook needs it to
  // remove itself, so that the load is asked for once.
  int hook = 0;
  hook = s.a.add_tick_hook(tick_phase::input, [&] {
    EXPECT_EQ(load_scene("lobby"), 1);
    EXPECT_EQ(active_scene_name(), "login") << "inside a frame the load waits for its end";
    s.a.remove_tick_hook(hook);
  });
  s.a.add_tick_hook(tick_phase::http, [&] { s.log.push_back("http"); });
  s.a.step(0.1f);
  EXPECT_EQ(active_scene_name(), "lobby");
  EXPECT_FALSE(scene_object);
  EXPECT_TRUE(service->kept_across_loads());
  EXPECT_EQ(find("service/child"), service_child);
  // The old scene is torn down only after the http phase, and before the new one is built. The
  // lobby object has woken but logs no start, which comes in the next frame.
  EXPECT_THAT(s.log, ElementsAre("login:update", "login:late_update", "http", "login:on_disable",
                                 "login:on_destroy", "lobby:awake", "lobby:on_enable"));
  EXPECT_THAT(s.loaded, ElementsAre("login", "lobby"));
}

// Asks for a load from update; a second request in the frame replaces the first.
class switcher : public component {
  void update() override {
    load_scene("lobby");
    load_scene("login");
  }
};

TEST(scene, the_last_request_of_a_frame_wins) {
  scenes s;
  load_scene("lobby");
  // The switcher's object is kept across loads, so the load that it asks for does not destroy it.
  create_object("switch")->add_component<switcher>()->owner()->keep_across_loads();
  s.a.step(0.1f);
  EXPECT_EQ(active_scene_name(), "login");
  // One entry for the first load and one for the frame's last request; had the replaced request
  // been carried out, "lobby" would be listed twice.
  EXPECT_THAT(s.loaded, ElementsAre("lobby", "login"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Asks for a load from its own awake, outside any frame: the load must not
// destroy this component under its own call.
class loads_on_awake : public component {
 public:
  void awake() override {
    load_scene("lobby");
    // Read straight after the request, so the old name here proves that the load did not run
    // inside this call.
    woke_in_ = active_scene_name();
  }
  std::string woke_in_;
};

TEST(scene, a_load_asked_by_game_code_outside_a_frame_waits_for_the_frame_end) {
  scenes s;
  load_scene("login");
  ref<loads_on_awake> asker(create_object("asker")->add_component<loads_on_awake>());
  ASSERT_TRUE(asker);
  EXPECT_EQ(asker->woke_in_, "login");
  EXPECT_EQ(active_scene_name(), "login");
  s.a.step(0.1f);
  EXPECT_EQ(active_scene_name(), "lobby");
  // The asker was not kept across loads, so the delayed load destroys it, by then outside its own
  // awake.
  EXPECT_FALSE(asker);
}

}  // namespace
}  // namespace engine

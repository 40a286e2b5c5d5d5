/*
 * Brings the engine, the services and the story managers up for each test and puts the shared ones
 * back afterwards. open() runs a scene's builder, finds its root by name and steps frames until
 * the scene has its brain. Tests then move time on with the step helpers and tap talks through
 * with the Return key. Scene loads and tutorial reports end up in two lists that the tests count
 * or compare. Time passes only through step(), so a test decides how many frames have run.
 */
#pragma once
// Tests only: a scripted story scene brought up from its builder, with the
// timer, the scene manager (its "loading" and "map" scenes empty, every
// load recorded), the popups, the tutorial overlay, the note viewer, the
// language file, the registered talk scripts, and the tutorial reports
// recorded instead of sent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_canvas.h"
#include "engine/ui_screen.h"
#include "frame/atlas_enum.h"
#include "frame/atlas_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "frame/resource_loader.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/tag_enum.h"
#include "frame/time_updater.h"
#include "frame/timer.h"
#include "stories/notes/story_note_info_mgr.h"
#include "stories/notes/story_note_tables.h"
#include "stories/scenes/scene_story_ingame.h"
#include "stories/story_startup.h"
#include "stories/tutorials/script_registration.h"
#include "ui/popup_mgr.h"
#include "ui/popup_templates.h"
#include "ui/tuto_type_factory.h"
#include "ui/tutorial_controller.h"
#include "ui/tutorial_connect_mgr.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/tutorial_mgr.h"
#include "ui/tutorial_ui_template.h"
#include "world_map/map_mgr.h"
#include "world_map/map_mgr_links.h"

namespace story_scene_test {

using ns_tutorial::tutorial_enum;
using ns_tutorial::tutorial_mgr;
// One frame at 60 per second; the elapsed time given to each step.
constexpr float FRAME = 1.0f / 60.0f;

// The managers reached through instance() are shared between tests, while the fixture and its app
// are new for each. That is why both set-up and tear-down reset the managers.
class fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::set_screen_size({1280.0f, 720.0f});
    engine::game_object* services = engine::create_object("services");
    services->add_component<time_updater>();
    services->add_component<ns_timer::timer>();
    services->add_component<ns_loader::resource_loader>();
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    // Empty builders, so that a scene change has something to load under these names.
    for (const char* name : {"loading", "map"}) app_.register_scene(name, [] {});
    app_.add_scene_listener([this](const std::string& in_name) { loads_.push_back(in_name); });
    ns_popup::register_popup_templates();
    ns_tutorial::register_tutorial_ui_template();
    lang_mgr::instance().load(lang_enum::ENG);
    ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::TALK_PIC);
    ns_story_note::story_note_data_mgr::instance().init();
    ns_story::register_all_story_templates();
    ns_tutorial::register_tutorial_scripts();
    // Stands in for sending: only the name is kept, copied into a string because the view may not
    // outlive the call. It reports success, but the callback is never called, so no answer
    // arrives.
    ns_tutorial::tutorial_connect_mgr::instance().set_links(
        {[this](std::string_view in_name, lib_network::form_data, lib_network::answer_callback) {
          reports_.emplace_back(in_name);
          return true;
        }});
    tutorial_mgr::instance().reset_for_test();
    ns_tutorial::tutorial_info_mgr::instance().reset();
    ns_story_note::story_note_info_mgr::instance().reset();
    ns_popup::popup_mgr::instance().reset();
  }
  void TearDown() override {
    // A talk still running is ended as not skipped before the manager is reset and the script
    // makers are cleared.
    tutorial_mgr::instance().end(false);
    tutorial_mgr::instance().reset_for_test();
    ns_tutorial::tuto_type_factory::clear_makers();
    // The links hold a lambda that captured this fixture, so they must go before it does. The same
    // holds for start_story below, where a test may have captured its own local variables.
    ns_tutorial::tutorial_connect_mgr::instance().set_links({});
    map::map_mgr_links::instance().start_story = nullptr;
    ns_popup::popup_mgr::instance().reset();
    // A test may leave the game paused, which would hold the timed states of the next one still.
    game_info_mgr::instance().set_is_pause(false);
    game_info_mgr::instance().set_is_pause_but_time_passed(false);
  }

  // A tutorial overlay parent and controller standing alone, for scripts
  // played without a scene.
  ns_tutorial::tutorial_controller* add_tutorial_overlay() {
    engine::game_object* canvas = engine::create_object("tutorial_canvas");
    canvas->add_component<engine::canvas>();
    canvas->set_tag(tag_enum::TUTORIAL);
    return engine::create_object("tutorial")->add_component<ns_tutorial::tutorial_controller>();
  }

  // Builds the scene and steps until its opening has made brain and controller.
  template <class Scene>
  Scene* open(const std::function<void()>& in_build, const char* in_root, int in_scene_index) {
    // The scene index is set before the builder runs, so the scene manager already knows the scene
    // while its tree is activated.
    ns_scene::scene_mgr::instance()->reset_scene(in_scene_index);
    in_build();
    engine::game_object* root = engine::find(in_root);
    Scene* scene = root != nullptr ? root->get_component<Scene>() : nullptr;
    // ASSERT macros work only in functions returning void, hence EXPECT and the explicit null
    // return. A scene whose brain never came is still returned, with the failure recorded.
    EXPECT_NE(scene, nullptr);
    if (scene == nullptr) return nullptr;
    run_until([scene] { return scene->brain() != nullptr; }, 3.0f);
    EXPECT_NE(scene->brain(), nullptr);
    return scene;
  }

  void step(int in_frames = 1) {
    for (int i = 0; i < in_frames; ++i) app_.step(FRAME);
  }
  // Rounds to the nearest frame. 1.1 s is 66 frames, but the float division may land just below 66
  // and plain truncation would then lose one.
  void step_seconds(float in_seconds) { step(static_cast<int>(in_seconds / FRAME + 0.5f)); }
  // Steps until the condition holds, at most the seconds; whether it did.
  bool run_until(const std::function<bool()>& in_done, float in_seconds) {
    // The condition is checked before each step, so one that already holds costs no frame; the
    // last check follows the final step. 0.5 s allows about 30 steps.
    for (int i = 0; i * FRAME < in_seconds; ++i) {
      if (in_done()) return true;
      step();
    }
    return in_done();
  }
  // The Return key: a talk line's tap.
  void press_return() {
    // The key is down for one frame and up for two, so a press takes three frames and the next one
    // counts as new.
    engine::input::feed_key(engine::key_code::enter, true);
    step();
    engine::input::feed_key(engine::key_code::enter, false);
    step(2);
  }
  static bool playing(tutorial_enum::index in_index) {
    // Both parts are needed: the tutorial has to be the current one and also have reached PLAYING.
    return tutorial_mgr::instance().is_playing({in_index}) &&
           tutorial_mgr::instance().current_state() == tutorial_mgr::PLAYING;
  }
  // Taps through the running talk until it has ended.
  void tap_through(tutorial_enum::index in_index) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(run_until([&] { return playing(in_index); }, 1.0f));
    // At most 40 presses of three frames, 2 s in all, so a talk that never ends fails instead of
    // hanging. The talk may end on any frame of the last press, so times measured after it can be
    // off by a frame or two.
    for (int i = 0; i < 40 && tutorial_mgr::instance().is_playing({in_index}); ++i) press_return();
    ASSERT_FALSE(tutorial_mgr::instance().is_playing({in_index}));
  }
  int count_loads(const std::string& in_name) const {
    int out = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const std::string& name : loads_) out += name == in_name;
    return out;
  }
  int count_reports() const { return static_cast<int>(reports_.size()); }

  engine::app app_;
  // Scene names in load order, repeats included, so a double scene change shows as a count of 2.
  std::vector<std::string> loads_;
  std::vector<std::string> reports_;
};

}  // namespace story_scene_test

/*
 * Runs the loader in an engine app with one registered template and one registered clip, so that
 * absent paths and wrong kinds can be set against good loads. Each delivery is noted as
 * path@frame, which shows both that the callback ran and in which frame, while failures that go
 * through log_error are counted by the replaced indicator hook. The tests step the app themselves,
 * so what happens during a call can be told from what happens later.
 */
#include "frame/resource_loader.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/time.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
using ns_loader::resource_loader;
using obj_list = logic::enums::obj_list;

class resource_loader_test : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::register_template("prefab/popup/box", [](engine::game_object&) {});
    engine::register_audio_clip("sound/test/beep", 0.25f);
    // Takes the place of the loading screen, so that hiding the indicator only raises the counter.
    resource_loader::set_hide_indicator([this] { ++hidden_; });
    loader_ = engine::create_object("loader")->add_component<resource_loader>();
  }
  // The hook is static and captures this fixture, so it must be cleared before the fixture goes
  // away.
  void TearDown() override { resource_loader::set_hide_indicator({}); }

  resource_loader::complete_callback note_template() {
    return [this](const std::string& in_path, const ns_factory::object_template& in_template, const obj_list& in_list) {
      calls_.push_back(in_path + "@" + std::to_string(engine::frame_count()));
      EXPECT_EQ(in_template.path, in_path);
      lists_.push_back(in_list);
    };
  }
  resource_loader::sound_complete_callback note_sound() {
    return [this](const std::string& in_path, const engine::audio_clip_ptr& in_clip, const obj_list&) {
      calls_.push_back(in_path + "@" + std::to_string(engine::frame_count()));
      EXPECT_NE(in_clip, nullptr);
    };
  }

  engine::app app_;
  resource_loader* loader_ = nullptr;
  std::vector<std::string> calls_;
  std::vector<obj_list> lists_;
  int hidden_ = 0;
};

TEST_F(resource_loader_test, first_loader_is_the_instance_and_the_factories_loader) {
  EXPECT_EQ(resource_loader::instance(), loader_);
  EXPECT_EQ(ns_factory::template_loader::current(), loader_);
  EXPECT_TRUE(loader_->owner()->kept_across_loads());
  engine::game_object* second = engine::create_object("loader2");
  second->add_component<resource_loader>();
  // The second loader's awake finds the first one in place and destroys its own object; the mark
  // is visible before a frame is stepped.
  EXPECT_TRUE(second->is_destroying());
  app_.step(FRAME);
  EXPECT_EQ(resource_loader::instance(), loader_);
}

TEST_F(resource_loader_test, async_loads_call_back_one_frame_later_each_time_with_the_list) {
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{7});
  EXPECT_EQ(loader_->load("prefab/popup/box", note_template(), list), 1);
  EXPECT_EQ(loader_->load("prefab/popup/box", note_template(), nullptr), 1);
  EXPECT_EQ(loader_->load_sound("sound/test/beep", note_sound(), nullptr), 1);
  EXPECT_TRUE(calls_.empty());
  app_.step(FRAME);
  app_.step(FRAME);
  // All three were asked for in frame 0 and answer in frame 1; the second step shows that none
  // answers twice. Two loads of one path give two entries.
  EXPECT_EQ(calls_, (std::vector<std::string>{"prefab/popup/box@1", "prefab/popup/box@1", "sound/test/beep@1"}));
  ASSERT_EQ(lists_.size(), 2u);
  EXPECT_EQ(lists_[0], list);
  EXPECT_EQ(hidden_, 0);
}

TEST_F(resource_loader_test, missing_or_wrong_kind_calls_nothing_and_hides_the_indicator) {
  EXPECT_EQ(loader_->load("", note_template(), nullptr), 0);
  EXPECT_EQ(loader_->load("prefab/popup/box", nullptr, nullptr), 0);
  EXPECT_EQ(loader_->load_sound("", note_sound(), nullptr), 0);
  EXPECT_EQ(hidden_, 0);  // refused at the call: nothing began

  // These are accepted with 1 because a path and a callback are present; the 1 does not promise a
  // delivery.
  EXPECT_EQ(loader_->load("prefab/absent", note_template(), nullptr), 1);
  EXPECT_EQ(loader_->load("sound/test/beep", note_template(), nullptr), 1);      // a clip, not a template
  EXPECT_EQ(loader_->load_sound("prefab/popup/box", note_sound(), nullptr), 1);  // a template, not a clip
  for (int i = 0; i < 3; ++i) app_.step(FRAME);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(hidden_, 3);
}

TEST_F(resource_loader_test, load_direct_calls_back_during_the_call_or_answers_0) {
  EXPECT_EQ(loader_->load_direct("prefab/popup/box", note_template(), nullptr), 1);
  // The frame is still 0 because the callback ran inside load_direct, before any step.
  EXPECT_EQ(calls_, std::vector<std::string>{"prefab/popup/box@0"});
  EXPECT_EQ(loader_->load_direct("prefab/absent", note_template(), nullptr), 0);
  EXPECT_EQ(loader_->load_direct("sound/test/beep", note_template(), nullptr), 0);
  EXPECT_EQ(loader_->load_direct("", note_template(), nullptr), 0);
  EXPECT_EQ(loader_->load_direct("prefab/popup/box", nullptr, nullptr), 0);
  EXPECT_EQ(calls_.size(), 1u);
  // One each for the absent path, the wrong kind, the empty path and the missing callback; unlike
  // load, load_direct hides the indicator for the last two as well.
  EXPECT_EQ(hidden_, 4);
}

TEST_F(resource_loader_test, factory_form_calls_exactly_one_callback) {
  std::vector<std::string> failed;
  auto on_fail = [&failed](const std::string& in_path) { failed.push_back(in_path); };
  EXPECT_EQ(loader_->load("prefab/popup/box", note_template(), on_fail, nullptr), 1);
  EXPECT_EQ(loader_->load("prefab/absent", note_template(), on_fail, nullptr), 1);
  app_.step(FRAME);
  EXPECT_EQ(calls_.size(), 1u);
  EXPECT_EQ(failed, std::vector<std::string>{"prefab/absent"});

  // A load whose loader is gone when it arrives fails rather than vanishing.
  EXPECT_EQ(loader_->load("prefab/popup/box", note_template(), on_fail, nullptr), 1);
  EXPECT_EQ(loader_->load_sound("sound/test/beep", note_sound(), nullptr), 1);
  engine::destroy(loader_->owner());
  app_.step(FRAME);
  app_.step(FRAME);
  EXPECT_EQ(calls_.size(), 1u);
  // The earlier absent path and this lost template make two; the lost sound adds nothing, as
  // load_sound takes no fail callback.
  EXPECT_EQ(failed.size(), 2u);
  // The instance goes null through its ref, the factories' loader through on_destroy.
  EXPECT_EQ(resource_loader::instance(), nullptr);
  EXPECT_EQ(ns_factory::template_loader::current(), nullptr);
}

}  // namespace

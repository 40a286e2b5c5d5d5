// A source hands what it plays to the installed output by the clip's name,
// with its loop and loudness, and keeps its record with or without one.
#include "engine/audio_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/game_object.h"

namespace engine {
namespace {

// Writes each call down as one string of action, clip and values, so a single vector comparison
// checks both the order and the arguments.
struct heard_output final : audio_output {
  std::vector<std::string> calls;
  void play_track(std::string_view in_clip, bool in_loop, float in_volume) override {
    calls.push_back("track " + std::string(in_clip) + (in_loop ? " loop " : " once ") + std::to_string(in_volume));
  }
  void stop_track() override { calls.emplace_back("stop track"); }
  void play_effect(std::string_view in_clip, float in_volume) override {
    calls.push_back("effect " + std::string(in_clip) + " " + std::to_string(in_volume));
  }
  void stop_effects() override { calls.emplace_back("stop effects"); }
  void prepare_effect(std::string_view in_clip) override { calls.push_back("prepare " + std::string(in_clip)); }
};

TEST(audio_output, a_source_plays_through_the_installed_output_and_records_either_way) {
  // Registering a clip needs a current app; without one it would return -1.
  app a;
  ASSERT_EQ(register_audio_clip("sound/bgm/a", 10.0f), 1);
  ASSERT_EQ(register_audio_clip("sound/effect/b", 0.5f), 1);
  audio_source* source = create_object("sound")->add_component<audio_source>();
  source->set_clip(load_audio_clip("sound/bgm/a"));
  source->set_loop(true);
  source->set_volume(0.5f);
  const audio_clip_ptr effect = load_audio_clip("sound/effect/b");

  // Of these five calls only play, the one-shot and stop leave an entry in the source's record;
  // the other two reach nothing but the output.
  const auto play_all = [&] {
    source->prepare_one_shot(effect);
    source->play();
    source->play_one_shot(effect, 0.5f);
    source->stop_one_shots();
    source->stop();
  };
  play_all();  // no output: silent, recorded
  heard_output out;
  set_audio_output(&out);
  play_all();
  // The output is a local of this test, so the process-wide pointer must be cleared before it goes
  // out of scope.
  set_audio_output(nullptr);

  // The effect is heard at 0.25, the base volume 0.5 times the scale 0.5; to_string prints six
  // decimals.
  EXPECT_EQ(out.calls, (std::vector<std::string>{"prepare sound/effect/b", "track sound/bgm/a loop 0.500000",
                                                 "effect sound/effect/b 0.250000", "stop effects", "stop track"}));
  // Three entries from the silent run and three from the heard one.
  EXPECT_EQ(source->history().size(), 6u);
}

}  // namespace
}  // namespace engine

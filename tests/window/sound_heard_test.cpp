// The composed client heard through SDL's disk audio driver, its window
// tapped through the window's events: a tap writes a burst, the options'
// effect switch off makes no click and on clicks at once, the music switch
// on starts the lobby's track and off stops it at once, and a battle's first
// hits are heard. The samples stay in the build folder.
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "e2e/composed_client_fixture.h"
#include "engine/audio.h"
#include "frame/sound_mgr.h"
#include "sound_output.h"
#include "stage_play.h"
#include "support/build_paths.h"
#include "support/disk_audio.h"
#include "ui/popup_mgr.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using index = ns_popup::popup_enum::index;
using test_support::HEARD_PEAK;

constexpr int WIDTH = 1360;
constexpr int HEIGHT = 768;
constexpr int MAX_FRAMES = 60 * 60 * 8;
// Real time for a click to have sounded out, and for a burst to be written.
constexpr int CLICK_MS = 400;
// The frames before a hit in which no other effect may have started, so what is heard is the hit.
constexpr int64_t QUIET_FRAMES = 90;

bool is_hit(const engine::audio_play& in_play) {
  return in_play.kind == engine::audio_play::ONE_SHOT &&
         (in_play.path.find("/attack_") != std::string::npos || in_play.path.ends_with("/bomb"));
}

class sound_heard : public e2e_support::composed_client_test {
 protected:
  void SetUp() override {
    disk_ = std::make_unique<test_support::disk_audio>(std::string(build_paths::window_artefact_dir()) + "/sound_heard.raw");
    window_ = open_test_window(WIDTH, HEIGHT);
    ASSERT_NE(window_, nullptr);
    sound_ = std::make_unique<client::sound_output>(true);
    ASSERT_TRUE(sound_->audible());
    composed_client_test::SetUp();
  }
  void TearDown() override {
    composed_client_test::TearDown();
    sound_.reset();
    window_.reset();
    disk_.reset();
  }
  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) {
      lib_network::http_connect::instance().client().wait(1);
      window_->pump_events();
      app_.step(FRAME);
    }
  }
  // The loudest sample of what a window tap on the control (in the popup, when given) and the frames after it wrote.
  int tap_heard(std::string_view in_name, index in_popup = index::NONE) {
    std::this_thread::sleep_for(std::chrono::milliseconds(CLICK_MS));  // what sounded before is over
    const size_t at = disk_->mark();
    const engine::game_object* root = in_popup == index::NONE ? nullptr : shown_root(in_popup);
    EXPECT_TRUE(window_test::tap(*window_, app_, in_name, HEIGHT, FRAME, root)) << in_name;
    frames(5);
    return disk_->peak_after(at, CLICK_MS);
  }
  // What the music writes once the taps' clicks are over.
  int music_heard() {
    std::this_thread::sleep_for(std::chrono::milliseconds(CLICK_MS));
    return disk_->peak_after(disk_->mark(), 1000);
  }
  static const ns_sound::sound_mgr& sound() { return *ns_sound::sound_mgr::instance(); }

  std::unique_ptr<test_support::disk_audio> disk_;
  std::unique_ptr<engine::window::sdl_window> window_;
  std::unique_ptr<client::sound_output> sound_;
};

TEST_F(sound_heard, taps_the_switches_and_a_battles_first_hits_are_heard) {
  ASSERT_TRUE(reached_scene("lobby"));
  frames(30);
  ASSERT_FALSE(sound().use_bgm()) << "the devserver's player keeps the music off";
  ASSERT_TRUE(sound().use_effect());

  EXPECT_GT(tap_heard("btn_option"), HEARD_PEAK) << "a tap clicks";
  ASSERT_TRUE(shown_and_settled(index::OPTION));
  EXPECT_EQ(tap_heard("btn_effect", index::OPTION), 0) << "effects off makes no click";
  ASSERT_FALSE(sound().use_effect());
  ASSERT_TRUE(window_test::tap(*window_, app_, "btn_bgm", HEIGHT, FRAME, shown_root(index::OPTION)));
  frames(30);  // the lobby's track loads
  EXPECT_GT(music_heard(), HEARD_PEAK) << "music on starts the track";
  EXPECT_GT(tap_heard("btn_effect", index::OPTION), HEARD_PEAK) << "effects on click at once";
  EXPECT_GT(tap_heard("btn_bgm", index::OPTION), HEARD_PEAK);
  ASSERT_FALSE(sound().use_bgm());
  EXPECT_EQ(music_heard(), 0) << "music off stops the track at once";
  EXPECT_EQ(tap_heard("btn_effect", index::OPTION), 0);
  EXPECT_EQ(tap_heard("btn_close", index::OPTION), 0) << "with effects off a tap is silent";
  ASSERT_TRUE(run_until([] { return !is_show(index::OPTION); }, 300, 1));
  ASSERT_TRUE(open_options());
  ASSERT_TRUE(shown_and_settled(index::OPTION));
  EXPECT_GT(tap_heard("btn_effect", index::OPTION), HEARD_PEAK);

  ASSERT_TRUE(window_test::tap(*window_, app_, "btn_close", HEIGHT, FRAME, shown_root(index::OPTION)));
  ASSERT_TRUE(run_until([] { return !is_show(index::OPTION); }, 300, 1));
  ASSERT_TRUE(to_the_map());
  client::stage_play play(app_, 1, 5);
  ASSERT_TRUE(run_until([&play] { return play.current_step() >= client::stage_play::step::BATTLE; }, MAX_FRAMES, 1));
  // The battle at its own pace, so each sound has ended before the next frames' come.
  const auto& history = sound().audio()->history();
  const auto hit_recorded = [&history] { return !history.empty() && is_hit(history.back()); };
  size_t at = 0;
  for (int i = 0; i < MAX_FRAMES && !hit_recorded(); ++i) {
    at = disk_->mark();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    frames(1);
  }
  ASSERT_TRUE(hit_recorded()) << "no hit in the battle";
  const engine::audio_play hit = history.back();
  for (const engine::audio_play& before : history) {
    if (is_hit(before) || before.kind != engine::audio_play::ONE_SHOT) continue;
    ASSERT_LT(before.frame, hit.frame - QUIET_FRAMES) << before.path << " sounded just before the first hit";
  }
  EXPECT_GT(disk_->peak_after(at, CLICK_MS), HEARD_PEAK) << hit.path << " is not heard";
}

}  // namespace
}  // namespace window_test

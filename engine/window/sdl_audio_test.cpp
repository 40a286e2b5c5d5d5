// The mixer's output, heard through SDL's disk driver: an effect writes a
// burst and is decoded once, the track loops until stopped, and what cannot
// play (no device, the dummy driver, a clip without a file, a file that is
// not sound, missing music) is said once and writes silence.
#include "engine/window/sdl_audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "support/disk_audio.h"

namespace engine::window {
namespace {

namespace fs = std::filesystem;

// A 16-bit mono WAV of a tone, in_seconds long.
void write_tone(const std::string& in_path, float in_seconds) {
  const uint32_t rate = 22050;
  // The fraction is cut off: 0.15 s gives 3307 frames, hence 6614 data bytes and a RIFF size of 36
  // + 6614 = 6650.
  const auto frames = static_cast<uint32_t>(rate * in_seconds);
  std::vector<int16_t> samples(frames);
  for (uint32_t i = 0; i < frames; ++i)
    samples[i] = static_cast<int16_t>(12000 * std::sin(2.0 * M_PI * 440.0 * i / rate));
  const uint32_t data_bytes = frames * 2;
  std::ofstream out(in_path, std::ios::binary);
  // WAV fields are little-endian, so writing an integer's bytes as they lie in memory relies on a
  // little-endian host.
  const auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + data_bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data_bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), data_bytes);
}

// Gives each test a fresh mixer, a few clips on disk and the diagnostics text collected in lines_.
// The tests compare what reaches the disk output with what was reported.
class sdl_audio_heard : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("sdl_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    write_tone(file("click.wav"), 0.15f);
    write_tone(file("track.wav"), 0.3f);
    std::ofstream(file("broken.ogg")) << "not a sound at all";
    // The gone files are listed here but not written, which leads to the "not installed" report. A
    // name absent from this map resolves to an empty path and the "names no file" report.
    files_ = {{"sound/effect/click", {file("click.wav"), "tones"}},
              {"sound/effect/broken", {file("broken.ogg"), "tones"}},
              {"sound/effect/gone", {file("gone.ogg"), "tones"}},
              {"sound/bgm/track", {file("track.wav"), "tones"}},
              {"sound/bgm/gone1", {file("gone1.ogg"), "music"}},
              {"sound/bgm/gone2", {file("gone2.ogg"), "music"}}};
    // Set before open(), so that a refusal to open is collected as well.
    set_diagnostic_sink([this](std::string_view, std::string_view in_text) { lines_.emplace_back(in_text); });
    disk_ = std::make_unique<test_support::disk_audio>(file("out.raw"));
    // At 44100 Hz, 512 frames are about 12 ms per mix, against 46 ms for the default 2048.
    audio_ = sdl_audio::open({.resolve = [this](std::string_view in_clip) {
      auto it = files_.find(std::string(in_clip));
      return it == files_.end() ? audio_file{} : it->second;
    }, .buffer_frames = 512});
  }
  void TearDown() override {
    // The mixer closes before the disk output goes, and the sink is cleared because it captures
    // this fixture.
    audio_.reset();
    disk_.reset();
    set_diagnostic_sink({});
    fs::remove_all(dir_);
  }
  std::string file(const char* in_name) const { return (dir_ / in_name).string(); }
  int peak_of(auto in_action, int in_ms = 300) {
    // The mark is taken before the action, so output from earlier steps stays out of the peak.
    const size_t at = disk_->mark();
    in_action();
    return disk_->peak_after(at, in_ms);
  }

  fs::path dir_;
  std::map<std::string, audio_file> files_;
  std::vector<std::string> lines_;
  std::unique_ptr<test_support::disk_audio> disk_;
  std::unique_ptr<sdl_audio> audio_;
};

TEST_F(sdl_audio_heard, an_effect_writes_a_burst_and_is_decoded_once) {
  ASSERT_NE(audio_, nullptr) << (lines_.empty() ? "" : lines_[0]);
  EXPECT_TRUE(disk_->silent_for(150));
  EXPECT_GT(peak_of([this] { audio_->play_effect("sound/effect/click", 1.0f); }), test_support::HEARD_PEAK);
  EXPECT_TRUE(disk_->silent_for(150)) << "the burst outlasts its clip";
  // Another volume still reuses the kept chunk, because loudness is set on the channel and not in
  // the decoded samples.
  audio_->play_effect("sound/effect/click", 0.5f);
  EXPECT_EQ(audio_->kept_effect_count(), 1u);
  // Cut at once: what the mixer writes after the cut is silence.
  audio_->play_effect("sound/effect/click", 1.0f);
  audio_->stop_effects();
  EXPECT_TRUE(disk_->silent_for(150));
  // The streamed lines_[0] is evaluated only on failure, when the list has an entry.
  EXPECT_TRUE(lines_.empty()) << lines_[0];
}

TEST_F(sdl_audio_heard, the_track_loops_until_stopped_and_the_next_replaces_it) {
  ASSERT_NE(audio_, nullptr);
  EXPECT_GT(peak_of([this] { audio_->play_track("sound/bgm/track", true, 1.0f); }, 700), test_support::HEARD_PEAK)
      << "past its 0.3 s it still sounds";
  EXPECT_TRUE(audio_->track_playing());
  audio_->stop_track();
  EXPECT_FALSE(audio_->track_playing());
  EXPECT_TRUE(disk_->silent_for(150));
  // stop_track() left the track loaded, so this restarts it without reading the file again.
  audio_->play_track("sound/bgm/track", false, 1.0f);
  EXPECT_TRUE(audio_->track_playing());
  audio_->play_track("sound/bgm/gone1", true, 1.0f);
  EXPECT_FALSE(audio_->track_playing()) << "a missing track stops the one before";
}

TEST_F(sdl_audio_heard, what_cannot_play_is_said_once_and_plays_nothing) {
  ASSERT_NE(audio_, nullptr);
  // Two rounds make ten requests but four lines: one for each of the three effects, whose null
  // stays cached, and one for both tracks, which share a flag.
  const int peak = peak_of([this] {
    for (int i = 0; i < 2; ++i) {
      audio_->play_effect("sound/effect/broken", 1.0f);
      audio_->play_effect("sound/effect/gone", 1.0f);
      audio_->play_effect("sound/effect/unnamed", 1.0f);
      audio_->play_track("sound/bgm/gone1", true, 1.0f);
      audio_->play_track("sound/bgm/gone2", true, 1.0f);
    }
  });
  EXPECT_EQ(peak, 0);
  ASSERT_EQ(lines_.size(), 4u);
  EXPECT_NE(lines_[0].find("broken.ogg cannot be read"), std::string::npos) << lines_[0];
  EXPECT_NE(lines_[1].find("gone.ogg is not installed (package tones)"), std::string::npos) << lines_[1];
  EXPECT_NE(lines_[2].find("names no file for sound/effect/unnamed"), std::string::npos) << lines_[2];
  EXPECT_NE(lines_[3].find("the music is silent: "), std::string::npos) << lines_[3];
}

// The two names take different ways out of open(): dummy starts and is then refused by name, while
// the unknown driver already fails in SDL_InitSubSystem.
TEST(sdl_audio, without_a_device_or_on_the_dummy_driver_one_line_and_no_output) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    std::vector<std::string> lines;
    set_diagnostic_sink([&lines](std::string_view, std::string_view in_text) { lines.emplace_back(in_text); });
    EXPECT_EQ(sdl_audio::open({}), nullptr) << driver;
    // The sink refers to this pass's vector, so it is cleared before the vector is destroyed and
    // before a failed ASSERT can leave the test.
    set_diagnostic_sink({});
    ASSERT_EQ(lines.size(), 1u) << driver;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(lines[0].rfind("sound is off: ", 0), 0u) << lines[0];
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine::window

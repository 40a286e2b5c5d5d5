#pragma once
// engine::window::sdl_audio: the audio output of the window back end, on
// SDL2_mixer. A clip's name becomes a file through the resolver (the art
// set); effects are decoded once, when first asked for, and kept; the track
// is streamed from its file, one at a time.
//
// Opening never fails the run: without an audio device, or on SDL's dummy
// driver, open() says so in one diagnostics line and returns null, and the
// sources stay silent. A clip without a file, or one that cannot be read,
// is said once and plays nothing; a missing track is said once for all of
// the music.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio_output.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::window {

// A clip's file: its full path (empty when the set names none) and the package that holds it.
struct audio_file {
  std::string path;
  std::string package;
};
using audio_resolver = std::function<audio_file(std::string_view in_clip)>;

struct audio_options {
  audio_resolver resolve;
  int frequency = 44100;
  // Sample frames per mix: larger wakes the mixer less often.
  int buffer_frames = 2048;
  // Effects that may sound at once, above the sound service's own limits.
  int channels = 32;
};

class sdl_audio final : public audio_output {
 public:
  static std::unique_ptr<sdl_audio> open(audio_options in_options);
  ~sdl_audio() override;
  sdl_audio(const sdl_audio&) = delete;
  sdl_audio& operator=(const sdl_audio&) = delete;

  void play_track(std::string_view in_clip, bool in_loop, float in_volume) override;
  void stop_track() override;
  void play_effect(std::string_view in_clip, float in_volume) override;
  void stop_effects() override;
  void prepare_effect(std::string_view in_clip) override;

  // The decoded effects kept (a clip that cannot play counts too).
  size_t kept_effect_count() const { return effects_.size(); }
  bool track_playing() const;

 private:
  explicit sdl_audio(audio_options in_options) : options_(std::move(in_options)) {}
  // The clip's readable file, or empty after saying why not.
  std::string readable_file(std::string_view in_clip, bool in_is_music);
  Mix_Chunk* effect(std::string_view in_clip);
  void free_track();

  audio_options options_;
  std::map<std::string, Mix_Chunk*, std::less<>> effects_;  // null: said, plays nothing
  Mix_Music* track_ = nullptr;
  std::string track_clip_;
  bool music_missing_said_ = false;
  std::map<std::string, bool, std::less<>> unreadable_said_;
};

}  // namespace engine::window

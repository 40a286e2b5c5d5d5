#pragma once
// Where audio sources send what they play. Without an output (headless, no
// audio device) sources only keep their record; the window back end installs
// one that mixes real clips. One output serves the process: it holds the one
// music track and mixes any number of effects over it.
#include <string_view>

namespace engine {

class audio_output {
 public:
  virtual ~audio_output() = default;
  // Starts the named clip as the track from its beginning, in place of the one playing.
  virtual void play_track(std::string_view in_clip, bool in_loop, float in_volume) = 0;
  virtual void stop_track() = 0;
  // Plays the named clip once over everything else.
  virtual void play_effect(std::string_view in_clip, float in_volume) = 0;
  // Cuts every effect that still sounds.
  virtual void stop_effects() = 0;
  // Gets an effect ready so that its first play costs no decoding.
  virtual void prepare_effect(std::string_view in_clip) = 0;
};

// The installed output, null when none is.
audio_output* current_audio_output() noexcept;
// Installs an output (null removes it); the caller keeps it alive while installed.
void set_audio_output(audio_output* in_output) noexcept;

}  // namespace engine

#pragma once
// Audio clips and sources. Clips are names with a length, declared in the
// packaged clip table (content/sound/clips.json: {"clips": [{"path": ...,
// "length": seconds}, ...]}) or registered by a test. An audio_source
// component keeps its clip, loop, base volume and whether it plays, hands
// each play, stop and one-shot to the installed audio output (see
// audio_output.h), which turns the clip's name into sound, and records its
// last plays, stops and one-shots in order, so tests can read what the
// player heard.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

struct audio_clip {
  std::string path;
  float length = 0.0f;  // seconds
};
using audio_clip_ptr = std::shared_ptr<const audio_clip>;

// The clip at the path: a registration of the current app first, then the
// packaged table. Null for an empty or unknown path. The same path answers the
// same clip object while its table is unchanged.
audio_clip_ptr load_audio_clip(std::string_view in_path);
// Adds a clip to the current app. 1 when added; 0 for an empty path, a path
// already registered, or a length that is negative or not finite; -1 without an app.
int register_audio_clip(std::string_view in_path, float in_length);

// One entry of a source's record.
struct audio_play {
  enum kind_type { PLAY, STOP, ONE_SHOT };
  kind_type kind = PLAY;
  int64_t frame = 0;   // engine frame count when it happened
  std::string path;    // the clip's path; empty for a stop without clip
  float volume = 1.0f; // base volume times the one-shot's scale
};

class audio_source : public component {
 public:
  // The record keeps this many entries, the latest: a source lives as long
  // as the game, and every battle plays dozens of sounds.
  static constexpr size_t MAX_HISTORY = 256;

  const audio_clip_ptr& clip() const noexcept { return clip_; }
  // Sets the clip to play with play(); does not start or stop anything.
  void set_clip(audio_clip_ptr in_clip) { clip_ = std::move(in_clip); }
  bool loop() const noexcept { return loop_; }
  void set_loop(bool in_loop) noexcept { loop_ = in_loop; }
  // Base loudness 0..1; values outside are clamped.
  float volume() const noexcept { return volume_; }
  void set_volume(float in_volume) noexcept;

  // Starts the clip from its beginning. 0 (nothing recorded) without a clip.
  int play();
  // Stops the clip; recorded even when nothing plays. Returns 1.
  int stop();
  // True from play() until stop(); the stand-in keeps no playback clock.
  bool is_playing() const noexcept { return playing_; }
  // Plays a clip once on top of whatever plays, at base volume times
  // in_volume_scale; does not change clip() or is_playing(). 0 for a null clip.
  int play_one_shot(const audio_clip_ptr& in_clip, float in_volume_scale = 1.0f);
  // Cuts the one-shots still sounding; not recorded.
  void stop_one_shots();
  // Gets a clip ready to play as a one-shot without delay; not recorded.
  void prepare_one_shot(const audio_clip_ptr& in_clip);

  // The last MAX_HISTORY entries, oldest first.
  const std::vector<audio_play>& history() const noexcept { return history_; }
  void clear_history() noexcept { history_.clear(); }

 private:
  void record(audio_play::kind_type in_kind, const audio_clip_ptr& in_clip, float in_volume);

  audio_clip_ptr clip_;
  bool loop_ = false;
  bool playing_ = false;
  float volume_ = 1.0f;
  std::vector<audio_play> history_;
};

}  // namespace engine

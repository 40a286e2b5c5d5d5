/*
 * Plays named clips through SDL2_mixer: effects on mixer channels, music on the mixer's separate
 * music stream. Both paths find their file with readable_file(), which also reports why a clip has
 * none. Effects then stay in the effects_ cache, where null records a failure, while music holds
 * one loaded track in track_. An object exists only once open() has the device running, and its
 * destructor undoes that.
 */
#include "engine/window/sdl_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>
#include <string>

#include "engine/diagnostics.h"

namespace engine::window {

namespace {

constexpr const char* TAG = "sound";

std::unique_ptr<sdl_audio> refuse(const std::string& in_why) {
  report(TAG, "sound is off: " + in_why);
  return nullptr;
}

int mixer_volume(float in_volume) {
  // NaN and infinities become silence, since clamp would pass NaN on to lround. Other values scale
  // to 0..MIX_MAX_VOLUME (128): 0.5 gives 64, 1.7 gives 128.
  const float v = std::isfinite(in_volume) ? std::clamp(in_volume, 0.0f, 1.0f) : 0.0f;
  return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<sdl_audio> sdl_audio::open(audio_options in_options) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return refuse(std::string("no audio device (") + SDL_GetError() + ")");
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver && std::string_view(driver) == "dummy") {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return refuse("the audio driver is dummy");
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(in_options.frequency, AUDIO_S16SYS, 2, in_options.buffer_frames) != 0) {
    // The message is copied before the shutdown calls, which could change SDL's stored error.
    const std::string why = std::string("no audio device (") + Mix_GetError() + ")";
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return refuse(why);
  }
  Mix_AllocateChannels(in_options.channels);
  return std::unique_ptr<sdl_audio>(new sdl_audio(std::move(in_options)));
}

sdl_audio::~sdl_audio() {
  // Playback stops and the track and chunks are freed while the mixer is still open; only then is
  // the device closed.
  Mix_HaltChannel(-1);
  free_track();
  for (auto& [clip, chunk] : effects_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string sdl_audio::readable_file(std::string_view in_clip, bool in_is_music) {
  const audio_file file = options_.resolve ? options_.resolve(in_clip) : audio_file{};
  std::error_code error;
  if (!file.path.empty() && std::filesystem::is_regular_file(file.path, error)) return file.path;
  // One line for all the music: its tracks come from one package.
  if (in_is_music && std::exchange(music_missing_said_, true)) return {};
  std::string why = file.path.empty() ? "the art set names no file for " + std::string(in_clip)
                                      : file.path + " is not installed" +
                                            (file.package.empty() ? std::string() : " (package " + file.package + ")");
  report(TAG, (in_is_music ? "the music is silent: " : std::string(in_clip) + " plays nothing: ") + why);
  return {};
}

// --- the track ---------------------------------------------------------------

void sdl_audio::free_track() {
  if (!track_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(track_);
  track_ = nullptr;
  track_clip_.clear();
}

void sdl_audio::play_track(std::string_view in_clip, bool in_loop, float in_volume) {
  // The same clip restarts without a reload, even after stop_track(). Another name frees the old
  // track first, so a missing file also ends the music that was playing.
  if (!track_ || track_clip_ != in_clip) {
    free_track();
    const std::string path = readable_file(in_clip, true);
    if (path.empty()) return;
    track_ = Mix_LoadMUS(path.c_str());
    if (!track_) {
      // A failed load leaves track_ null, so a later play tries the file again; this entry per
      // path keeps the report to one.
      if (!std::exchange(unreadable_said_[path], true))
        report(TAG, "the track " + path + " cannot be read (" + Mix_GetError() + "); it plays nothing");
      return;
    }
    track_clip_ = in_clip;
  }
  Mix_VolumeMusic(mixer_volume(in_volume));
  Mix_PlayMusic(track_, in_loop ? -1 : 1);
}

void sdl_audio::stop_track() { Mix_HaltMusic(); }

bool sdl_audio::track_playing() const { return Mix_PlayingMusic() != 0; }

// --- effects -------------------------------------------------------------------

Mix_Chunk* sdl_audio::effect(std::string_view in_clip) {
  auto it = effects_.find(in_clip);
  if (it != effects_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  const std::string path = readable_file(in_clip, false);
  if (!path.empty()) {
    chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) report(TAG, std::string(in_clip) + " plays nothing: " + path + " cannot be read (" + Mix_GetError() + ")");
  }
  // Null is stored too, so a failed clip is not looked up again, even if its file appears later.
  effects_.emplace(std::string(in_clip), chunk);
  return chunk;
}

void sdl_audio::prepare_effect(std::string_view in_clip) { effect(in_clip); }

void sdl_audio::play_effect(std::string_view in_clip, float in_volume) {
  Mix_Chunk* chunk = effect(in_clip);
  if (!chunk) return;
  // A free channel takes the play's loudness before it starts, so no sample sounds louder.
  const int channel = Mix_GroupAvailable(-1);
  // With every channel busy the play is dropped; no sounding effect is cut off for it.
  if (channel < 0) return;
  Mix_Volume(channel, mixer_volume(in_volume));
  Mix_PlayChannel(channel, chunk, 0);
}

void sdl_audio::stop_effects() { Mix_HaltChannel(-1); }

}  // namespace engine::window

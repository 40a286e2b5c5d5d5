/*
 * Owns the SDL mixer for the life of one object: the constructor opens and installs it, the
 * destructor uninstalls it.
 */
#include "sound_output.h"

#include <string_view>

#include "engine/art_set.h"
#include "engine/audio_output.h"
#include "engine/diagnostics.h"
#include "engine/window/sdl_audio.h"

namespace client {
namespace {

// A clip's file as the art set names it.
engine::window::audio_file art_file(std::string_view in_clip) {
  const engine::sound_row* row = engine::art_set::current().sound(in_clip);
  if (!row) return {};
  return {row->file, row->package};
}

}  // namespace

sound_output::sound_output(bool in_window) {
  if (!in_window) {
    engine::report("sound", "sound is off: no window");
    return;
  }
  audio_ = engine::window::sdl_audio::open({.resolve = art_file});
  if (audio_) engine::set_audio_output(audio_.get());
}

sound_output::~sound_output() {
  // This body runs before audio_ is released, so the engine drops its raw pointer while the mixer
  // still exists.
  if (audio_) engine::set_audio_output(nullptr);
}

}  // namespace client

/*
 * Holds the process-wide output as a plain non-owning pointer, null until one is installed.
 */
#include "engine/audio_output.h"

namespace engine {
namespace {

audio_output*& installed() {
  static audio_output* output = nullptr;
  return output;
}

}  // namespace

audio_output* current_audio_output() noexcept { return installed(); }

void set_audio_output(audio_output* in_output) noexcept { installed() = in_output; }

}  // namespace engine

#pragma once
// The client's sound: while a window is open, the mixer plays the art set's
// files for the sound service's clips; headless, or without an audio
// device, the game runs silent and one line says so.
#include <memory>

namespace engine::window {
class sdl_audio;
}

namespace client {

class sound_output {
 public:
  // Opens the mixer (in_window) and installs it as the engine's audio output.
  explicit sound_output(bool in_window);
  ~sound_output();
  sound_output(const sound_output&) = delete;
  sound_output& operator=(const sound_output&) = delete;

  bool audible() const { return audio_ != nullptr; }

 private:
  std::unique_ptr<engine::window::sdl_audio> audio_;
};

}  // namespace client

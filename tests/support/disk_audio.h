#pragma once
// What SDL's disk audio driver wrote: the mixer's output as raw 16-bit
// samples in a file, written in real time. A test sets the driver before the
// output opens, marks where the file stands, lets real time pass and reads
// the loudest sample written since the mark.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

class disk_audio {
 public:
  // Sets SDL's audio driver to write to in_path (the output opened next writes there).
  explicit disk_audio(std::string in_path) : path_(std::move(in_path)) {
    std::filesystem::remove(path_);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
  }
  ~disk_audio() { unsetenv("SDL_DISKAUDIOFILE"); }

  // How far the file is written now, in bytes.
  size_t mark() const {
    std::error_code error;
    const auto size = std::filesystem::file_size(path_, error);
    return error ? 0 : static_cast<size_t>(size);
  }
  // The loudest sample written since in_mark, after in_ms of real time.
  int peak_after(size_t in_mark, int in_ms) const {
    std::this_thread::sleep_for(std::chrono::milliseconds(in_ms));
    std::ifstream in(path_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(in_mark & ~size_t{1}));
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int peak = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
      int16_t sample = 0;
      std::copy_n(bytes.data() + i, 2, reinterpret_cast<char*>(&sample));
      peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
  }
  // Nothing sounds in what the next in_ms write, once what the mixer had
  // already mixed (a buffer or two) is out.
  bool silent_for(int in_ms) const {
    std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS));
    return peak_after(mark(), in_ms) == 0;
  }
  static constexpr int SETTLE_MS = 100;

 private:
  std::string path_;
};

// A sample this loud is heard; the mixer writes exact zeros for silence.
inline constexpr int HEARD_PEAK = 300;

}  // namespace test_support

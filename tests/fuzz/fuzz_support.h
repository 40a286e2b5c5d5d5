#pragma once
// What several fuzz targets share: the input as text, a scratch folder of
// their own for inputs that the code under test reads from files, and the
// fuzz input cut into a selector byte and the rest.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <vector>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz_support {

inline std::string_view as_text(const uint8_t* in_data, size_t in_size) {
  return {reinterpret_cast<const char*>(in_data), in_size};
}

// A folder of this process's own, in shared memory where there is some (a
// disk folder slows a target that writes a file per input a hundredfold),
// else in the temporary folder. libFuzzer ends without running exit
// handlers, so each start removes the folders of processes that are gone.
inline const std::filesystem::path& scratch_dir() {
  static const std::filesystem::path dir = [] {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    constexpr std::string_view prefix = "client_fuzz_";
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with(prefix)) continue;
      const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
      if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        std::filesystem::remove_all(entry.path(), ec);
    }
    const std::filesystem::path own = base / (std::string(prefix) + std::to_string(getpid()));
    std::filesystem::create_directories(own, ec);
    if (ec) std::abort();
    return own;
  }();
  return dir;
}

// Writes the bytes to the path (folders made as needed); aborts when it cannot.
inline void write_file(const std::filesystem::path& in_path, std::string_view in_bytes) {
  std::filesystem::create_directories(in_path.parent_path());
  std::ofstream out(in_path, std::ios::binary | std::ios::trunc);
  out.write(in_bytes.data(), static_cast<std::streamsize>(in_bytes.size()));
  if (!out) std::abort();
}

// The first byte picks one of `in_count` cases; the rest is that case's input.
struct selected {
  size_t which = 0;
  std::string_view rest;
};
inline selected select(std::string_view in_input, size_t in_count) {
  if (in_input.empty()) return {0, {}};
  return {static_cast<unsigned char>(in_input.front()) % in_count, in_input.substr(1)};
}

// For LLVMFuzzerInitialize: puts each "-flag=value" of `in_defaults` on the
// command line unless the run names that flag itself, so a target carries
// the settings it needs whoever starts it.
inline void add_default_flags(int* io_argc, char*** io_argv, std::initializer_list<const char*> in_defaults) {
  static std::vector<char*> args;
  args.assign(*io_argv, *io_argv + *io_argc);
  for (const char* flag : in_defaults) {
    const size_t name_length = std::strchr(flag, '=') - flag + 1;
    bool given = false;
    for (int i = 1; i < *io_argc; ++i) given = given || std::strncmp((*io_argv)[i], flag, name_length) == 0;
    if (!given) args.insert(args.begin() + 1, const_cast<char*>(flag));
  }
  args.push_back(nullptr);
  *io_argc = static_cast<int>(args.size()) - 1;
  *io_argv = args.data();
}

}  // namespace fuzz_support

#pragma once
// The client's command line: [--headless] [--frames N] [--data-dir DIR]
// [--screenshot FILE].
#include <cstdint>
#include <string>

namespace client {

struct command_line {
  bool headless = false;
  int64_t frames = -1;  // -1: until quit
  std::string data_dir;  // the settings file's folder; empty: nothing is saved
  std::string screenshot;  // a PNG of the last frame is written here; needs the window
  bool ok = true;
  std::string error;    // why parsing failed, when !ok
};

// Reads the arguments after the program name. An unknown argument or a
// frame count that is not a whole number from 0 up makes ok false.
command_line parse_command_line(int in_argc, const char* const* in_argv);

}  // namespace client

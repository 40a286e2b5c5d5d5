#pragma once
// The client's command line (usage_text lists every option this build
// holds); the network options are read by the network settings, but a
// --network-settings file that is missing or not a regular file is refused
// here, with its own message.
#include <cstdint>
#include <string>

namespace client {

struct command_line {
  bool headless = false;
  int64_t frames = -1;  // -1: until quit
  std::string data_dir;  // the settings file's folder; empty: nothing is saved
  std::string network_settings_file;  // empty: none given
  std::string screenshot;  // a PNG of the last frame is written here; needs the window
  uint64_t seed = 0;       // the logic random source's seed
  std::string uid;  // empty: the settings file's; else the player this run signs in as
  int32_t play_stage = -1;  // -1: no scripted play; else the stage played from the map (needs --headless or --screenshot)
  int32_t play_dungeon = -1;  // -1: none; else the dungeon scene played from the map (needs --headless)
  int32_t dungeon_lv = -1;    // the level --play-dungeon plays; -1: level 1
  int32_t play_dark_eye = -1;  // -1: none; else the dark eye scene played from the map (needs --headless)
  bool help = false;        // --help or -h: print the options and end
  bool credits = false;     // --credits: print where the art comes from and end
  std::string art_dir;      // --art-dir: the art set's folder (before CLIENT_ART_DIR and set.json's)
  bool art_stand_ins = false;  // --art stand-ins: draw every picture's stand-in
  bool report_ui = false;   // print the lines a driver of the window needs (ui_report.h)
  std::string tool;         // empty: the game; "map": the stage editor, "op": the operator scene (tools builds only)
  bool ok = true;
  std::string error;    // why parsing failed, when !ok
};

// Reads the arguments after the program name. An unknown argument, a frame
// count, seed, stage, dungeon, dark eye or level that is not a whole number from 0 up,
// --play-stage without --headless or --screenshot, --play-dungeon or
// --play-dark-eye without --headless or with another play, --lv without --play-dungeon, or a network settings file
// that does not exist or is not a regular file, or a --tool this build does
// not hold, an --art other than stand-ins, or an --art-dir without a folder,
// makes ok false.
command_line parse_command_line(int in_argc, const char* const* in_argv);

// One line naming every option, for an error.
std::string usage_line();
// The usage line, then each option with a line of its own, for --help.
std::string usage_text();

}  // namespace client

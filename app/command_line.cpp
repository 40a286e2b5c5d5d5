/*
 * Turns the program's arguments into one command_line value and builds the usage texts. Parsing
 * walks the arguments once, stops at the first error, and then checks which options may stand
 * together; the result carries either ok or one message. The OPTIONS table feeds only the usage
 * texts, so an option added to the parser needs its own row there to be listed. Whether the build
 * holds the tools decides both which tool names are accepted and which rows are shown.
 */
#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace client {

namespace {

// A whole number from 0 up that fits the type, written in full.
template <class number>
bool read_number(std::string_view in_text, number& out) {
  number value = 0;
  const char* end = in_text.data() + in_text.size();
  // Conversion stops at the first character that does not fit, so the end pointer must be compared
  // too: "12x" reads 12 but stops at x and is refused. "99999999999" is refused for an int32_t
  // because from_chars reports it out of range.
  auto [ptr, ec] = std::from_chars(in_text.data(), end, value);
  // The minus sign is tested by itself because from_chars accepts it for signed types; this also
  // refuses "-0". On failure out keeps its old value, so the caller's default survives.
  if (in_text.empty() || in_text.front() == '-' || ec != std::errc{} || ptr != end) return false;
  out = value;
  return true;
}

bool read_count(std::string_view in_text, int64_t& out) { return read_number(in_text, out); }

// Options that another owner reads (the network settings); here they are only skipped.
bool is_passed_on_option(std::string_view in_arg) {
  return in_arg == "--account-base" || in_arg == "--chat-address" || in_arg == "--op-tool-base" ||
         in_arg == "--network-settings";
}

// Why the network settings file cannot be read; empty when it can be. Only a
// regular file is opened (a FIFO would block the start-up).
std::string settings_file_problem(const std::string& in_path) {
  std::error_code error;
  // The overload with an error code does not throw on a failed lookup. Such a path has no known
  // status, so it is answered as not existing. Links are followed, so a link to a regular file
  // passes.
  const std::filesystem::file_status status = std::filesystem::status(in_path, error);
  if (!std::filesystem::exists(status)) return "--network-settings: no such file: " + in_path;
  if (!std::filesystem::is_regular_file(status)) return "--network-settings: not a regular file: " + in_path;
  // The stream is a temporary that only tests whether the file opens; it is closed again at the
  // end of the condition.
  if (!std::ifstream(in_path)) return "--network-settings: cannot read: " + in_path;
  return {};
}

// The stage editor and the operator scene are built only into a tools build.
#if CLIENT_TOOLS
constexpr bool HAS_TOOLS = true;
constexpr const char* BUILT_TOOLS = "map, op";
#else
constexpr bool HAS_TOOLS = false;
constexpr const char* BUILT_TOOLS = "none";
#endif

// Without the tools this is false for every name. The names here and the text in BUILT_TOOLS must
// be kept the same by hand, since the error message prints that text.
bool is_built_tool(std::string_view in_name) { return HAS_TOOLS && (in_name == "map" || in_name == "op"); }

// One line of the usage text. A row marked tools_only is hidden from the text in a build without
// tools; the mark has no effect on parsing.
struct option_row {
  const char* form;
  const char* says;
  bool tools_only = false;
};

constexpr option_row OPTIONS[] = {
    {"--headless", "run without a window, stepping frames as fast as they go"},
    {"--frames N", "end after N frames (default: until the game quits)"},
    {"--data-dir DIR", "keep the settings file in DIR (made when missing); without it nothing is saved"},
    {"--uid U", "sign in as the player U (default: the settings file's)"},
    {"--screenshot FILE", "write a PNG of the window's last frame to FILE"},
    {"--seed N", "the seed of the battles' random source (default 0)"},
    {"--play-stage S", "play stage S from the map to its result (with --headless or --screenshot)"},
    {"--play-dungeon D", "play dungeon D from the map to its result (with --headless)"},
    {"--lv L", "the level --play-dungeon plays (default 1)"},
    {"--play-dark-eye S", "play dark eye stage S from the map to its result (with --headless)"},
    {"--report-ui", "print the lines a driver of the window reads (scenes, buttons, units)"},
    {"--tool map|op", "open the stage editor or the operator scene instead of the game", true},
    {"--account-base URL", "the account server's base address, ending in /varo"},
    {"--chat-address URL", "the chat server (default: none, no chat)"},
    {"--op-tool-base URL", "the operator endpoint", true},
    {"--network-settings FILE", "read the addresses from FILE (lines key=value)"},
    {"--art-dir DIR", "draw with the art set installed in DIR (default: CLIENT_ART_DIR, else the set's own folder)"},
    {"--art stand-ins", "draw every picture as its stand-in, not as art"},
    {"--credits", "print where the art comes from, its licence, and end"},
    {"--help, -h", "print this and end"},
};

bool is_held(const option_row& in_row) { return HAS_TOOLS || !in_row.tools_only; }

}  // namespace

// The loop condition tests ok, so nothing after the first bad argument is read. An option given
// twice keeps the later value. Asking for help does not end the loop: a bad argument after it
// still makes ok false.
command_line parse_command_line(int in_argc, const char* const* in_argv) {
  command_line cl;
  for (int i = 1; i < in_argc && cl.ok; ++i) {
    // A null entry becomes an empty text, which matches no option and ends as an unknown argument.
    const std::string_view arg = in_argv[i] ? in_argv[i] : "";
    if (arg == "--help" || arg == "-h") {
      cl.help = true;
    } else if (arg == "--credits") {
      cl.credits = true;
    } else if (arg == "--art") {
      const std::string_view value = i + 1 < in_argc && in_argv[i + 1] ? in_argv[i + 1] : "";
      if (value != "stand-ins") {
        cl.ok = false;
        cl.error = "--art takes stand-ins";
      }
      cl.art_stand_ins = true;
      ++i;
    } else if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--report-ui") {
      cl.report_ui = true;
    } else if (arg == "--tool") {
      const std::string_view name = i + 1 < in_argc && in_argv[i + 1] ? in_argv[i + 1] : "";
      // A missing name arrives here as empty text and is refused like a wrong one, leaving tool
      // empty.
      if (!is_built_tool(name)) {
        cl.ok = false;
        cl.error = std::string("--tool needs the name of a tool this build holds (") + BUILT_TOOLS + ")";
      } else {
        cl.tool = name;
      }
      ++i;
    } else if (arg == "--frames") {
      if (i + 1 >= in_argc || !read_count(in_argv[i + 1] ? in_argv[i + 1] : "", cl.frames)) {
        cl.ok = false;
        cl.error = "--frames needs a whole number from 0 up";
      }
      ++i;
    } else if (arg == "--seed" || arg == "--play-stage" || arg == "--play-dungeon" || arg == "--play-dark-eye" ||
               arg == "--lv") {
      // A seed takes the whole unsigned 64-bit range, a stage, dungeon or level an int.
      const std::string_view text = i + 1 < in_argc && in_argv[i + 1] ? in_argv[i + 1] : "";
      // The type of the chosen field sets the range: 2147483648 is accepted for --seed, a
      // uint64_t, and refused for --lv, an int32_t.
      const bool read = arg == "--seed"           ? read_number(text, cl.seed)
                        : arg == "--play-stage"   ? read_number(text, cl.play_stage)
                        : arg == "--play-dungeon" ? read_number(text, cl.play_dungeon)
                        : arg == "--play-dark-eye" ? read_number(text, cl.play_dark_eye)
                                                  : read_number(text, cl.dungeon_lv);
      if (i + 1 >= in_argc || !read) {
        cl.ok = false;
        cl.error = std::string(arg) + " needs a whole number from 0 up";
      }
      ++i;
    } else if (arg == "--data-dir" || arg == "--screenshot" || arg == "--uid" || arg == "--art-dir") {
      const bool folder = arg == "--data-dir" || arg == "--art-dir";
      // An empty value counts as missing, because an empty field already means that the option was
      // not given.
      if (i + 1 >= in_argc || !in_argv[i + 1] || !*in_argv[i + 1]) {
        cl.ok = false;
        cl.error = std::string(arg) + (folder ? " needs a folder" : arg == "--uid" ? " needs a value" : " needs a file");
      } else {
        (arg == "--data-dir" ? cl.data_dir : arg == "--art-dir" ? cl.art_dir : arg == "--uid" ? cl.uid : cl.screenshot) =
            in_argv[i + 1];
      }
      ++i;
    } else if (is_passed_on_option(arg)) {
      if (i + 1 >= in_argc || !in_argv[i + 1]) {
        cl.ok = false;
        cl.error = std::string(arg) + " needs a value";
      } else if (arg == "--network-settings") {
        cl.network_settings_file = in_argv[i + 1];
        // The message doubles as the result: an empty one means the file can be read, and ok
        // follows from it.
        cl.error = settings_file_problem(cl.network_settings_file);
        cl.ok = cl.error.empty();
      }
      ++i;
    } else {
      cl.ok = false;
      cl.error = "unknown argument: " + std::string(arg);
    }
  }
  // These checks wait until the loop is done, so the order of the arguments does not matter. Each
  // one tests ok first, so the message of the earliest refusal is kept.
  if (cl.ok && cl.headless && !cl.screenshot.empty()) {
    cl.ok = false;
    cl.error = "--screenshot draws in the window; it cannot be used with --headless";
  }
  // The default is -1, so stage 0 counts as given. With the check above, a scripted stage runs
  // with exactly one of --headless and --screenshot.
  if (cl.ok && cl.play_stage >= 0 && !cl.headless && cl.screenshot.empty()) {
    cl.ok = false;
    cl.error = "--play-stage plays without a window; it needs --headless, or --screenshot to draw it";
  }
  // For example, --headless --play-stage 3 --play-dungeon 2 passes the two checks above and is
  // refused here, because only one scripted play may run.
  if (cl.ok && cl.play_dungeon >= 0 && (!cl.headless || cl.play_stage >= 0)) {
    cl.ok = false;
    cl.error = "--play-dungeon plays without a window and alone; it needs --headless and no --play-stage";
  }
  if (cl.ok && cl.play_dark_eye >= 0 && (!cl.headless || cl.play_stage >= 0 || cl.play_dungeon >= 0)) {
    cl.ok = false;
    cl.error = "--play-dark-eye plays without a window and alone; it needs --headless and no other play";
  }
  if (cl.ok && cl.dungeon_lv >= 0 && cl.play_dungeon < 0) {
    cl.ok = false;
    cl.error = "--lv is the level of --play-dungeon; it needs --play-dungeon";
  }
  return cl;
}

std::string usage_line() {
  std::string line = "usage: client";
  // The help row is left out by comparing its whole form text, so a change to that text in the
  // table must be made here too.
  for (const option_row& row : OPTIONS)
    if (is_held(row) && std::string_view(row.form) != "--help, -h") line += std::string(" [") + row.form + "]";
  return line;
}

std::string usage_text() {
  std::string text = usage_line() + "\n";
  for (const option_row& row : OPTIONS) {
    if (!is_held(row)) continue;
    std::string form = row.form;
    // Pads the form to 26 characters, or to two more than its length if that is longer, so the
    // explanations line up. "--frames N" has 10 characters and gets 16 spaces; a form of 30 would
    // get 2.
    form.resize(std::max<size_t>(form.size() + 2, 26), ' ');
    text += "  " + form + row.says + "\n";
  }
  return text;
}

}  // namespace client

#include "command_line.h"

#include <charconv>
#include <string_view>

namespace client {

namespace {

bool read_count(std::string_view in_text, int64_t& out) {
  int64_t value = 0;
  const char* end = in_text.data() + in_text.size();
  auto [ptr, ec] = std::from_chars(in_text.data(), end, value);
  if (in_text.empty() || ec != std::errc{} || ptr != end || value < 0) return false;
  out = value;
  return true;
}

// Options that another owner reads (the network settings); here they are only skipped.
bool is_passed_on_option(std::string_view in_arg) {
  return in_arg == "--account-base" || in_arg == "--chat-address" || in_arg == "--op-tool-base" ||
         in_arg == "--network-settings";
}

}  // namespace

command_line parse_command_line(int in_argc, const char* const* in_argv) {
  command_line cl;
  for (int i = 1; i < in_argc && cl.ok; ++i) {
    const std::string_view arg = in_argv[i] ? in_argv[i] : "";
    if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--frames") {
      if (i + 1 >= in_argc || !read_count(in_argv[i + 1] ? in_argv[i + 1] : "", cl.frames)) {
        cl.ok = false;
        cl.error = "--frames needs a whole number from 0 up";
      }
      ++i;
    } else if (arg == "--data-dir" || arg == "--screenshot") {
      if (i + 1 >= in_argc || !in_argv[i + 1] || !*in_argv[i + 1]) {
        cl.ok = false;
        cl.error = arg == "--data-dir" ? "--data-dir needs a folder" : "--screenshot needs a file";
      } else {
        (arg == "--data-dir" ? cl.data_dir : cl.screenshot) = in_argv[i + 1];
      }
      ++i;
    } else if (is_passed_on_option(arg)) {
      if (i + 1 >= in_argc) {
        cl.ok = false;
        cl.error = std::string(arg) + " needs a value";
      }
      ++i;
    } else {
      cl.ok = false;
      cl.error = "unknown argument: " + std::string(arg);
    }
  }
  if (cl.ok && cl.headless && !cl.screenshot.empty()) {
    cl.ok = false;
    cl.error = "--screenshot draws in the window; it cannot be used with --headless";
  }
  return cl;
}

}  // namespace client

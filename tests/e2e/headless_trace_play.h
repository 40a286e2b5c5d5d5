#pragma once
// Tests only: one headless scripted play of the built client against a
// devserver of its own (the returning player; `in_basic_info`, when given,
// answers the login's basic info), with its "play: " and "trace hash: " lines.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <unistd.h>

#include "support/loopback_devserver.h"
#include "support/build_paths.h"

namespace e2e_support {

inline std::string line_after(const std::string& in_output, const std::string& in_head) {
  const size_t at = in_output.find("\n" + in_head);
  if (at == std::string::npos) return "";
  const size_t from = at + 1 + in_head.size();
  return in_output.substr(from, in_output.find('\n', from) - from);
}

// `in_play` holds the play's options and the seed ("--seed 5 --play-dungeon 16 --lv 1");
// `in_run` names the run's scratch folder. Empty lines when the devserver did not start.
inline std::pair<std::string, std::string> headless_trace_play(const std::string& in_play, const std::string& in_run,
                                                               const std::string& in_basic_info = "") {
  constexpr const char* PLAYER_UID = "1000000000000001";  // the devserver's player
  auto server = test_support::start_loopback_devserver(test_support::PLAYER_MODE);
  if (!server) return {};
  if (!in_basic_info.empty()) {
    devserver::scripted_answer basic_info;
    basic_info.body = in_basic_info;
    server->script("basic_info_get15_req", basic_info);
  }
  // Ours alone: runs of other test processes and checkouts share the temporary folder.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("headless_trace_" + in_run + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  // The sanitizer's leak tracer misreads some dynamic TLS blocks at exit (see docs/build.md).
  const std::string command = std::string("LSAN_OPTIONS=intercept_tls_get_addr=0 ") + build_paths::client_executable() +
                              " --headless --data-dir " + data.string() + " --account-base " + server->base_url() +
                              "/varo --uid " + PLAYER_UID + " " + in_play + " 2>&1";
  std::string output = "\n";
  if (FILE* out = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    while (fgets(buffer.data(), buffer.size(), out) != nullptr) output += buffer.data();
    pclose(out);
  }
  std::filesystem::remove_all(data);
  return {line_after(output, "play: "), line_after(output, "trace hash: ")};
}

}  // namespace e2e_support

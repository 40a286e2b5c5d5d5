// `client --headless --play-dungeon D --lv 1` for the slime, fire mountain
// and martin dungeons, each twice against a devserver of its own with the
// same seed: every run of a dungeon traces the same battle (one hash).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "dungeon_player_fixture.h"
#include "support/loopback_devserver.h"

namespace {

constexpr const char* PLAYER_UID = "1000000000000001";  // the devserver's player

std::string line_after(const std::string& in_output, const std::string& in_head) {
  const size_t at = in_output.find("\n" + in_head);
  if (at == std::string::npos) return "";
  const size_t from = at + 1 + in_head.size();
  return in_output.substr(from, in_output.find('\n', from) - from);
}

// "play: ..." and "trace hash: ..." of one headless play of level 1.
std::pair<std::string, std::string> play(int in_scene, const std::string& in_run) {
  auto server = test_support::start_loopback_devserver(test_support::PROTOCOL_MODE);
  if (!server) return {};
  devserver::scripted_answer basic_info;
  basic_info.body = e2e_support::strong_dungeon_player_basic_info();
  server->script("basic_info_get15_req", basic_info);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("dungeon_traces_" + in_run);
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  // The sanitizer's leak tracer misreads some dynamic TLS blocks at exit (see docs/build.md).
  const std::string command = std::string("LSAN_OPTIONS=intercept_tls_get_addr=0 ") + CLIENT_EXECUTABLE +
                              " --headless --data-dir " + data.string() + " --account-base " + server->base_url() +
                              "/varo --uid " + PLAYER_UID + " --seed 5 --play-dungeon " + std::to_string(in_scene) +
                              " --lv 1 2>&1";
  std::string output = "\n";
  if (FILE* out = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    while (fgets(buffer.data(), buffer.size(), out) != nullptr) output += buffer.data();
    pclose(out);
  }
  std::filesystem::remove_all(data);
  return {line_after(output, "play: "), line_after(output, "trace hash: ")};
}

TEST(dungeon_traces, each_dungeon_traces_one_battle_for_one_seed) {
  ASSERT_FALSE(e2e_support::strong_dungeon_player_basic_info().empty());
  const std::vector<int> scenes = {16, 20, 21};
  std::vector<std::future<std::pair<std::string, std::string>>> runs;
  for (const int scene : scenes)
    for (const char* run : {"a", "b"})
      runs.push_back(std::async(std::launch::async, [scene, run] { return play(scene, std::to_string(scene) + run); }));
  for (size_t i = 0; i < scenes.size(); ++i) {
    SCOPED_TRACE(scenes[i]);
    const auto first = runs[2 * i].get();
    const auto second = runs[2 * i + 1].get();
    EXPECT_TRUE(first.first == "RESULT_CLEAR" || first.first == "RESULT_FAIL") << first.first;
    EXPECT_EQ(first.second.size(), 16u);
    EXPECT_EQ(first, second);
  }
}

}  // namespace

// `client --headless --play-stage 1` as a player runs it, against the
// devserver directly and through a proxy that holds every answer back: the
// unpaced loop steps no frame while the game waits for an answer, so every
// run clears the stage, reports the clear once and traces the same battle
// whatever the latency, and finds every look it draws; the waits against
// the server count wall time.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "support/delay_proxy.h"
#include "support/loopback_devserver.h"
#include "support/build_paths.h"

namespace {

constexpr const char* PLAYER_UID = "1000000000000001";  // the devserver's player
constexpr const char* SEED = "5";

struct play_result {
  int exit_code = -1;
  std::string output;
  std::string step;  // what "play: " says
  std::string hash;  // what "trace hash: " says
  size_t clears = 0;
  size_t slow_reports = 0;
  std::string slow_time;  // the "time" of the first slow-answer report
};

std::string line_after(const std::string& in_output, const std::string& in_head) {
  const size_t at = in_output.find("\n" + in_head);
  if (at == std::string::npos) return "";
  const size_t from = at + 1 + in_head.size();
  return in_output.substr(from, in_output.find('\n', from) - from);
}

std::string field_of(const devserver::recorded_request& in_request, const std::string& in_name) {
  for (const devserver::form_field& each : in_request.fields)
    if (each.name == in_name) return each.value;
  return "";
}

// One headless play against a devserver of its own, through a proxy that
// delays each answer by `in_delay_ms` (none: straight to the devserver);
// `in_scripts` are the devserver's answers for given requests.
play_result play(int in_delay_ms, const std::vector<std::pair<std::string, devserver::scripted_answer>>& in_scripts,
                 const std::string& in_name, const std::string& in_uid = PLAYER_UID,
                 const std::string& in_content_dir = "") {
  play_result result;
  auto server = test_support::start_loopback_devserver(test_support::PLAYER_MODE);
  if (!server) return result;
  for (const auto& [name, answer] : in_scripts) server->script(name, answer);
  std::unique_ptr<test_support::delay_proxy> proxy;
  std::string base = server->base_url();
  if (in_delay_ms >= 0) {
    proxy = std::make_unique<test_support::delay_proxy>(base, in_delay_ms);
    if (!proxy->start()) return result;
    base = proxy->base_url();
  }
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("headless_play_" + in_name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  // The sanitizer's leak tracer misreads some dynamic TLS blocks at exit (see docs/build.md).
  const std::string content = in_content_dir.empty() ? "" : "CLIENT_CONTENT_DIR=" + in_content_dir + " ";
  const std::string command = content + "LSAN_OPTIONS=intercept_tls_get_addr=0 " + build_paths::client_executable() +
                              " --headless --data-dir " + data.string() + " --account-base " + base +
                              "/varo --uid " + in_uid + " --seed " + SEED + " --play-stage 1 2>&1";
  if (FILE* out = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    while (fgets(buffer.data(), buffer.size(), out) != nullptr) result.output += buffer.data();
    result.exit_code = pclose(out);
  }
  result.output = "\n" + result.output;
  result.step = line_after(result.output, "play: ");
  result.hash = line_after(result.output, "trace hash: ");
  result.clears = server->requests_named("stage_clear3_req").size();
  const auto slow = server->requests_named("packet_slow_req");
  result.slow_reports = slow.size();
  if (!slow.empty()) result.slow_time = field_of(slow.front(), "time");
  test_support::expect_no_violations(*server);
  std::filesystem::remove_all(data);
  return result;
}

devserver::scripted_answer held_for(int in_ms) {
  devserver::scripted_answer answer;
  answer.delay_ms = in_ms;
  return answer;
}

TEST(headless_play, clears_once_with_one_trace_whatever_the_servers_latency) {
  struct run {
    const char* name;
    int delay_ms;  // -1: no proxy
    std::vector<std::pair<std::string, devserver::scripted_answer>> scripts;
  };
  // The last run stalls the player-state answer (a slow-answer report follows)
  // and the tutorial report queued ahead of the clear, each for seconds.
  const std::vector<run> runs = {
      {"direct", -1, {}},
      {"0ms", 0, {}},
      {"30ms", 30, {}},
      {"300ms", 300, {}},
      {"stalls", 0, {{"basic_info_get15_req", held_for(5500)}, {"tuto_add_req", held_for(5000)}}},
  };
  std::vector<std::future<play_result>> playing;
  for (const run& each : runs)
    playing.push_back(std::async(std::launch::async, [&each] { return play(each.delay_ms, each.scripts, each.name); }));
  std::vector<play_result> results;
  for (auto& each : playing) results.push_back(each.get());

  const std::string direct_hash = results.front().hash;
  EXPECT_EQ(direct_hash.size(), 16u) << results.front().output;
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(runs[i].name);
    const play_result& got = results[i];
    EXPECT_EQ(got.exit_code, 0) << got.output;
    EXPECT_EQ(got.step, "RESULT_CLEAR") << got.output;
    EXPECT_EQ(got.clears, 1u);
    EXPECT_EQ(got.hash, direct_hash);
    EXPECT_EQ(got.output.find("stage_clear. wait"), std::string::npos);
    // Hits, deaths, drops and the background all have their looks.
    EXPECT_EQ(got.output.find("no object template"), std::string::npos) << got.output;
    EXPECT_EQ(got.output.find(PLAYER_UID), std::string::npos) << "the uid was printed";
  }
  // Only an answer slower than the limit in real time is reported, with its real time.
  for (size_t i = 0; i + 1 < runs.size(); ++i) EXPECT_EQ(results[i].slow_reports, 0u) << runs[i].name;
  const play_result& stalled = results.back();
  ASSERT_EQ(stalled.slow_reports, 1u);
  const double reported = std::stod(stalled.slow_time.empty() ? "0" : stalled.slow_time);
  EXPECT_GE(reported, 5.5);
  EXPECT_LT(reported, 8.0);
}

devserver::scripted_answer with_body(std::string in_body) {
  devserver::scripted_answer answer;
  answer.body = std::move(in_body);
  return answer;
}

devserver::scripted_answer failing() {
  devserver::scripted_answer answer;
  answer.status = 500;
  return answer;
}

// Three hang-ups for each of the requests, as a server that dies on them gives.
std::vector<std::pair<std::string, devserver::scripted_answer>> hung_up_three_times(
    const std::vector<std::string>& in_names) {
  devserver::scripted_answer hang_up;
  hang_up.hang_up = true;
  std::vector<std::pair<std::string, devserver::scripted_answer>> out;
  for (const std::string& name : in_names)
    for (int i = 0; i < 3; ++i) out.emplace_back(name, hang_up);
  return out;
}

// The packaged content with its hero table emptied: every other entry is
// the packaged one, linked.
std::filesystem::path content_without_heroes(const std::string& in_name) {
  const std::filesystem::path packaged(build_paths::content_source_dir());
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("headless_play_content_" + in_name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "data");
  for (const auto& entry : std::filesystem::directory_iterator(packaged)) {
    const std::filesystem::path name = entry.path().filename();
    if (name != "data") std::filesystem::create_directory_symlink(entry.path(), dir / name);
  }
  for (const auto& entry : std::filesystem::directory_iterator(packaged / "data")) {
    const std::filesystem::path name = entry.path().filename();
    if (name != "hero.json") std::filesystem::create_symlink(entry.path(), dir / "data" / name);
  }
  std::ofstream(dir / "data" / "hero.json");
  return dir;
}

// A play whose reward or goods request fails (it waits at the disconnect
// popup) is no clear, and neither is one whose login begins a new account
// (a damaged stored uid is not sent), one that meets an answer the game
// cannot use (at the lobby, in the start-up), one whose server hangs up on
// every try or one whose start-up cannot read a table: each stops where it happens with one line naming what was
// wrong (not the frame limit's line) and status 1.
TEST(headless_play, a_failed_request_an_unusable_answer_an_unreadable_table_or_a_new_account_stops_the_play) {
  struct run {
    const char* name;
    std::vector<std::pair<std::string, devserver::scripted_answer>> scripts;
    std::string uid;
    bool no_heroes;
    std::string why;
  };
  const std::string long_nickname(3 << 20, 'n');
  const std::vector<run> runs = {
      {"reward_fails", {{"stage_reward_receive2_req", failing()}}, PLAYER_UID, false, "disconnect popup"},
      {"goods_fails", {{"goods_add2_req", failing()}}, PLAYER_UID, false, "disconnect popup"},
      {"damaged_uid", {}, "10000000000000p1", false, "new account"},
      {"attendance_malformed", {{"attendance_refresh2_req", with_body("0|1")}}, PLAYER_UID, false,
       "the answer attendance_refresh_ans was malformed or refused"},
      {"service_terms_short", {{"service_terms_get_req", with_body("0|1")}}, PLAYER_UID, false,
       "the answer onServiceTermsGetAns. count was malformed or refused"},
      {"basic_info_cut", {{"basic_info_get15_req", with_body("0|1|0|1|1500|1")}}, PLAYER_UID, false,
       "step 3 (ns_goods::goods_connect_mgr::goods_retrieve, rows of 3): the answer ends before the list's \"end\""},
      {"nickname_oversized",
       {{"login2_req", with_body("0|1|{db_idx}|" + long_nickname + "|{login_count}|{recorded_version}|{access_token}")}},
       PLAYER_UID, false, "onLoginAns. nickname 3145728 bytes, more than 16 characters"},
      {"hero_table_empty", {}, PLAYER_UID, true, "a table the game needs could not be read: data/hero: the file is empty"},
      // Each try is hung up on: the play waits out the waits between the tries.
      {"server_hangs_up", hung_up_three_times({"ip_get_req", "ip_us_get_req"}), PLAYER_UID, false,
       "a request failed and waits at the disconnect popup"},
  };
  std::vector<std::filesystem::path> contents(runs.size());
  std::vector<std::future<play_result>> playing;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].no_heroes) contents[i] = content_without_heroes(runs[i].name);
    playing.push_back(std::async(std::launch::async, [&runs, &contents, i] {
      return play(-1, runs[i].scripts, runs[i].name, runs[i].uid, contents[i].string());
    }));
  }
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(runs[i].name);
    const play_result got = playing[i].get();
    EXPECT_NE(got.exit_code, 0) << got.output;
    EXPECT_EQ(got.step, "STOPPED") << got.output;
    EXPECT_NE(got.output.find("client: the play stopped: "), std::string::npos) << got.output;
    EXPECT_NE(got.output.find(runs[i].why), std::string::npos) << got.output;
    EXPECT_EQ(got.output.find("frame limit"), std::string::npos) << got.output;
    if (!contents[i].empty()) std::filesystem::remove_all(contents[i]);
  }
}

}  // namespace

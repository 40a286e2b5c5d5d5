// The client's command line as main reads it.
#include "command_line.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "data_folder.h"
#include "support/build_paths.h"

namespace {

// Puts a program name ahead of the arguments, as a real argv has. The pointers refer into in_args,
// taken by value, so they stay good until the parser has returned.
client::command_line parse(std::vector<std::string> in_args) {
  std::vector<const char*> argv{"client"};
  for (const std::string& each : in_args) argv.push_back(each.c_str());
  return client::parse_command_line(static_cast<int>(argv.size()), argv.data());
}

// A seed or stage outside its range must be refused, not wrapped or clamped. The accepted seed
// rows expect a stage of -1, the value left when no stage is given.
TEST(command_line, a_seed_takes_the_whole_unsigned_64_bit_range_and_a_stage_an_int) {
  struct number_case {
    std::vector<std::string> args;
    bool ok;
    uint64_t seed;
    int32_t stage;
  };
  // The first seed is 2^64 - 1, the largest that fits, and the third is one more. The second,
  // 2^63, is one past the signed 64-bit range, so reading seeds through a signed type would fail
  // here.
  const number_case cases[] = {
      {{"--seed", "18446744073709551615"}, true, UINT64_MAX, -1},
      {{"--seed", "9223372036854775808"}, true, 9223372036854775808ull, -1},
      {{"--seed", "18446744073709551616"}, false, 0, -1},
      {{"--seed", "-1"}, false, 0, -1},
      {{"--seed", "5x"}, false, 0, -1},
      {{"--headless", "--play-stage", "2147483647"}, true, 0, INT32_MAX},
      {{"--headless", "--play-stage", "2147483648"}, false, 0, -1},
  };
  for (const number_case& c : cases) {
    const client::command_line cl = parse(c.args);
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(cl.ok, c.ok) << cl.error;
    // A refused line is judged by ok alone; the seed and stage in its row are only fillers.
    if (!c.ok) continue;
    EXPECT_EQ(cl.seed, c.seed);
    EXPECT_EQ(cl.play_stage, c.stage);
  }
}

TEST(command_line, a_dark_eye_play_runs_headless_and_alone) {
  struct play_case {
    std::vector<std::string> args;
    bool ok;
  };
  // Only the first row is accepted. The next four each drop --headless or add one option that may
  // not go with it, and the last gives a negative stage.
  const play_case cases[] = {
      {{"--headless", "--play-dark-eye", "22"}, true},
      {{"--play-dark-eye", "22"}, false},
      {{"--headless", "--play-dark-eye", "22", "--play-stage", "1"}, false},
      {{"--headless", "--play-dark-eye", "22", "--play-dungeon", "16"}, false},
      {{"--headless", "--play-dark-eye", "22", "--lv", "2"}, false},
      {{"--headless", "--play-dark-eye", "-1"}, false},
  };
  for (const play_case& c : cases) {
    const client::command_line cl = parse(c.args);
    // The whole argument list is traced, since the last argument alone is "22" in both of the
    // first two rows.
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(cl.ok, c.ok) << cl.error;
    if (c.ok) {
      EXPECT_EQ(cl.play_dark_eye, 22);
    }
  }
}

// The status stays -1 when the client could not be started or did not exit by itself, so it
// matches neither the 0 nor the 2 the tests expect.
struct client_run {
  int status = -1;
  std::string output;  // standard output and error
};

// The client itself with these arguments, to its end.
client_run run_client(const std::string& in_args) {
  client_run run;
  // The line goes through the shell, which splits in_args at spaces, sets the variable for this
  // one command and joins standard error to standard output.
  const std::string command =
      std::string("LSAN_OPTIONS=intercept_tls_get_addr=0 ") + build_paths::client_executable() + " " + in_args + " 2>&1";
  if (FILE* out = popen(command.c_str(), "r")) {
    // A line longer than the buffer arrives in pieces and is joined again. Reading to the end
    // before pclose keeps the client from blocking on a full pipe.
    std::array<char, 4096> buffer;
    while (fgets(buffer.data(), buffer.size(), out) != nullptr) run.output += buffer.data();
    const int raw = pclose(out);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  return run;
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t count_of(const std::string& in_text, const std::string& in_part) {
  size_t n = 0;
  for (size_t at = in_text.find(in_part); at != std::string::npos; at = in_text.find(in_part, at + 1)) ++n;
  return n;
}

TEST(command_line, help_lists_every_option_on_its_own_line_and_ends_well) {
  for (const char* flag : {"--help", "-h"}) {
    SCOPED_TRACE(flag);
    const client_run run = run_client(flag);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, client::usage_text());
    // The newline, two spaces and trailing space tie each match to the start of an option's own
    // line, so a mention elsewhere in the text does not count.
    for (const char* option : {"--headless", "--frames N", "--data-dir DIR", "--uid U", "--screenshot FILE",
                               "--seed N", "--play-stage S", "--play-dungeon D", "--lv L", "--play-dark-eye S",
                               "--report-ui", "--debug-figures", "--account-base URL", "--chat-address URL",
                               "--network-settings FILE"})
      EXPECT_EQ(count_of(run.output, std::string("\n  ") + option + " "), 1u) << option;
  }
  // A bad command line names what was wrong and the options, and starts nothing.
  const client_run bad = run_client("--bogus");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.output, "client: unknown argument: --bogus\n" + client::usage_line() + "\n");
  // The usage offers a developer tool exactly where the build holds one.
  EXPECT_EQ(client::usage_line().find("--tool") != std::string::npos, parse({"--tool", "map"}).ok);
}

class data_folder_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // Test name and process id keep tests running at the same time out of each other's folders.
    root_ = std::filesystem::temp_directory_path() /
            ("data_folder_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
             std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    std::ofstream(root_ / "a_file") << "x";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
};

TEST_F(data_folder_test, a_folder_that_cannot_be_made_or_written_is_refused_before_anything_starts) {
  struct refuse_case {
    std::filesystem::path dir;
    const char* why;
  };
  // The first path is itself a regular file; the second would need that file to be a folder.
  const refuse_case cases[] = {
      {root_ / "a_file", "is not a folder"},
      {root_ / "a_file" / "below", "cannot be made"},
  };
  for (const refuse_case& c : cases) {
    SCOPED_TRACE(c.dir.string());
    client::data_folder folder;
    EXPECT_NE(folder.claim(c.dir.string()).find(c.why), std::string::npos);
    // The same refusal is then checked through the real client, whose message must be a single
    // line starting with the folder's name.
    const client_run run = run_client("--headless --frames 1 --data-dir " + c.dir.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(count_of(run.output, "\n"), 1u) << run.output;
    EXPECT_EQ(run.output.rfind("client: --data-dir " + c.dir.string() + ": ", 0), 0u) << run.output;
    EXPECT_EQ(run.output.find("scene:"), std::string::npos);
  }
  // A missing folder under one that exists is made.
  client::data_folder made;
  EXPECT_EQ(made.claim((root_ / "new" / "deeper").string()), "");
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "new" / "deeper"));
}

TEST_F(data_folder_test, a_second_client_on_a_folder_in_use_is_refused_and_the_first_keeps_it) {
  const std::string dir = (root_ / "data").string();
  // Held by pointer so that the claim can be dropped in the middle of the test.
  auto first = std::make_unique<client::data_folder>();
  ASSERT_EQ(first->claim(dir), "");
  client::data_folder second;
  // Both claims come from this one process, so the refusal has to work between two objects as well
  // as between two clients.
  EXPECT_EQ(second.claim(dir), "--data-dir " + dir + ": is in use by another client");
  const client_run run = run_client("--headless --frames 1 --data-dir " + dir);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output, "client: --data-dir " + dir + ": is in use by another client\n");
  // Once the first lets go, the folder is free again.
  first.reset();
  // The object refused earlier now succeeds, so a failed claim must leave it able to try again.
  EXPECT_EQ(second.claim(dir), "");
}

}  // namespace

// A data folder the server cannot use is said in one line, with status 1,
// and nothing in it is changed; a file an earlier run left that holds no
// game is refused unless it is reseeded; a clean stop leaves the game in the
// main file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "devserver/data_folder.h"
#include "devserver/devserver.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;

class data_folder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = (fs::temp_directory_path() / ("devserver_data_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                  .string();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }
  std::string file() const { return folder_ + "/" + PLAYER_DB_FILE; }
  options on(const std::string& in_dir, bool in_reseed = false) const {
    options opts;
    opts.fixtures_dir = default_fixtures_dir();
    opts.port = 0;
    opts.data_dir = in_dir;
    opts.reseed = in_reseed;
    return opts;
  }
  // A seeded game in the folder, with one gold more than the seed, stopped cleanly.
  void make_game() {
    server made(on(folder_));
    ASSERT_EQ(made.apply("goods_add2_req", {{"type", "0"}, {"idx", "0"}, {"value", "1"}, {"detail", "x"}}),
              "0|1|15001|0|0");
  }
  static std::string gold(server& in_server) {
    return in_server.apply("goods_each_get2_req", {{"type", "0"}, {"index", "0"}}).value_or("<none>");
  }
  // The executable's status and everything it printed, started on the folder.
  static std::pair<int, std::string> run_executable(const std::string& in_dir) {
    const std::string exe = (fs::read_symlink("/proc/self/exe").parent_path() / "devserver").string();
    FILE* out = ::popen((exe + " --port 0 --data '" + in_dir + "' 2>&1").c_str(), "r");
    std::string text;
    char buffer[512];
    while (out && std::fgets(buffer, sizeof buffer, out)) text += buffer;
    const int status = out ? ::pclose(out) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
  }
  static void write_file(const std::string& in_path, const std::string& in_bytes) {
    std::ofstream(in_path, std::ios::binary | std::ios::trunc) << in_bytes;
  }
  static std::string bytes_of(const std::string& in_path) {
    std::ifstream in(in_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string folder_;
};

// Each fault stops the executable with one line naming the file or folder,
// the problem and the way out; the file is left as it was.
TEST_F(data_folder, a_folder_that_cannot_be_used_is_said_once_with_status_1) {
  make_game();
  const std::string game = bytes_of(file());
  ASSERT_GT(game.size(), 4096u);
  struct fault {
    const char* what;
    std::function<std::string()> make;  // the --data folder
    const char* problem;
    const char* way_out;
  };
  const std::string plain_file = folder_ + "/plain";
  const std::vector<fault> faults = {
      {"damaged header",
       [&] {
         std::string damaged = game;
         damaged.replace(0, 16, "not a database!!");
         write_file(file(), damaged);
         return folder_;
       },
       "the database cannot be used (", "move it aside or delete the folder"},
      {"truncated",
       [&] {
         write_file(file(), game.substr(0, game.size() / 2));
         return folder_;
       },
       "the database cannot be used (", "move it aside or delete the folder"},
      {"zero length",
       [&] {
         write_file(file(), "");
         return folder_;
       },
       "the file holds no game", "start with --reseed"},
      {"folder not makeable",
       [&] {
         write_file(plain_file, "x");
         return plain_file + "/data";
       },
       "cannot be made", "pick another with --data"},
  };
  for (const fault& each : faults) {
    const std::string dir = each.make();
    const std::string before = fs::exists(file()) ? bytes_of(file()) : std::string();
    const auto [status, text] = run_executable(dir);
    EXPECT_EQ(status, 1) << each.what << ": " << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << each.what << ": " << text;
    EXPECT_NE(text.find(dir), std::string::npos) << each.what << ": " << text;
    EXPECT_NE(text.find(each.problem), std::string::npos) << each.what << ": " << text;
    EXPECT_NE(text.find(each.way_out), std::string::npos) << each.what << ": " << text;
    EXPECT_EQ(text.find("terminate"), std::string::npos) << each.what;
    EXPECT_EQ(fs::exists(file()) ? bytes_of(file()) : std::string(), before) << each.what << ": the file changed";
  }
}

// A read-only folder is said too (root writes anywhere, so only as another user).
TEST_F(data_folder, a_read_only_folder_is_said) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  make_game();
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
  try {
    server refused(on(folder_));
    ADD_FAILURE() << "started on a read-only folder";
  } catch (const data_error& problem) {
    EXPECT_NE(std::string(problem.what()).find("cannot be written"), std::string::npos) << problem.what();
  }
}

// A file left with its log lost holds no game: refused, not seeded over,
// unless --reseed asks for the fixtures' game.
TEST_F(data_folder, an_unseeded_file_is_refused_unless_reseeded) {
  make_game();
  // As a kill leaves a game whose log is then removed: the schema, no seed mark.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &raw), SQLITE_OK);
  sqlite3_exec(raw, "DELETE FROM meta", nullptr, nullptr, nullptr);
  sqlite3_close(raw);
  EXPECT_THROW(server refused(on(folder_)), data_error);
  server reseeded(on(folder_, true));
  EXPECT_EQ(gold(reseeded), "0|1|0|0|0|15000|end") << "the fixtures' gold";
}

// A clean stop moves the log into the main file: the main file alone holds
// the game, and the kept game opens as it was.
TEST_F(data_folder, a_clean_stop_leaves_the_game_in_the_main_file) {
  {
    server running(on(folder_));
    ASSERT_TRUE(running.start());
    ASSERT_EQ(running.apply("goods_add2_req", {{"type", "0"}, {"idx", "0"}, {"value", "7"}, {"detail", "x"}}),
              "0|1|15007|0|0");
    running.stop();
    EXPECT_FALSE(fs::exists(file() + "-wal") && fs::file_size(file() + "-wal") > 0) << "the log still holds commits";
    const std::string copy = folder_ + "/copy";
    fs::create_directories(copy);
    fs::copy_file(file(), copy + "/" + PLAYER_DB_FILE);
    server from_copy(on(copy));
    EXPECT_EQ(gold(from_copy), "0|1|0|0|0|15007|end");
  }
  server again(on(folder_));
  EXPECT_EQ(gold(again), "0|1|0|0|0|15007|end");
}

}  // namespace
}  // namespace devserver

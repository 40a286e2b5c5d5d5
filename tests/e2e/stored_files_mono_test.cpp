// The stage data file and the settings file against another implementation
// of their format: Mono's binary formatter, with the stored classes declared
// in tests/mono/stored_files.cs. What the client writes must read whole there
// (and come back unchanged), and what it writes must read whole here.
// Without Mono the tests say so and skip, except under CI, where they fail.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/game_info_saved_data.h"
#include "frame/serializer.h"
#include "world_map/stage_file.h"
#include "support/build_paths.h"

namespace {

namespace fs = std::filesystem;
using bytes = std::vector<uint8_t>;

// A path that cannot be opened gives an empty vector and no error, so a caller that needs content
// has to check for it, as the packaged file's test does.
bytes read_file(const fs::path& in_path) {
  std::ifstream in(in_path, std::ios::binary);
  return bytes(std::istreambuf_iterator<char>(in), {});
}

void write_file(const fs::path& in_path, const bytes& in_bytes) {
  std::ofstream out(in_path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(in_bytes.data()), static_cast<std::streamsize>(in_bytes.size()));
}

// Runs a shell command; its exit status, and its output in `out_text`.
int run(const std::string& in_command, std::string& out_text) {
  out_text.clear();
  FILE* pipe = popen((in_command + " 2>&1").c_str(), "r");
  // No exit status is negative, so -1 stands apart from what the command itself returns, and
  // callers that compare with 0 take it as a failure.
  if (pipe == nullptr) return -1;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out_text.append(buffer, n);
  // The loop above has read to the end of the output by now, so the child is not left blocked on a
  // full pipe while pclose waits for it.
  const int status = pclose(pipe);
  // pclose gives a wait status, not the exit code: a command ending with 1 gives 256 here, which
  // WEXITSTATUS turns back into 1. One killed by a signal has no exit code and counts as -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class mono_files : public ::testing::Test {
 protected:
  // The program is built once per test process, in a folder of its own
  // (tests of this suite may run in parallel processes).
  static void SetUpTestSuite() {
    std::string out;
    if (run("command -v mcs && command -v mono", out) != 0) {
      missing_ = "Mono (mcs, mono) is not installed";
      return;
    }
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/client_mono_XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
      missing_ = "no temporary folder";
      return;
    }
    // Set before the build, so that the folder is removed at the end even when the build fails.
    dir_ = pattern;
    // The assembly must be named "client": the files name their classes' library so.
    if (run("mcs -nowarn:414 -out:" + (dir_ / "client.exe").string() + " " + std::string(build_paths::mono_program_source()), out) != 0)
      missing_ = "the Mono program did not build: " + out;
  }
  static void TearDownTestSuite() {
    // With an error_code, a failed removal does not throw out of the teardown. dir_ is still empty
    // when the set-up returned before making the folder.
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }
  void SetUp() override {
    // Both FAIL and GTEST_SKIP return from here, and gtest then leaves the test body out, so the
    // bodies can rely on a built program.
    if (missing_.empty()) return;
    if (std::getenv("CI") != nullptr) FAIL() << missing_ << " (required under CI)";
    GTEST_SKIP() << missing_ << ": the check against its binary formatter is skipped";
  }

  // `mono client.exe ARGS`: its output when it succeeds; a failed assertion otherwise.
  static ::testing::AssertionResult mono(const std::string& in_args) {
    // The arguments reach the shell unquoted, so a path with a space in it would arrive as two.
    std::string out;
    if (run("mono " + (dir_ / "client.exe").string() + " " + in_args, out) == 0)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "mono " << in_args << ": " << out;
  }
  static fs::path file(const std::string& in_name) { return dir_ / in_name; }

  static map::stage_file::table read_stages(const bytes& in_bytes) {
    map::stage_file::table table;
    std::string why;
    // A function that returns a value cannot use ASSERT, so after a failed read the test goes on
    // with whatever the table holds.
    EXPECT_EQ(map::stage_file::read(in_bytes.data(), in_bytes.size(), table, why), 1) << why;
    return table;
  }
  static bytes write_stages(const map::stage_file::table& in_table) {
    bytes out;
    EXPECT_EQ(map::stage_file::write(in_table, out), 1);
    return out;
  }

  // Static because gtest makes a new fixture object for each test, while the build happens once.
  // Empty means the program is ready; otherwise it holds the reason shown by SetUp.
  static inline std::string missing_;
  static inline fs::path dir_;
};

TEST_F(mono_files, the_packaged_stage_file_reads_whole_there_and_comes_back_the_same) {
  const bytes packaged = read_file(std::string(build_paths::content_source_dir()) + "/data/stage.bytes");
  ASSERT_FALSE(packaged.empty());
  write_file(file("packaged.bytes"), packaged);
  ASSERT_TRUE(mono("stage-copy " + file("packaged.bytes").string() + " " + file("copied.bytes").string()));
  const map::stage_file::table copied = read_stages(read_file(file("copied.bytes")));
  EXPECT_EQ(copied.count(), read_stages(packaged).count());
  // Compared as bytes, which asks two things at once: the copy lost nothing, and our writer
  // reproduces the packaged file exactly.
  EXPECT_EQ(write_stages(copied), packaged);
}

TEST_F(mono_files, a_stage_table_written_there_reads_here_and_what_we_write_of_it_reads_there) {
  ASSERT_TRUE(mono("stage-make " + file("made.bytes").string()));
  const map::stage_file::table made = read_stages(read_file(file("made.bytes")));
  ASSERT_EQ(made.index_list(), (std::vector<int32_t>{0, 1}));
  const map::stage_data& first = *made.get_item(0);
  EXPECT_EQ(first.name_lang(), "CHAPTER1");
  EXPECT_EQ(first.max_lv(), 15);
  EXPECT_EQ(first.scaling().lv_start_11_, 40);
  EXPECT_EQ(first.stage_index_next_list(), (std::vector<int32_t>{1}));
  EXPECT_FLOAT_EQ(first.pos_x(), 120.5f);
  ASSERT_EQ(first.enemy_items().count(), 1);
  EXPECT_EQ(first.enemy_items().get_item(0)->data_.index_, 7);
  ASSERT_EQ(first.reward_items().count(), 1);
  // Above the 32-bit limit of 2147483647, so a value cut to 32 bits on the way would fail here.
  EXPECT_EQ(first.reward_items().get_item(0)->value(), 5000000000LL);
  EXPECT_EQ(first.reward_items().get_item(0)->stage_lv(), 3);
  ASSERT_NE(first.guild_data(), nullptr);
  EXPECT_EQ(first.guild_data()->reward_value(), 3000);
  EXPECT_FLOAT_EQ(first.guild_data()->buff_stat_value(), 0.05f);
  const map::stage_data& second = *made.get_item(1);
  EXPECT_EQ(second.str_stage(), "1-2");
  EXPECT_EQ(second.stage_type(), map::map_enum::stage_type::DUNGEON);
  EXPECT_EQ(second.battle_type(), map::map_enum::VS);
  // The second stage covers the absent parts: no guild data and an empty enemy list, where the
  // first stage has both.
  EXPECT_EQ(second.guild_data(), nullptr);
  EXPECT_EQ(second.enemy_items().count(), 0);
  EXPECT_EQ(second.story_event_index(), 4);
  EXPECT_EQ(second.story_toon_index(), 2);

  const bytes ours = write_stages(made);
  write_file(file("ours.bytes"), ours);
  ASSERT_TRUE(mono("stage-copy " + file("ours.bytes").string() + " " + file("back.bytes").string()));
  // Both sides come from our writer, so the test does not ask that made.bytes and ours.bytes be
  // the same byte for byte.
  EXPECT_EQ(write_stages(read_stages(read_file(file("back.bytes")))), ours);
}

TEST_F(mono_files, the_settings_file_goes_both_ways_whole) {
  game_info_saved_data ours;
  ours.uid = "1000000000000002";
  ours.platform_id = "steam:7";
  ours.nickname = "bright knight";
  ours.use_sound_effect = false;
  ours.guild_battle_result_reserved = ns_pvp::pvp_enum::WIN;
  ours.lang_type = lang_enum::ENG;
  ours.guild_board_count = 3;
  std::vector<uint8_t> record;
  ASSERT_EQ(ours.to_bytes(record), 1);
  // If serializing yields nothing, an empty file is written and the failure is left to the steps
  // below.
  write_file(file("ours.dat"), serializer::ObjectToByteArraySerialize(record).value_or(bytes{}));
  ASSERT_TRUE(mono("settings-copy " + file("ours.dat").string() + " " + file("back.dat").string()));
  EXPECT_EQ(serializer::DeserializeRecord<game_info_saved_data>(read_file(file("back.dat"))), ours);

  ASSERT_TRUE(mono("settings-make " + file("made.dat").string()));
  // The expected record, which has to agree field by field with what settings-make writes; a
  // change to one needs the same change in the other.
  game_info_saved_data made;
  made.uid = "1000000000000001";
  // Two characters but six bytes in UTF-8, so a string length counted in characters instead of
  // bytes would show up here.
  made.nickname = "라온";
  made.use_sound_bgm = false;
  made.pvp_basic_result_reserved = ns_pvp::pvp_enum::WIN;
  made.lang_type = lang_enum::KR;
  made.guild_board_count = 12;
  EXPECT_EQ(serializer::DeserializeRecord<game_info_saved_data>(read_file(file("made.dat"))), made);
}

}  // namespace

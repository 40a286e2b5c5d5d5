/*
 * Checks the save and load round trip on real files, with the data path pointed at a temporary
 * folder. The fixture starts each test from the packaged table and collects diagnostics lines, so
 * a test can tell which source was read. Tables are compared through their saved bytes, and the
 * toast text shows whether the player was told. The stage table is a singleton, which is why
 * teardown resets it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "ui/notice.h"
#include "ui/popup_test_support.h"
#include "world_map/sample_recipes_test_support.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/util_save.h"

namespace map {
namespace {

namespace fs = std::filesystem;

// The map tool's save and load against a data folder of the test's own.
class stage_file_save : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    lang_mgr::instance().load(lang_enum::ENG);
    // The process id keeps test processes running at the same time apart; the removal below clears
    // what an earlier run with the same id left behind.
    dir_ = fs::temp_directory_path() / ("stage_file_save_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    static_cast<engine::local_app_services&>(app_.services()).set_data_path(dir_.string());
    engine::set_diagnostic_sink([this](std::string_view in_tag, std::string_view in_text) {
      lines_.push_back("[" + std::string(in_tag) + "] " + std::string(in_text));
    });
    ASSERT_TRUE(util_save::load(false));
  }
  void TearDown() override {
    // The sink captures this fixture, so it is detached before the fixture goes away.
    engine::set_diagnostic_sink({});
    stage_data_mgr::instance().reset();
    fs::remove_all(dir_);
    popup_fixture::TearDown();
  }
  static std::string toast() {
    // Reads "" both when no notice exists and when it is no longer shown, so an empty result means
    // nothing is on screen.
    ns_popup::popup* p = mgr().get_item(ns_popup::popup_enum::index::NOTICE);
    return p && mgr().is_show(ns_popup::popup_enum::index::NOTICE) ? p->owner()->find_child("txt")->get_component<engine::text>()->get_text() : std::string();
  }
  // Dereferences the result unchecked, so the manager must hold a table that can be saved.
  static std::vector<uint8_t> table_bytes() { return *stage_data_mgr::instance().save(); }
  std::string file_text() const {
    std::ifstream in(dir_ / "stage.bytes", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  sample_recipes recipes_;
  fs::path dir_;
  std::vector<std::string> lines_;
};

TEST_F(stage_file_save, the_saved_table_is_what_the_tool_loads_back) {
  const std::vector<uint8_t> packaged = table_bytes();
  stage_data_mgr::instance().get_item(0)->set_max_lv(7);
  stage_data_mgr::instance().add_item();
  // As the table reads after its after-load, which prepares every stage.
  const std::vector<uint8_t> edited_bytes = table_bytes();
  ASSERT_TRUE(stage_data_mgr::instance().load(&edited_bytes));
  const std::vector<uint8_t> edited = table_bytes();
  ASSERT_TRUE(util_save::save());
  step(2);
  EXPECT_EQ(toast(), "저장 완료");
  // Drops the edited table from memory, so the match below can only come from the file.
  stage_data_mgr::instance().reset();

  lines_.clear();
  ASSERT_TRUE(util_save::load_saved(false));
  EXPECT_EQ(table_bytes(), edited);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0], "[util_save] loaded " + util_save::get_save_path());

  // The game's own load still reads the packaged table.
  ASSERT_TRUE(util_save::load(false));
  EXPECT_EQ(table_bytes(), packaged);

  // Without a saved file the tool falls back to the packaged table, and says so.
  fs::remove(dir_ / "stage.bytes");
  stage_data_mgr::instance().reset();
  lines_.clear();
  ASSERT_TRUE(util_save::load_saved(false));
  EXPECT_EQ(table_bytes(), packaged);
  EXPECT_EQ(lines_, std::vector<std::string>{"[util_save] loaded data/stage"});
}

TEST_F(stage_file_save, a_saved_file_that_does_not_read_changes_nothing) {
  std::ofstream(dir_ / "stage.bytes", std::ios::binary) << "not a table";
  const std::vector<uint8_t> before = table_bytes();
  lines_.clear();
  // The notice is asked for, which makes the empty toast below prove that a failed load suppresses
  // it.
  EXPECT_FALSE(util_save::load_saved(true));
  step(2);
  EXPECT_EQ(table_bytes(), before);
  ASSERT_EQ(lines_.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // manager's error text after it is left open.
  EXPECT_EQ(lines_[0].rfind("[util_save] " + util_save::get_save_path() + ": ", 0), 0u) << lines_[0];
  EXPECT_EQ(toast(), "");
}

TEST_F(stage_file_save, a_failed_write_keeps_the_last_good_file) {
  ASSERT_TRUE(util_save::save());
  const std::string good = file_text();
  // Waits the success toast out, or the empty check at the end could not tell it from one shown by
  // the failed save.
  step(200);  // the first toast has gone
  ASSERT_EQ(toast(), "");
  // Makes the table differ from the saved one, so a write that went through would change the
  // file's text.
  stage_data_mgr::instance().add_item();
  // A folder where the temporary file must go makes every write fail.
  fs::create_directory(dir_ / "stage.bytes.tmp");
  EXPECT_FALSE(util_save::save());
  step(2);
  EXPECT_EQ(file_text(), good);
  EXPECT_EQ(toast(), "");
}

}  // namespace
}  // namespace map

/*
 * Checks the text loader against a small content folder made afresh for each test: names with and
 * without an extension, a missing file, and paths that must be refused.
 */
#include "engine/text_resource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class text_resource_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("text_resource_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "data");
    std::ofstream(dir_ / "data" / "hero.json") << R"({"infos":[]})";
    std::ofstream(dir_ / "notes.txt") << "plain";
    engine::set_content_dir(dir_.string());
  }
  void TearDown() override {
    // The override is shared by the whole process and would otherwise outlive this test.
    engine::set_content_dir("");
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(text_resource_test, resolves_json_by_name_and_keeps_explicit_extensions) {
  EXPECT_EQ(engine::load_text_resource("data/hero"), R"({"infos":[]})");
  EXPECT_EQ(engine::load_text_resource("notes.txt"), "plain");
}

TEST_F(text_resource_test, refuses_missing_empty_and_escaping_paths) {
  for (const char* path : {"data/skill", "", "/etc/passwd", "../x", "data/../../x", "data\\hero"}) {
    EXPECT_FALSE(engine::load_text_resource(path).has_value()) << path;
  }
  // The name checked would not be the file opened: the system stops at the NUL.
  EXPECT_FALSE(engine::load_text_resource(std::string_view("notes.txt\0/../x", 15)).has_value());
}

}  // namespace

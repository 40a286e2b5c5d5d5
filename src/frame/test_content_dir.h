#pragma once
// Tests only: a private content folder that the text resource loader reads
// while the object lives; removed, and the default folder restored, after.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "engine/text_resource.h"

class test_content_dir {
 public:
  test_content_dir() {
    static std::atomic<int> serial{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("client_content_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::create_directories(dir_);
    engine::set_content_dir(dir_.string());
  }
  ~test_content_dir() {
    engine::set_content_dir("");
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  test_content_dir(const test_content_dir&) = delete;
  test_content_dir& operator=(const test_content_dir&) = delete;

  // Writes the resource `in_path` ("data/hero" -> data/hero.json).
  void write(std::string_view in_path, std::string_view in_text) const {
    std::filesystem::path file = dir_ / (std::string(in_path) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << in_text;
  }
  void remove(std::string_view in_path) const {
    std::filesystem::remove(dir_ / (std::string(in_path) + ".json"));
  }

 private:
  std::filesystem::path dir_;
};

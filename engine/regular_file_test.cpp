/*
 * Checks that engine::read_regular_file returns the text of a regular file within the limit and an
 * empty optional for other paths, without waiting on a FIFO. The fixture builds a file, a folder
 * and a FIFO in a temporary folder named by process id, and the reads go through read_guarded,
 * which times them.
 */
#include "engine/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

class regular_file_test : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("regular_file_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "folder");
    std::ofstream(dir_ / "plain.txt") << "four";
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Reads `in_path`; should the read wait on a FIFO after all, a writer
  // comes and goes after 3 s, so the test fails instead of hanging.
  static std::optional<std::string> read_guarded(const std::string& in_path, size_t in_max = SIZE_MAX) {
    std::atomic<bool> done{false};
    std::thread rescue([&] {
      for (int i = 0; i < 30 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      // A non-blocking open for writing fails while nobody has the FIFO open for reading, so the
      // attempt repeats until the read returns. Opening and closing the write end gives a blocked
      // reader its end of file.
      while (!done) {
        const int fd = ::open(in_path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    });
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::string> text = engine::read_regular_file(in_path, in_max);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << in_path;
    // Must precede the join: the rescue thread loops until it sees this flag.
    done = true;
    rescue.join();
    return text;
  }

  fs::path dir_;
};

TEST_F(regular_file_test, reads_only_a_regular_file_within_the_limit) {
  EXPECT_EQ(read_guarded((dir_ / "plain.txt").string()), "four");
  // The limit is inclusive: four bytes pass with 4 and are refused with 3 in the table below.
  EXPECT_EQ(read_guarded((dir_ / "plain.txt").string(), 4), "four");
  struct row {
    std::string what;
    std::string path;
    size_t max;
  };
  const std::string plain = (dir_ / "plain.txt").string();
  // The NUL row gives its length, 5, because a plain literal would end at the NUL and leave the
  // valid path.
  const row refused[] = {
      {"fifo", (dir_ / "fifo").string(), SIZE_MAX},
      {"folder", (dir_ / "folder").string(), SIZE_MAX},
      {"missing", (dir_ / "none.txt").string(), SIZE_MAX},
      {"empty path", "", SIZE_MAX},
      {"NUL inside", plain + std::string("\0.bak", 5), SIZE_MAX},
      {"over the limit", plain, 3},
      {"device", "/dev/zero", SIZE_MAX},
  };
  for (const row& r : refused) EXPECT_FALSE(read_guarded(r.path, r.max).has_value()) << r.what;
}

}  // namespace

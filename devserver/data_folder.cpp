/*
 * Opens the player's game from the data folder, turning the failures it detects into a data_error
 * that names the path, the problem and a way out. The folder is made and checked first, then
 * traces of an earlier run are noted, and only then is the database opened.
 */
#include "devserver/data_folder.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace devserver {
namespace {

namespace fs = std::filesystem;

// Never returns, so the catch blocks of open_game need no return value.
[[noreturn]] void fail(const std::string& in_what, const std::string& in_problem, const std::string& in_way_out) {
  throw data_error("devserver: " + in_what + ": " + in_problem + "; " + in_way_out);
}

void make_folder(const std::string& in_dir) {
  std::error_code error;
  fs::create_directories(in_dir, error);
  if (error) fail("the data folder " + in_dir, "cannot be made (" + error.message() + ")", "pick another with --data");
  // An existing read-only folder passes create_directories without error; adding files needs both
  // write and search permission.
  if (::access(in_dir.c_str(), W_OK | X_OK) != 0)
    fail("the data folder " + in_dir, "cannot be written", "make it writable or pick another with --data");
}

}  // namespace

player_db open_game(const game_file& in_file) {
  if (in_file.data_dir.empty()) return player_db("", in_file.fixtures_dir, in_file.seed);
  make_folder(in_file.data_dir);
  const std::string path = (fs::path(in_file.data_dir) / in_file.name).string();
  // A file, or the log of one, that an earlier run left should hold a game.
  std::error_code error;
  // Must be read before the open, which can create the file; a log alone also counts, giving
  // game_expected below.
  const bool left_before = fs::exists(path, error) || fs::exists(path + "-wal", error);
  const std::string start_afresh = "move it aside or delete the folder " + in_file.data_dir + " to start afresh";
  const std::string no_game =
      "the file holds no game (emptied, or its log " + fs::path(path).filename().string() + "-wal lost)";
  const std::string reseed_or = "start with --reseed to begin again from the fixtures, or " + start_afresh;
  // An empty file without a log is refused before SQLite opens it (opening writes its header).
  const auto size_of = [&](const std::string& in_path) -> uintmax_t {
    // A failed file_size yields the largest uintmax_t, so an unreadable size never passes for
    // empty.
    return fs::exists(in_path, error) ? fs::file_size(in_path, error) : 0;
  };
  // An empty main file beside a non-empty log goes on, as the log may hold commits.
  if (!in_file.reseed && fs::exists(path, error) && size_of(path) == 0 && size_of(path + "-wal") == 0)
    fail(path, no_game, reseed_or);
  try {
    const open_mode mode =
        in_file.reseed ? open_mode::reseed : left_before ? open_mode::game_expected : open_mode::seed_if_new;
    return player_db(path, in_file.fixtures_dir, in_file.seed, mode);
  } catch (const no_game_error&) {
    fail(path, no_game, reseed_or);
  } catch (const sqlite_error& problem) {
    fail(path, std::string("the database cannot be used (") + problem.what() + ")", start_afresh);
  }
}

}  // namespace devserver

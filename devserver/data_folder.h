#pragma once
// The server's data folder, where the player's game is kept across runs:
// its database opened and checked once at start, so a folder that cannot be
// used stops the server with one line that names the file, what is wrong
// and the way out, and nothing in the folder is changed.
#include <stdexcept>
#include <string>

#include "devserver/player_db.h"

namespace devserver {

// A data folder the server cannot start on; what() is the line to print.
struct data_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// How the server opens a game file of its data folder.
struct game_file {
  std::string data_dir;  // empty: a private in-memory database
  std::string name;      // the file's name in the folder
  std::string fixtures_dir;
  player_seed seed = player_seed::returning_player;
  // Seed the game afresh even when the file holds one, or holds none where
  // an earlier run left it (--reseed).
  bool reseed = false;
};

// The game of that file, made and seeded when the file is new; raises
// data_error for a folder that cannot be made or written, a damaged file,
// or a file an earlier run left that holds no game (unless reseeded).
player_db open_game(const game_file& in_file);

}  // namespace devserver

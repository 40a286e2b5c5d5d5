// Any file content: the stage data file is refused or read without a crash or
// a read outside the input, and a table that reads writes and reads back to
// the same table (the same bytes when written again).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "world_map/stage_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  map::stage_file::table table;
  std::string why;
  if (map::stage_file::read(data, size, table, why) != 1) return 0;
  std::vector<uint8_t> once;
  std::vector<uint8_t> twice;
  map::stage_file::table back;
  if (map::stage_file::write(table, once) != 1 || map::stage_file::read(once.data(), once.size(), back, why) != 1 ||
      map::stage_file::write(back, twice) != 1 || once != twice) {
    std::abort();
  }
  return 0;
}

// Any file content: the two layers of the settings file are refused or read
// without crashing, and a record that reads writes back to the same record.
// Inputs run up to the file's own 1 MiB cap: a stream that asks for far more
// memory than its size must be refused, not read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/nrbf.h"
#include "frame/game_info_saved_data.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_support::add_default_flags(argc, argv, {"-max_len=1048576"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> inner;
  std::vector<uint8_t> candidates[2] = {std::vector<uint8_t>(data, data + size), {}};
  if (engine::nrbf::read_byte_array(data, size, inner) == 1) candidates[1] = inner;
  for (const std::vector<uint8_t>& bytes : candidates) {
    game_info_saved_data record;
    std::string why;
    if (game_info_saved_data::from_bytes(bytes, record, why) != 1) continue;
    std::vector<uint8_t> again;
    game_info_saved_data back;
    if (record.to_bytes(again) != 1 || game_info_saved_data::from_bytes(again, back, why) != 1 || !(back == record)) {
      std::abort();
    }
  }
  return 0;
}

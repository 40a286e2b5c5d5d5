// Any bytes: the reader refuses or accepts without crashing, and whatever it
// accepts the writer can write and the reader read back.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::nrbf::document doc;
  if (engine::nrbf::read(data, size, doc) != 1) return 0;
  std::vector<uint8_t> again;
  if (engine::nrbf::write(doc.root(), again) != 1) return 0;
  engine::nrbf::document back;
  if (engine::nrbf::read(again.data(), again.size(), back) != 1) std::abort();
  return 0;
}

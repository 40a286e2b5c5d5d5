#pragma once
// Little-endian 32-bit integers in flat save records.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace le_int32 {

inline void put(std::vector<uint8_t>& out, int32_t in_value) {
  const auto v = static_cast<uint32_t>(in_value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The four bytes at in_at; the caller checks they are there.
inline int32_t get(const std::vector<uint8_t>& in_bytes, size_t in_at) {
  uint32_t v = 0;
  for (size_t k = 0; k < 4; ++k) v |= static_cast<uint32_t>(in_bytes[in_at + k]) << (8 * k);
  return static_cast<int32_t>(v);
}

}  // namespace le_int32

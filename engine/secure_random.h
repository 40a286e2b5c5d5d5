#pragma once
// Bytes from the kernel's secure random source, for what must not be guessed
// (new uids, the chat connection's keys and masks). Never for game logic,
// which draws from its seeded source.
#include <cstddef>
#include <cstdint>

namespace engine {

// Fills the buffer; false when the source cannot give it (the buffer then
// holds nothing to use).
bool secure_random_bytes(uint8_t* out_bytes, size_t in_size);

}  // namespace engine

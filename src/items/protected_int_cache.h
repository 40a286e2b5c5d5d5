#pragma once
// Protected integers of the small values cards and decks hold most (inventory
// indices, catalogue indices, levels, -1 for empty), each encoded once and
// then copied: a copy carries the same encoded texts, so it is as protected
// as a fresh holder, without paying for the encoding again.
#include <cstdint>

#include "frame/encrypt_obj.h"

namespace ns_items {

// A holder of the value: a copy of the cached one for -1..CACHE_MAX, else fresh.
encrypt_obj_int protected_int(int32_t in_value);
// Writes the value into the holder; false (unchanged) when the holder is tampered.
bool write_protected(encrypt_obj_int& io_holder, int32_t in_value);

}  // namespace ns_items

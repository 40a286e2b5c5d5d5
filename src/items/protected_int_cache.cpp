/*
 * Hands out protected integers by copying ready-made holders for small values and encoding the
 * rest on demand.
 */
#include "items/protected_int_cache.h"

#include <vector>

namespace ns_items {

namespace {

constexpr int32_t CACHE_MIN = -1;
constexpr int32_t CACHE_MAX = 511;

const std::vector<encrypt_obj_int>& cache() {
  // Built once, on first use; slot 0 holds -1 and slot 512 holds 511.
  static const std::vector<encrypt_obj_int> holders = [] {
    std::vector<encrypt_obj_int> out;
    out.reserve(CACHE_MAX - CACHE_MIN + 1);
    for (int32_t v = CACHE_MIN; v <= CACHE_MAX; ++v) out.emplace_back(v);
    return out;
  }();
  return holders;
}

}  // namespace

encrypt_obj_int protected_int(int32_t in_value) {
  if (in_value < CACHE_MIN || in_value > CACHE_MAX) return encrypt_obj_int(in_value);
  return cache()[static_cast<size_t>(in_value - CACHE_MIN)];
}

bool write_protected(encrypt_obj_int& io_holder, int32_t in_value) {
  // Must come first: assigning a cached copy would make a tampered holder valid again.
  if (io_holder.is_invalid()) return false;
  if (in_value < CACHE_MIN || in_value > CACHE_MAX) return io_holder.set_value(in_value, true) == 1;
  io_holder = cache()[static_cast<size_t>(in_value - CACHE_MIN)];
  return true;
}

}  // namespace ns_items

#pragma once
// ns_battle_trace::trace_hash: 64-bit FNV-1a over the trace's lines, each
// followed by a line break, so "ab" + "c" and "a" + "bc" differ.
#include <cstdint>
#include <string_view>

namespace ns_battle_trace {

class trace_hash {
 public:
  static constexpr uint64_t OFFSET_BASIS = 14695981039346656037ull;
  static constexpr uint64_t PRIME = 1099511628211ull;

  void add_line(std::string_view in_line) {
    for (const char c : in_line) add_byte(static_cast<unsigned char>(c));
    add_byte('\n');
  }
  uint64_t value() const { return value_; }
  void reset() { value_ = OFFSET_BASIS; }

 private:
  void add_byte(unsigned char in_byte) {
    value_ ^= in_byte;
    value_ *= PRIME;
  }
  uint64_t value_ = OFFSET_BASIS;
};

}  // namespace ns_battle_trace

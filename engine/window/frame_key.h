#pragma once
// What decides a frame's pixels beside its record (frame_record.h): each
// drawing call in order with its kind, its texture, its geometry, its tint
// and the clip it is drawn in. A frame whose record and key equal those of
// the last frame drawn would draw the very same pixels, so it is not drawn.
// Textures are compared by address: the painter's pictures live as long as
// the painter, and a text run is told by its text, size and ink.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine::window {

class frame_key {
 public:
  enum class call : uint32_t { begin, fill, copy, quad, text, clip, unclip };

  void clear() noexcept { words_.clear(); }
  // Off: add() keeps nothing, and the key tells nothing (it equals no other).
  void set_on(bool in_on) noexcept { on_ = in_on; }
  bool on() const noexcept { return on_; }
  // One drawing call and what it draws with, bit for bit (plain values
  // without padding: rectangles, points, colours, styles, addresses).
  // Written in one go: the key is made for every frame a battle draws.
  template <class... Parts>
  void add(call in_call, const Parts&... in_parts) {
    static_assert((std::is_trivially_copyable_v<Parts> && ...));
    if (!on_) return;
    const size_t at = words_.size();
    words_.resize(at + 1 + (words_in<Parts>() + ... + 0));  // zeros: a short part's rest compares equal
    auto* out = reinterpret_cast<std::byte*>(words_.data() + at);
    words_[at] = static_cast<uint32_t>(in_call);
    out += sizeof(uint32_t);
    ((std::memcpy(out, &in_parts, sizeof(Parts)), out += words_in<Parts>() * sizeof(uint32_t)), ...);
  }
  friend bool operator==(const frame_key& a, const frame_key& b) { return a.on_ && b.on_ && a.words_ == b.words_; }

 private:
  template <class T>
  static constexpr size_t words_in() {
    return (sizeof(T) + sizeof(uint32_t) - 1) / sizeof(uint32_t);
  }

  std::vector<uint32_t> words_;
  bool on_ = true;
};

}  // namespace engine::window

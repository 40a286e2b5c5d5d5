#include "engine/object.h"

#include <cstddef>

namespace engine {

namespace detail {

namespace {

// Blocks are handed out from chunks kept for the program's life and taken
// back on a free list; the engine's objects live on the main thread only.
class life_pool {
 public:
  void* take() {
    if (free_ == nullptr) grow();
    slot* got = free_;
    free_ = got->next;
    return got;
  }
  void give_back(void* in_block) noexcept {
    auto* back = static_cast<slot*>(in_block);
    back->next = free_;
    free_ = back;
  }

 private:
  union slot {
    slot* next;
    alignas(life_block) unsigned char bytes[sizeof(life_block)];
  };
  static constexpr std::size_t PER_CHUNK = 1024;
  void grow() {
    // Never freed: a ref may outlive every static, and a chunk is 8 KiB.
    auto* chunk = new slot[PER_CHUNK];
    for (std::size_t i = PER_CHUNK; i-- > 0;) give_back(&chunk[i]);
  }
  slot* free_ = nullptr;
};

life_pool& pool() {
  static life_pool* const kept = new life_pool;
  return *kept;
}

}  // namespace

// Nothing derives from the block, so every request is of its size.
void* life_block::operator new(std::size_t) { return pool().take(); }
void life_block::operator delete(void* in_block) noexcept {
  if (in_block != nullptr) pool().give_back(in_block);
}

void release(life_block* in_block) noexcept {
  if (in_block && --in_block->holders == 0) delete in_block;
}
}  // namespace detail

object::object() : life_(new detail::life_block{}) {}

object::~object() {
  life_->alive = false;
  detail::release(life_);
}

}  // namespace engine

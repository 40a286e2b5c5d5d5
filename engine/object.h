#pragma once
// Base of everything the engine owns and game code may observe through
// engine::ref<T>: game objects and components. The engine owns every object;
// game code never deletes one and never keeps a raw pointer across frames.
#include <cstddef>
#include <cstdint>

namespace engine {

namespace detail {
// Shared between an object and the refs that watch it. The object holds one
// count; each ref holds one. `alive` turns false when the object is destroyed,
// the block itself goes when the last holder lets go. Main thread only.
struct life_block {
  uint32_t holders = 1;
  bool alive = true;
  // From a pool of its own: every ref's read goes through its block, and
  // blocks spread over the heap among their objects' allocations cost a
  // frame's loops over many refs a cache line each.
  static void* operator new(std::size_t in_size);
  static void operator delete(void* in_block) noexcept;
};
void release(life_block* in_block) noexcept;
}  // namespace detail

class object {
 public:
  object();
  virtual ~object();
  object(const object&) = delete;
  object& operator=(const object&) = delete;

  // The block refs share; never null while the object exists.
  detail::life_block* life() const noexcept { return life_; }

 private:
  detail::life_block* life_;
};

}  // namespace engine

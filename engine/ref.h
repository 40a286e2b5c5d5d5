#pragma once
// engine::ref<T>: a weak reference to an engine object (a game object or a
// component). It reads as null once the object has been destroyed, so code
// that holds it across frames tests it and skips an absent object instead of
// touching freed memory. Copying is cheap (one counter); main thread only.
#include <type_traits>

#include "engine/object.h"

namespace engine {

template <class T>
class ref {
  static_assert(std::is_base_of_v<object, T>, "ref<T> observes engine objects");

 public:
  ref() noexcept = default;
  ref(std::nullptr_t) noexcept {}
  // Observes in_ptr; a null pointer gives an empty ref.
  ref(T* in_ptr) noexcept : ptr_(in_ptr), life_(in_ptr ? in_ptr->life() : nullptr) { hold(); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  ref(const ref<U>& in_other) noexcept : ref(static_cast<T*>(in_other.get())) {}
  ref(const ref& in_other) noexcept : ptr_(in_other.ptr_), life_(in_other.life_) { hold(); }
  ref(ref&& in_other) noexcept : ptr_(in_other.ptr_), life_(in_other.life_) {
    in_other.ptr_ = nullptr;
    in_other.life_ = nullptr;
  }
  ref& operator=(const ref& in_other) noexcept {
    ref copy(in_other);
    swap(copy);
    return *this;
  }
  ref& operator=(ref&& in_other) noexcept {
    ref moved(static_cast<ref&&>(in_other));
    swap(moved);
    return *this;
  }
  ~ref() { detail::release(life_); }

  // The object, or null when it was never set or has been destroyed.
  T* get() const noexcept { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const noexcept { return get(); }
  T& operator*() const noexcept { return *get(); }
  explicit operator bool() const noexcept { return get() != nullptr; }
  // Forgets the object.
  void reset() noexcept { *this = ref(); }
  // Asks the processor for what `get` reads (the life record, then the
  // object), ahead of a loop over many refs that would wait for each in turn.
  void prefetch() const noexcept {
    __builtin_prefetch(life_);
    __builtin_prefetch(ptr_);
  }

  // Two refs are equal when they observe the same live object, or are both null.
  friend bool operator==(const ref& in_a, const ref& in_b) noexcept { return in_a.get() == in_b.get(); }
  friend bool operator==(const ref& in_a, const T* in_b) noexcept { return in_a.get() == in_b; }

 private:
  void hold() noexcept {
    if (life_) ++life_->holders;
  }
  void swap(ref& in_other) noexcept {
    T* p = ptr_;
    ptr_ = in_other.ptr_;
    in_other.ptr_ = p;
    detail::life_block* l = life_;
    life_ = in_other.life_;
    in_other.life_ = l;
  }

  T* ptr_ = nullptr;
  detail::life_block* life_ = nullptr;
};

}  // namespace engine

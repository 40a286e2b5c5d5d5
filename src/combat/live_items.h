#pragma once
// The live objects of one list component of the battle scene (effects,
// particles) and its pool of hidden ones: live objects are kept in the order
// they joined, taken out in one pass by a test, hidden and pooled; pooled
// ones are handed out newest first by kind.
#include <algorithm>
#include <memory>
#include <vector>

#include "combat/scene_pool.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace ns_effect {

template <class T>
class live_items {
 public:
  live_items() : pool_(std::make_unique<ns_pool::scene_pool>()) {}

  void add(T* in_item) {
    if (in_item != nullptr) items_.emplace_back(in_item);
  }
  void remove(T* in_item) {
    std::erase_if(items_, [in_item](const engine::ref<T>& r) { return r.get() == in_item; });
  }
  // Takes out, in one pass, every live item the test accepts.
  template <class Accept>
  std::vector<T*> take_if(Accept in_accept) {
    std::vector<T*> taken;
    std::erase_if(items_, [&](const engine::ref<T>& r) {
      T* item = r.get();
      if (item == nullptr || !in_accept(*item)) return false;
      taken.push_back(item);
      return true;
    });
    return taken;
  }
  template <class Accept>
  T* find_if(Accept in_accept) const {
    for (const auto& r : items_)
      if (T* item = r.get(); item != nullptr && in_accept(*item)) return item;
    return nullptr;
  }
  template <class Accept>
  int count_if(Accept in_accept) const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [&](const engine::ref<T>& r) {
      const T* item = r.get();
      return item != nullptr && in_accept(*item);
    }));
  }
  int count() const { return static_cast<int>(items_.size()); }
  void push(T* in_item) {
    if (pool_ && in_item != nullptr) pool_->push(in_item);
  }
  T* pop(int in_kind) { return pool_ ? dynamic_cast<T*>(pool_->pop(in_kind)) : nullptr; }
  // Forgets both lists; the objects stay with the scene.
  void dispose() {
    items_.clear();
    if (pool_) pool_->dispose();
  }

 private:
  std::vector<engine::ref<T>> items_;
  std::unique_ptr<ns_pool::scene_pool> pool_;
};

}  // namespace ns_effect

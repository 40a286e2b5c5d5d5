#pragma once
// Shared by the two UI fades: the UI graphics a fade covers.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace tween_alpha_ui_items {

// With in_is_include_children every UI graphic of the object and of all its
// descendants, inactive ones included, depth first; else the object's own
// graphic (none when it has none).
inline std::vector<engine::ref<engine::graphic>> collect(const engine::game_object* in_object,
                                                         bool in_is_include_children) {
  std::vector<engine::ref<engine::graphic>> items;
  if (!in_object) return items;
  if (in_is_include_children) {
    for (engine::graphic* g : in_object->get_components_in_children<engine::graphic>(true)) items.emplace_back(g);
  } else if (engine::graphic* g = in_object->get_component<engine::graphic>()) {
    items.emplace_back(g);
  }
  return items;
}

// A fade's list of graphics: absent until init, so every use before it is
// refused; graphics destroyed since they were listed are passed over.
class graphic_list {
 public:
  void init() { items_.emplace(); }
  // Replaces the list with collect's; false before init.
  bool refresh(const engine::game_object* in_object, bool in_is_include_children) {
    if (!items_) return false;
    *items_ = collect(in_object, in_is_include_children);
    return true;
  }
  // Appends a graphic; false for null or before init.
  bool add(engine::graphic* in_item) {
    if (!in_item || !items_) return false;
    items_->emplace_back(in_item);
    return true;
  }
  // The graphic at in_index; null out of range, before init or once destroyed.
  engine::graphic* at(int in_index) const {
    if (!items_ || in_index < 0 || in_index >= static_cast<int>(items_->size())) return nullptr;
    return (*items_)[static_cast<size_t>(in_index)].get();
  }
  // in_set(graphic) on every live graphic; false before init or for an empty list.
  template <class F>
  bool set_each(F in_set) const {
    if (!items_ || items_->empty()) return false;
    for (const auto& item : *items_)
      if (engine::graphic* g = item.get()) in_set(*g);
    return true;
  }
  // in_get(graphic) of the first live graphic; 0 without one.
  template <class F>
  float get_first(F in_get) const {
    if (!items_) return 0.0f;
    for (const auto& item : *items_)
      if (const engine::graphic* g = item.get()) return in_get(*g);
    return 0.0f;
  }

 private:
  std::optional<std::vector<engine::ref<engine::graphic>>> items_;
};

}  // namespace tween_alpha_ui_items

#pragma once
// How the shop's screens find their children: the component on a named
// child (logged when missing) and a click action on a named child's button.
#include <functional>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "ui/popup_widgets.h"

namespace ns_shop {

inline constexpr std::string_view WIDGET_TAG = "ns_shop.widgets";

template <class T>
T* widget(const engine::game_object* in_root, std::string_view in_path) {
  return ns_popup::find_widget<T>(in_root, in_path, WIDGET_TAG);
}

// False without the child's button.
inline bool on_click(const engine::game_object* in_root, std::string_view in_path, std::function<void()> in_action) {
  engine::button* btn = widget<engine::button>(in_root, in_path);
  if (!btn) return false;
  btn->add_on_click(std::move(in_action));
  return true;
}

}  // namespace ns_shop

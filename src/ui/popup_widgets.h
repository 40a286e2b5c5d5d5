#pragma once
// Looking up a popup's child widgets by name, for the popups' init.
#include <string_view>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/log_mgr.h"
#include "ui/popup.h"

namespace ns_popup {

// The component T on the descendant at in_path; null, logged under in_tag, when missing.
template <class T>
T* find_widget(const engine::game_object* in_root, std::string_view in_path, std::string_view in_tag) {
  engine::game_object* obj = in_root->find_child(in_path);
  T* found = obj ? obj->get_component<T>() : nullptr;
  if (!found) log_mgr::instance().log_error(in_tag, in_path);
  return found;
}

// Sets a text when the widget exists; false when it does not.
inline bool set_text_if(engine::text* in_txt, std::string_view in_str) {
  if (!in_txt) return false;
  in_txt->set_text(in_str);
  return true;
}

// The popup's "btn_close" closes it, as a tap on its dark layer does; false
// (logged under in_tag) when it has none.
inline bool close_on_click(popup& io_popup, std::string_view in_tag) {
  auto* close = find_widget<engine::button>(io_popup.owner(), "btn_close", in_tag);
  if (close) close->add_on_click([&io_popup] { io_popup.onCloseClick(); });
  return close != nullptr;
}

}  // namespace ns_popup

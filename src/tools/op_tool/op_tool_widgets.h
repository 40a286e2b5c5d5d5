#pragma once
// The operator tool's widgets and their places: labels, boxes to type in,
// option boxes and buttons, pinned in a column from a parent's top-left; the
// tab buttons; and the confirm popup every save, removal and generation
// asks first. Boxes and option boxes are the stage editor's (the window
// draws neither an input's text nor a dropdown's list).
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "frame/logic_enums.h"
#include "ui/popup_mgr.h"

namespace engine {
class button;
class dropdown;
class input_field;
class text;
}  // namespace engine

namespace ns_op_tool::widgets {

inline constexpr float EDGE = 8.0f;
inline constexpr float ROW_HEIGHT = 34.0f;
inline constexpr float ROW_STEP = 40.0f;
inline constexpr float BOX_WIDTH = 180.0f;

// Places children left to right in rows from the parent's top-left, below `top`.
struct column {
  engine::game_object& parent;
  float top = EDGE;
  float x = EDGE;
  int row = 0;
  engine::game_object* place(engine::game_object* in_obj, float in_width = BOX_WIDTH);
  // The next child starts a new row.
  void next_row();
  engine::text* text(const char* in_name, float in_width = BOX_WIDTH);
  engine::input_field* field(const char* in_name, float in_width = BOX_WIDTH);
  engine::dropdown* dropdown(const char* in_name, float in_width = BOX_WIDTH);
  engine::button* button(const char* in_name, std::string_view in_caption, float in_width = BOX_WIDTH);
};

// Puts a list's row at its position from the list's top, one ROW_STEP each.
void place_row(engine::game_object& io_row, int in_index);
// A child object stretched over its parent (a panel or a list's rows).
engine::game_object* area(engine::game_object& in_parent, const char* in_name);
// The tab bar "tab" with one tab button per name, left to right, at `top`.
engine::game_object* tab_bar(engine::game_object& in_parent, std::initializer_list<const char*> in_names, float in_top);

// The component on the named child; null when either is missing.
template <class T>
T* child(const engine::game_object* in_owner, std::string_view in_name) {
  engine::game_object* obj = in_owner ? in_owner->find_child(in_name) : nullptr;
  return obj ? obj->get_component<T>() : nullptr;
}

// The click action of the named child button; false without one.
bool on_click(const engine::game_object* in_owner, std::string_view in_name, std::function<void()> in_action);

// The common confirm popup: no title, the text, "confirm" on its button, no
// cancel action, closable by the back key; `in_self`'s method on confirm.
template <class T>
bool confirm(const std::string& in_text, T* in_self, void (T::*in_on_ok)(const logic::enums::obj_list&)) {
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(in_self, in_on_ok);
  return ns_popup::popup_mgr::instance().show_common_confirm_popup("", in_text, on_ok, nullptr, {}, nullptr,
                                                                   "confirm", true);
}

}  // namespace ns_op_tool::widgets

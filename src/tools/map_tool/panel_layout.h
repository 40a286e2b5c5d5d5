#pragma once
// Placing the control panel's widgets: boxes pinned by their top-left
// corner in their parent, and the box kinds the panel uses (a field box
// for typing, a dropdown box whose click opens its options, a plain
// text).
#include "engine/vec.h"

namespace engine {
class dropdown;
class game_object;
class input_field;
class text;
}  // namespace engine

namespace ns_map_tool::control::layout {

// The tab bar's height above the tabs' area.
constexpr float TAB_BAR = 52.0f;
constexpr float EDGE = 8.0f;

// Pins the object's top-left corner at in_pos (x right, y down) in its parent.
engine::game_object* pin(engine::game_object* in_obj, engine::vec2 in_pos, engine::vec2 in_size);
engine::game_object* button_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_pos,
                               engine::vec2 in_size, const char* in_caption = nullptr);
engine::text* text_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_pos, engine::vec2 in_size,
                      const char* in_caption = nullptr);
// An input box (not a button) with its field, pinned as pin() does.
engine::input_field* field_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_pos,
                              engine::vec2 in_size);
// The input field and its typing box on the object. The field is returned
// from here, not from the box: the box finds it only when it wakes, and a
// scene being loaded wakes after it is built.
engine::input_field* field_in(engine::game_object& in_obj);
// The dropdown and its stepping box on the object.
engine::dropdown* dropdown_in(engine::game_object& in_obj);

}  // namespace ns_map_tool::control::layout

#pragma once
// What the equipment action popups (sale, disassembly, the multi-item
// popups, equip state, replace, album) share in their templates and
// handlers: a button bound to a handler of the popup or row, showing or
// hiding a widget, labelled buttons, the item picture and a check box.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/vec.h"

class check_box;
namespace ns_pic {
class pic_equipment;
}
namespace ns_stat {
class stat_item_diff;
}

namespace ns_equipment::action {

// The button at in_name below in_root calls the handler while its owner lives.
template <class T>
void bind_click(engine::game_object& in_root, const char* in_name, T* in_self, void (T::*in_handler)()) {
  engine::game_object* obj = in_root.find_child(in_name);
  auto* btn = obj ? obj->get_component<engine::button>() : nullptr;
  if (!btn) return;
  btn->add_on_click([self = engine::ref<T>(in_self), in_handler] {
    if (self) (self.get()->*in_handler)();
  });
}

void set_shown(engine::component* in_widget, bool in_is_shown);
// A node of that size with an equipment picture (its image "img_pic")
// filling it; a grid cell's picture, which leaves the tap to its cell.
ns_pic::pic_equipment* build_picture(engine::game_object& in_parent, const char* in_name, engine::vec2 in_size);
// A 100 x 100 node with an equipment picture that takes a tap.
ns_pic::pic_equipment* build_pic(engine::game_object& in_parent, const char* in_name);
// A check box captioned with the key's text, its mark at its left, pinned
// as ns_ui::pin_in_parent pins; a click toggles it.
check_box* build_check_box(engine::game_object& in_parent, const char* in_name, const char* in_key, engine::vec2 in_anchor,
                           engine::vec2 in_offset, engine::vec2 in_size);

// A text down a standard popup's panel: its name, its top below the
// panel's top edge and its height.
struct panel_line {
  const char* name;
  float top;
  float height;
};
// The texts across the panel inside its edge, each shrinking to its box and
// taking no tap; the first, along the top, also clears the close button in
// the top right corner.
void place_panel_lines(engine::game_object& in_root, std::initializer_list<panel_line> in_lines);
// Lays the objects out side by side, in order, in_pitch apart along x, the
// row centred on their parent's middle.
void lay_in_row(const std::vector<engine::game_object*>& in_objs, float in_pitch);

// Destroys the rows made before and forgets them.
void clear_rows(std::vector<engine::ref<engine::game_object>>& io_rows);
// A stat row from the template under the parent, in the next cell of a grid
// of in_columns cells of in_cell, kept in io_rows; null (nothing kept) when
// the template makes no stat_item_diff.
ns_stat::stat_item_diff* add_stat_row(engine::game_object& io_parent, std::string_view in_template,
                                      std::vector<engine::ref<engine::game_object>>& io_rows, int in_columns,
                                      engine::vec2 in_cell);

}  // namespace ns_equipment::action

#pragma once
// Making the card screens' trees: a child with its rectangle, pinned in its parent.
#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "engine/vec.h"
#include "ui/ui_place.h"

namespace ns_card_ui::tree {

inline engine::game_object* child(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

inline engine::game_object* pinned(engine::game_object& in_parent, const char* in_name, engine::vec2 in_anchor,
                                   engine::vec2 in_offset, engine::vec2 in_size) {
  engine::game_object* obj = child(in_parent, in_name);
  ns_ui::pin_in_parent(*obj, in_anchor, in_offset, in_size);
  return obj;
}

}  // namespace ns_card_ui::tree

#pragma once
// Making the card screens' trees: a child with its rectangle, pinned in its parent.
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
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

// Binds the button of in_btn (when it has one) to in_method of in_self, for
// as long as in_self lives.
template <class C>
void bind_click(engine::game_object* in_btn, C* in_self, void (C::*in_method)()) {
  auto* btn = in_btn ? in_btn->get_component<engine::button>() : nullptr;
  if (!btn || !in_self) return;
  const engine::ref<C> self(in_self);
  btn->add_on_click([self, in_method] {
    if (self) (self.get()->*in_method)();
  });
}

}  // namespace ns_card_ui::tree

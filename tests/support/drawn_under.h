#pragma once
// What a frame drew of one kind under an object (the object and its
// descendants), in drawing order: a screen part read from the painter's
// record rather than from its flags.
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"

namespace test_support {

inline std::vector<const engine::window::drawn*> drawn_under(const engine::window::frame_record& in_frame,
                                                             const engine::game_object& in_obj,
                                                             engine::window::drawn::kind in_kind) {
  std::vector<const engine::window::drawn*> out;
  for (const engine::window::drawn& d : in_frame.items) {
    if (d.what != in_kind || d.source == nullptr) continue;
    for (const engine::game_object* o = d.source->owner(); o != nullptr; o = o->parent())
      if (o == &in_obj) {
        out.push_back(&d);
        break;
      }
  }
  return out;
}

}  // namespace test_support

#pragma once
// What a frame draws of the card screens, for their tests: the back of an
// empty deck slot seen through its face, a caption whole inside its button.
#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "item_screens/card/deck_slots.h"

namespace card_test {

// The slot's back is drawn and nothing opaque covering most of it is drawn after it.
inline ::testing::AssertionResult back_shows(const engine::window::frame_record& in_frame,
                                             const ns_card_ui::manage::party::equip::item& in_slot) {
  using kind = engine::window::drawn::kind;
  const auto backs = in_frame.of(in_slot.img_empty());
  if (backs.empty()) return ::testing::AssertionFailure() << "the back is not drawn";
  const engine::window::drawn& back = *backs.front();
  const float area = back.box.w * back.box.h;
  for (const engine::window::drawn* over : in_frame.drawn_over(in_frame.index_of(&back), back.box)) {
    const bool opaque_face = over->what != kind::text && over->what != kind::outline && over->color.a == 255;
    if (opaque_face && over->box.w * over->box.h > area / 2.0f)
      return ::testing::AssertionFailure() << "the back is covered by "
                                           << (over->source ? over->source->owner()->name() : std::string("a frame"));
  }
  return ::testing::AssertionSuccess();
}

// The button's caption is drawn whole inside the button's face: the runs
// drawn over the face, its lines joined by blanks, read the caption, and
// none runs past the face's edges.
inline ::testing::AssertionResult caption_inside(const engine::window::frame_record& in_frame,
                                                 const engine::game_object& in_button, const std::string& in_caption) {
  const auto faces = in_frame.of(in_button.get_component<engine::image>());
  if (faces.empty()) return ::testing::AssertionFailure() << in_button.name() << " is not drawn";
  const SDL_FRect face = faces.front()->box;
  std::string read;
  for (size_t i = in_frame.index_of(faces.front()) + 1; i < in_frame.items.size(); ++i) {
    const engine::window::drawn& run = in_frame.items[i];
    if (run.what != engine::window::drawn::kind::text) continue;
    const SDL_FRect t = run.box;
    const float cx = t.x + t.w / 2.0f, cy = t.y + t.h / 2.0f;
    if (cx < face.x || cx > face.x + face.w || cy < face.y || cy > face.y + face.h) continue;
    if (t.x < face.x - 0.5f || t.y < face.y - 0.5f || t.x + t.w > face.x + face.w + 0.5f || t.y + t.h > face.y + face.h + 0.5f)
      return ::testing::AssertionFailure() << "\"" << run.content << "\" runs out of " << in_button.name();
    read += (read.empty() ? "" : " ") + run.content;
  }
  if (read != in_caption)
    return ::testing::AssertionFailure() << in_button.name() << " reads \"" << read << "\", not \"" << in_caption << "\"";
  return ::testing::AssertionSuccess();
}

}  // namespace card_test

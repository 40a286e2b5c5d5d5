/*
 * Compares recorded drawing items and searches them by text, overlap, source or centre. Each
 * search walks items from front to back, so its results keep drawing order, and an empty result
 * means nothing matched. The returned pointers point into items itself: they hold only while the
 * record lives and its items are not added to, removed or moved.
 */
#include "engine/window/frame_record.h"

#include <algorithm>

namespace engine::window {

namespace {

// Negative when the two spans lie apart, zero when they only touch: spans 0 to 10 and 8 to 20
// share 2.
float shared_length(float a0, float a1, float b0, float b1) { return std::min(a1, b1) - std::max(a0, b0); }

}  // namespace

bool operator==(const drawn& a, const drawn& b) {
  const auto same_box = [](const SDL_FRect& p, const SDL_FRect& q) { return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h; };
  const auto same_color = [](SDL_Color p, SDL_Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; };
  return a.what == b.what && a.source == b.source && a.object == b.object && same_box(a.box, b.box) &&
         same_color(a.color, b.color) && a.size == b.size && a.content == b.content;
}

std::vector<const drawn*> frame_record::texts_with(std::string_view in_part) const {
  std::vector<const drawn*> out;
  // An empty in_part is found in every text run, so it returns them all.
  for (const drawn& d : items)
    if (d.what == drawn::kind::text && d.content.find(in_part) != std::string::npos) out.push_back(&d);
  return out;
}

std::vector<const drawn*> frame_record::drawn_over(size_t in_after, const SDL_FRect& in_box, float in_margin) const {
  std::vector<const drawn*> out;
  // Starts one past in_after, so an item never counts as covering itself.
  for (size_t i = in_after + 1; i < items.size(); ++i) {
    const SDL_FRect& b = items[i].box;
    // An overlap of exactly in_margin does not count, and both axes must exceed it.
    if (shared_length(in_box.x, in_box.x + in_box.w, b.x, b.x + b.w) > in_margin &&
        shared_length(in_box.y, in_box.y + in_box.h, b.y, b.y + b.h) > in_margin)
      out.push_back(&items[i]);
  }
  return out;
}

std::vector<const drawn*> frame_record::of(const graphic* in_source) const {
  std::vector<const drawn*> out;
  for (const drawn& d : items)
    if (d.source == in_source) out.push_back(&d);
  return out;
}

std::vector<const drawn*> frame_record::inside(const SDL_FRect& in_box) const {
  std::vector<const drawn*> out;
  for (const drawn& d : items) {
    const float x = d.box.x + d.box.w / 2.0f, y = d.box.y + d.box.h / 2.0f;
    // Edges count as inside, so a centre on the border of two adjoining boxes belongs to both.
    if (x >= in_box.x && x <= in_box.x + in_box.w && y >= in_box.y && y <= in_box.y + in_box.h) out.push_back(&d);
  }
  return out;
}

}  // namespace engine::window

#include "ui/popup_rows.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/popup_place.h"

namespace ns_popup {

namespace {

// A line's pitch in font sizes, a little over the painter's line skip so
// that a block of lines still fits where the window's scale rounds it up.
constexpr float LINE_PITCH = 1.3f;

// The height a text's lines take at its font size: one line per line break
// its content holds (set by the popup's parameters before it shows).
float height_of_lines(const engine::game_object& in_line) {
  const auto* label = in_line.get_component<engine::text>();
  if (label == nullptr) return 0.0f;
  const auto lines = 1 + std::count(label->get_text().begin(), label->get_text().end(), '\n');
  return static_cast<float>(lines) * static_cast<float>(label->font_size()) * LINE_PITCH;
}

}  // namespace

popup_rows& popup_rows::of(engine::game_object& io_root) {
  if (auto* rows = io_root.get_component<popup_rows>()) return *rows;
  return *io_root.add_component<popup_rows>();
}

void popup_rows::add_line(engine::game_object& in_line, float in_x, float in_top, engine::vec2 in_size) {
  lines_.push_back({engine::ref<engine::game_object>(&in_line), in_x, in_top, in_size});
  place_on_panel(in_line, in_x, in_top, in_size);
}

void popup_rows::resize_line(engine::game_object& in_line, engine::vec2 in_size) {
  for (line& each : lines_)
    if (each.obj.get() == &in_line) {
      each.size = in_size;
      place_on_panel(in_line, each.x, each.top, in_size);
    }
}

void popup_rows::add_button(engine::game_object& in_button) { buttons_.emplace_back(&in_button); }

popup_rows::place popup_rows::place_of(const engine::game_object& in_obj) {
  const auto* rect = in_obj.get_component<engine::rect_transform>();
  return rect ? place{rect->anchored_position(), rect->size_delta()} : place{};
}

void popup_rows::keep_places() {
  kept_.clear();
  for (const line& each : lines_)
    if (engine::game_object* obj = each.obj.get()) kept_.emplace_back(obj, place_of(*obj));
  for (const engine::ref<engine::game_object>& each : buttons_)
    if (engine::game_object* obj = each.get()) kept_.emplace_back(obj, place_of(*obj));
}

bool popup_rows::in_rows(const engine::game_object& in_obj) const {
  const place now = place_of(in_obj);
  for (const auto& [obj, kept] : kept_)
    if (obj.get() == &in_obj)
      return now.at.x == kept.at.x && now.at.y == kept.at.y && now.size.x == kept.size.x && now.size.y == kept.size.y;
  return false;
}

void popup_rows::place_shown() {
  float lift = 0.0f;
  // The shown lines grown so far: each one's foot as laid and how much taller it stands.
  std::vector<std::pair<float, float>> grown;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const line& each = lines_[i];
    engine::game_object* obj = each.obj.get();
    if (obj != nullptr && !in_rows(*obj)) continue;
    if (obj != nullptr && obj->active_self()) {
      float drop = 0.0f;
      for (const auto& [foot, more] : grown)
        if (each.top >= foot) drop += more;
      const engine::vec2 size{each.size.x, std::max(each.size.y, height_of_lines(*obj))};
      place_on_panel(*obj, each.x, each.top - lift + drop, size);
      if (size.y > each.size.y) grown.emplace_back(each.top + each.size.y, size.y - each.size.y);
    } else if (i + 1 < lines_.size()) {
      lift += lines_[i + 1].top - each.top;
    }
  }
  std::vector<engine::game_object*> shown;
  for (const engine::ref<engine::game_object>& each : buttons_) {
    engine::game_object* obj = each.get();
    if (obj != nullptr && obj->active_self() && in_rows(*obj)) shown.push_back(obj);
  }
  place_button_rows(shown);
  keep_places();
}

}  // namespace ns_popup

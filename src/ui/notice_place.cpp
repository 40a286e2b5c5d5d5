#include "ui/notice_place.h"

#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_event_system.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen_bounds.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "ui/ui_place.h"

namespace ns_notice {

namespace {

using ns_popup::popup_enum;

// How far the band moves per try, in the layout's units.
constexpr float STEP = 2.0f;

// The layer the popup's object stands in, by drawing order (-1: none known).
int layer_rank(const ns_popup::popup_mgr& in_mgr, const engine::game_object& in_obj) {
  for (int l = static_cast<int>(popup_enum::layer::RESULT); l < static_cast<int>(popup_enum::layer::END); ++l)
    if (in_mgr.get_layer(static_cast<popup_enum::layer>(l)) == in_obj.parent()) return l;
  return -1;
}

}  // namespace

engine::game_object* top_popup() {
  const ns_popup::popup_mgr& mgr = ns_popup::popup_mgr::instance();
  engine::game_object* top = nullptr;
  std::pair<int, int> top_rank{-1, -1};
  for (popup_enum::index i : mgr.index_list()) {
    const ns_popup::popup* shown = mgr.is_real_popup(i) ? mgr.get_item(i) : nullptr;
    engine::game_object* obj = shown ? shown->owner() : nullptr;
    if (!obj || !obj->active_in_hierarchy() || obj->is_destroying()) continue;
    const std::pair<int, int> rank{layer_rank(mgr, *obj), obj->sibling_index()};
    if (rank > top_rank) top = obj, top_rank = rank;
  }
  return top;
}

namespace {

void add_boxes_of(const engine::game_object& in_obj, std::vector<engine::screen_rect>& io_boxes) {
  engine::screen_rect box;
  if (engine::screen_bounds_of(in_obj, box) && box.width() > 0.0f && box.height() > 0.0f) io_boxes.push_back(box);
}

// The screen boxes of the controls the popup shows: what takes a tap and
// what scrolls (a list's view, whose entries pass under a band that stays),
// its own background, which a tap closes it by, aside.
std::vector<engine::screen_rect> control_boxes(const engine::game_object& in_popup) {
  std::vector<engine::screen_rect> boxes;
  for (const engine::pointer_click_handler* h : in_popup.get_components_in_children<engine::pointer_click_handler>()) {
    if (h->owner() == &in_popup || !h->enabled()) continue;
    if (const auto* b = dynamic_cast<const engine::button*>(h); b && !b->is_interactable()) continue;
    add_boxes_of(*h->owner(), boxes);
  }
  for (const engine::drag_handler* h : in_popup.get_components_in_children<engine::drag_handler>())
    if (h->owner() != &in_popup && h->enabled()) add_boxes_of(*h->owner(), boxes);
  return boxes;
}

bool overlaps(const engine::screen_rect& a, const engine::screen_rect& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// The band's box moved down by in_down screen pixels.
engine::screen_rect moved(engine::screen_rect in_box, float in_down) {
  in_box.bottom -= in_down;
  in_box.top -= in_down;
  return in_box;
}

bool is_free(const engine::screen_rect& in_band, const std::vector<engine::screen_rect>& in_controls) {
  for (const engine::screen_rect& c : in_controls)
    if (overlaps(in_band, c)) return false;
  return true;
}

// How far down from its design place the band goes (layout units): 0 when
// that place is free or no height is, else the nearest free one.
float free_shift(const engine::game_object& io_band, const std::vector<engine::screen_rect>& in_controls) {
  engine::screen_rect band;
  const auto* layer = io_band.parent() ? io_band.parent()->get_component<engine::rect_transform>() : nullptr;
  if (!layer || !engine::screen_bounds_of(io_band, band) || band.height() <= 0.0f) return 0.0f;
  if (is_free(band, in_controls)) return 0.0f;
  const float pixels_per_unit = band.height() / BAND_SIZE.y;
  const float room_below = layer->rect().height - BAND_TOP - BAND_SIZE.y;
  const float room_above = BAND_TOP - TOP_ROWS;
  for (float d = STEP; d <= room_below || d <= room_above; d += STEP) {
    if (d <= room_above && is_free(moved(band, -d * pixels_per_unit), in_controls)) return -d;
    if (d <= room_below && is_free(moved(band, d * pixels_per_unit), in_controls)) return d;
  }
  return 0.0f;
}

}  // namespace

void place_band(engine::game_object& io_band, const engine::game_object* in_popup) {
  ns_ui::pin_in_parent(io_band, ns_ui::at::TOP, {0.0f, -BAND_TOP}, BAND_SIZE);
  if (!in_popup) return;
  const float down = free_shift(io_band, control_boxes(*in_popup));
  if (down != 0.0f) ns_ui::pin_in_parent(io_band, ns_ui::at::TOP, {0.0f, -BAND_TOP - down}, BAND_SIZE);
}

}  // namespace ns_notice

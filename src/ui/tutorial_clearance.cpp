/*
 * Collects the screen rectangles of visible buttons and texts, and tests rectangles against each
 * other so that a caller can place something without covering them. shown_controls walks the
 * world's objects once and drops candidates by a chain of filters. The list is a snapshot and does
 * not follow later movement.
 */
#include "ui/tutorial_clearance.h"

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_screen.h"
#include "engine/world.h"
#include "ui/popup.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"

namespace ns_tutorial {

namespace {

// A control covering more of the screen than this is a backdrop (a tap
// catcher behind a popup), not something a person reads.
constexpr float BACKDROP_SHARE = 0.4f;

// Climbs the parent chain from the object itself, so the root counts as being under itself.
bool is_under(const engine::game_object& in_obj, const engine::game_object& in_root) {
  for (const engine::game_object* o = &in_obj; o != nullptr; o = o->parent())
    if (o == &in_root) return true;
  return false;
}

// A button counts whatever its own enabled state, while a text has to be enabled and hold
// characters, since an empty one shows nothing to cover.
bool is_control_or_caption(const engine::game_object& in_obj) {
  if (in_obj.get_component<engine::button>() != nullptr) return true;
  const auto* caption = in_obj.get_component<engine::text>();
  return caption != nullptr && caption->is_active_and_enabled() && !caption->get_text().empty();
}

// What a person sees in front: the newest popup of the back list while one
// shows (what lies under it is dimmed and out of reach), else the whole scene.
const engine::game_object* front_of_screen() {
  // Null means no popup narrows the search, and shown_controls then considers the whole scene.
  const ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  const ns_popup::popup_enum::index top = popups.last_showing_index();
  if (top == ns_popup::popup_enum::index::NONE || !popups.is_show(top)) return nullptr;
  const ns_popup::popup* shown = popups.get_item(top);
  return shown != nullptr ? shown->owner() : nullptr;
}

bool contains(const engine::screen_rect& in_outer, engine::vec2 in_point) {
  return in_point.x >= in_outer.left && in_point.x <= in_outer.right && in_point.y >= in_outer.bottom &&
         in_point.y <= in_outer.top;
}

}  // namespace

// The margin lets neighbours touch. With margin 1, spans 0..10 and 9.5..20 share only half a
// pixel, and 9.5 < 10 - 1 fails, so they do not overlap; a start at 8 would pass on that axis.
// Both axes must pass.
bool overlaps(const engine::screen_rect& in_a, const engine::screen_rect& in_b, float in_margin) {
  return in_a.left < in_b.right - in_margin && in_b.left < in_a.right - in_margin &&
         in_a.bottom < in_b.top - in_margin && in_b.bottom < in_a.top - in_margin;
}

bool overlaps_any(const engine::screen_rect& in_rect, const std::vector<engine::screen_rect>& in_others) {
  for (const engine::screen_rect& other : in_others)
    if (overlaps(in_rect, other)) return true;
  return false;
}

std::vector<engine::screen_rect> shown_controls(const engine::game_object& in_overlay, const engine::screen_rect& in_hole) {
  std::vector<engine::screen_rect> out;
  engine::app* running = engine::app::current();
  if (running == nullptr) return out;
  const engine::vec2 screen = engine::screen_size();
  // An area in square pixels: a 1000 by 500 screen gives 200000, so a 600 by 400 control (240000)
  // is left out below.
  const float backdrop = screen.x * screen.y * BACKDROP_SHARE;
  // An empty hole still has a centre point, which must not exclude the controls lying there.
  const bool has_hole = in_hole.width() > 0.0f && in_hole.height() > 0.0f;
  const engine::game_object* front = front_of_screen();
  for (const auto& each : running->world().objects()) {
    const engine::game_object& obj = *each;
    if (obj.is_destroying() || !obj.active_in_hierarchy() || !is_control_or_caption(obj) || is_under(obj, in_overlay))
      continue;
    if (front != nullptr && !is_under(obj, *front)) continue;
    engine::screen_rect at;
    // Objects without screen bounds, or thinner than one pixel on either side, take no room worth
    // avoiding.
    if (!engine::screen_bounds_of(obj, at) || at.width() < 1.0f || at.height() < 1.0f) continue;
    if (at.width() * at.height() > backdrop) continue;
    // Testing the hole's centre rather than any overlap drops the control pointed at and its
    // containers, but keeps neighbours that merely reach into the hole.
    if (has_hole && contains(at, in_hole.centre())) continue;
    out.push_back(at);
  }
  return out;
}

}  // namespace ns_tutorial

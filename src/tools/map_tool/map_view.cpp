/*
 * Scales the stage editor's content layer, driven by the world map's zoom event and by the mouse
 * wheel read in every update. Both paths end in onZoom, which clamps the scale and refreshes the
 * scroll view after a real change. The pointers from set_info are kept raw and checked for null
 * before they are followed.
 */
#include "tools/map_tool/map_view.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"
#include "frame/util_mgr.h"
#include "ui/scroll_ui.h"
#include "world_map/map_mgr.h"

namespace ns_map_tool {

void map::set_info(engine::rect_transform* in_contents_rect, engine::game_object* in_control_obj,
                   ns_scroll::scroll_ui* in_scroll) {
  contents_rect_ = in_contents_rect;
  control_obj_ = in_control_obj;
  scroll_ = in_scroll;
}

// The callback captures this, so on_destroy drops the subscription before the view goes.
void map::awake() { on_zoom_ = ::map::map_mgr::instance().event_zoom.connect([this](float in_offset) { onZoom(in_offset); }); }

void map::on_destroy() { on_zoom_.reset(); }

void map::onZoom(float in_offset) {
  if (in_offset == 0.0f || !contents_rect_) return;
  engine::game_object* content = contents_rect_->owner();
  const engine::vec3 scale = content->local_scale();
  const float zoom = util_mgr::instance().find_value(scale.x + in_offset, ZOOM_MIN, ZOOM_MAX);
  // At a bound the clamped value equals the current scale, so pushing further the same way skips
  // the refresh.
  if (zoom == scale.x) return;
  content->set_local_scale({zoom, zoom, scale.z});
  refresh_scroll();
}

int map::refresh_scroll() { return scroll_ && scroll_->refresh() ? 1 : 0; }

int map::check_zoom() {
  const float wheel = engine::input::wheel();
  if (wheel == 0.0f || is_mouse_in_control()) return 0;
  const float before = contents_rect_ ? contents_rect_->owner()->local_scale().x : 0.0f;
  // The engine's wheel is positive away from the player, where zooming in is.
  onZoom(WHEEL_ZOOM * wheel);
  return contents_rect_ && contents_rect_->owner()->local_scale().x != before ? 1 : 0;
}

// Casts from the nearest raycaster on this object or its parents. The hit must be the panel object
// itself, at any place in the hit list. Without a panel or a raycaster the answer is false, and
// the wheel zooms.
bool map::is_mouse_in_control() const {
  if (!control_obj_) return false;
  const engine::graphic_raycaster* caster = nullptr;
  for (engine::game_object* o = owner(); o && !caster; o = o->parent())
    caster = o->get_component<engine::graphic_raycaster>();
  if (!caster) return false;
  std::vector<engine::raycast_result> hits;
  caster->raycast(engine::input::pointer_position(), hits);
  for (const engine::raycast_result& h : hits)
    if (h.object.get() == control_obj_) return true;
  return false;
}

void map::update() { check_zoom(); }

}  // namespace ns_map_tool

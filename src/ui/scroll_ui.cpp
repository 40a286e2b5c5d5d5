/*
 * Turns drag movement into content movement in two coordinate spaces: a drag shifts the content's
 * world position, then the clamp corrects its anchored position. Every mover ends in check_bound,
 * which reads the stored bound and never recomputes it. So set_bound has to run before a clamp can
 * be right, and again, through refresh, once the content's scale, the drag surface or the viewport
 * changes.
 */
#include "ui/scroll_ui.h"

#include <array>
#include <cmath>

#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "frame/util_mgr.h"
#include "ui/ui_input_links.h"

namespace ns_scroll {

void scroll_ui::awake() {
  start_routine(make_checker_later());
  add_event();
}

// The bound is computed before the first clamp because check_bound reads whatever bound_ holds.
// Until this resumes touch_checker_ is null, which is why update and dispose test it.
engine::routine scroll_ui::make_checker_later() {
  co_await engine::next_frame();
  engine::game_object* touch = touch_obj_ ? touch_obj_->owner() : nullptr;
  touch_checker_ = std::make_unique<ns_touch_checker::touch_checker_ui>(owner(), touch, key_code_, is_enable_on_btn_);
  drag_subscription_ = touch_checker_->event_drag.connect(this, &scroll_ui::onDrag);
  drag_end_subscription_ = touch_checker_->event_drag_end.connect(this, &scroll_ui::onDragEnd);
  set_bound();
  check_bound();
}

bool scroll_ui::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_scroll_refresh, this, &scroll_ui::onScrollRefresh);
  return true;
}

void scroll_ui::dispose() {
  ComponentCustomCallback::dispose();
  event_drag_end.clear();
  event_move.clear();
  event_debug_content_pos.clear();
  drag_subscription_.reset();
  drag_end_subscription_.reset();
  if (touch_checker_) touch_checker_->dispose();
}

void scroll_ui::update() {
  if (target_ && touch_checker_) touch_checker_->update();
}

// Only movement is held back here: onDragEnd still raises event_drag_end during a tutorial.
void scroll_ui::onDrag(engine::vec2 in_movement) {
  if (ns_ui::is_tutorial_playing()) return;
  move_scroll_pos(in_movement.x, in_movement.y);
}

bool scroll_ui::set_scroll_pos(float in_x, float in_y, float in_z) {
  engine::rect_transform* content = target_.get();
  if (!content) return false;
  content->owner()->set_position({in_x, in_y, in_z});
  // Clamping comes before the event, so subscribers read the final position. The event is raised
  // even when the clamp puts the content back where it was.
  check_bound();
  dispatch_move();
  return true;
}

bool scroll_ui::move_scroll_pos(float in_dx, float in_dy) {
  // Without content this reads as zero, and set_scroll_pos then returns false.
  const engine::vec3 pos = target_pos();
  return set_scroll_pos(pos.x + in_dx, pos.y + in_dy, pos.z);
}

bool scroll_ui::set_scroll_pos_anchored(float in_x, float in_y) {
  engine::rect_transform* content = target_.get();
  if (!content) return false;
  content->set_anchored_position({in_x, in_y});
  return check_bound();
}

bool scroll_ui::move_scroll_pos_anchored(float in_dx, float in_dy) {
  const engine::vec2 pos = target_pos_anchored();
  return set_scroll_pos_anchored(pos.x + in_dx, pos.y + in_dy);
}

bool scroll_ui::check_bound() {
  engine::rect_transform* content = target_.get();
  if (!content) return false;
  const util_mgr& util = util_mgr::instance();
  const engine::vec2 pos = content->anchored_position();
  content->set_anchored_position({util.find_value(pos.x, bound_.left(), bound_.right()),
                                  util.find_value(pos.y, bound_.bottom(), bound_.top())});
  return true;
}

// The bound keeps the touch rectangle over the whole viewport. Its left and
// top edges (d, e) and the viewport's top-left corner are measured where they
// stand, from the content's anchor point, so any anchors and pivots hold:
// with everything pinned by its top-left corner the edges are the touch
// rectangle's anchored position and the corner is the anchor point itself.
bool scroll_ui::set_bound() {
  const engine::rect_transform* content = target_.get();
  const engine::rect_transform* touch = touch_obj_.get();
  if (!content || !touch) return false;
  const engine::vec3 scale = content->owner()->local_scale();
  const engine::ui_rect area = rect_in_content(*touch);
  const engine::vec2 view = view_ ? view_->size() : engine::vec2{};
  const engine::vec2 corner = view_corner_from_anchor();
  const float a = area.width * scale.x;
  const float b = area.height * scale.y;
  const float d = area.x * scale.x;
  const float e = area.y_max() * scale.y;
  bound_ = ns_rect::rect(corner.x - (a + d - view.x), corner.x - d, corner.y - (view.y + (e - b)), corner.y - e);
  return true;
}

// Dereferences the content unchecked, so callers test it first, as set_bound does. Corners 0 and 2
// are opposite; taking minimum and absolute difference keeps the size positive if an axis is
// mirrored: x values 30 and -70 give x -70, width 100.
engine::ui_rect scroll_ui::rect_in_content(const engine::rect_transform& in_rect) const {
  const engine::rect_transform* content = target_.get();
  const std::array<engine::vec3, 4> corners = in_rect.world_corners();
  const engine::vec2 low = content->world_to_local({corners[0].x, corners[0].y});
  const engine::vec2 high = content->world_to_local({corners[2].x, corners[2].y});
  return {std::fmin(low.x, high.x), std::fmin(low.y, high.y), std::fabs(high.x - low.x), std::fabs(high.y - low.y)};
}

engine::vec2 scroll_ui::view_corner_from_anchor() const {
  const engine::rect_transform* content = target_.get();
  const engine::rect_transform* view = view_.get();
  if (!view) return {};
  const engine::ui_rect area = rect_in_content(*view);
  const engine::vec3 scale = content->owner()->local_scale();
  const engine::vec2 pos = content->anchored_position();
  // Scrolling cancels out, so the bound can be measured at any scroll position: at scale 2, an
  // anchored x of -50 with the viewport's edge at local x 25 gives -50 + 25 * 2 = 0.
  return {pos.x + area.x * scale.x, pos.y + area.y_max() * scale.y};
}

bool scroll_ui::refresh() {
  // The result is ignored: without a drag surface the previous bound stays, and the content is
  // still clamped to it and event_move raised.
  set_bound();
  const engine::vec3 pos = target_pos();
  return set_scroll_pos(pos.x, pos.y, pos.z);
}

engine::vec3 scroll_ui::target_pos() const { return target_ ? target_->owner()->position() : engine::vec3{}; }

engine::vec2 scroll_ui::target_pos_anchored() const {
  return target_ ? target_->anchored_position() : engine::vec2{};
}

}  // namespace ns_scroll

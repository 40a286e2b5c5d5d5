#pragma once
// ns_scroll::scroll_ui: drags a UI content rectangle (the world map, the map
// tool's sheet) with the drag checker, keeping its anchored position inside
// bounds computed from the drag surface, the content's scale and the
// viewport. Drag movement is dropped while a tutorial plays. The checker is
// made one frame after creation; until then the component is inert. On the
// hub's `scroll_refresh` the bounds are recomputed and the content clamped.
#include <memory>

#include "engine/input.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui_rect_transform.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "frame/rect.h"
#include "ui/touch_checker.h"

namespace ns_scroll {

class scroll_ui : public ns_custom::callback::ComponentCustomCallback {
 public:
  using delegate_drag_end = void();
  using delegate_move = void();
  using delegate_debug_content_pos = void();

  // The content that moves, the drag surface (its rectangle is the content's
  // size) and the viewport (may be null: a zero viewport).
  scroll_ui(engine::rect_transform* in_target, engine::rect_transform* in_touch_obj, engine::rect_transform* in_view,
            engine::key_code in_key_code = engine::key_code::mouse0, bool in_is_enable_on_btn = false)
      : target_(in_target), touch_obj_(in_touch_obj), view_(in_view), key_code_(in_key_code),
        is_enable_on_btn_(in_is_enable_on_btn) {}

  multicast_event<delegate_drag_end> event_drag_end;
  // After every position change made through set_scroll_pos.
  multicast_event<delegate_move> event_move;
  multicast_event<delegate_debug_content_pos> event_debug_content_pos;

  bool add_event() override;
  // Base dispose, every subscriber dropped, the drag checker disposed.
  void dispose() override;

  // World position of the content, then check_bound, then `move`. False without content.
  bool set_scroll_pos(float in_x, float in_y, float in_z);
  bool move_scroll_pos(float in_dx, float in_dy);
  // The same on the anchored position, without `move`.
  bool set_scroll_pos_anchored(float in_x, float in_y);
  bool move_scroll_pos_anchored(float in_dx, float in_dy);
  // Clamps the anchored position into the bound; false without content.
  bool check_bound();
  // The bound of allowed anchored positions; false without content or surface.
  bool set_bound();
  // set_bound, then set_scroll_pos where the content is.
  bool refresh();

  bool dispatch_move() { return event_move.dispatch(); }
  bool dispatch_drag_end() { return event_drag_end.dispatch(); }
  // Declared for the debug view; raises nothing.
  bool dispatch_debug_content_pos() { return false; }

  void onDrag(engine::vec2 in_movement);
  void onDragEnd() { dispatch_drag_end(); }
  void onScrollRefresh() { refresh(); }

  engine::vec3 target_pos() const;
  engine::vec2 target_pos_anchored() const;
  const ns_rect::rect& bound() const noexcept { return bound_; }
  const ns_touch_checker::touch_checker_ui* touch_checker() const { return touch_checker_.get(); }

 protected:
  void awake() override;
  void update() override;

 private:
  engine::routine make_checker_later();
  // A rectangle's extent in the content's own space (unscaled, the content's pivot at the origin).
  engine::ui_rect rect_in_content(const engine::rect_transform& in_rect) const;
  // The viewport's top-left corner from the content's anchor point, in the
  // units of the anchored position; zero without a viewport.
  engine::vec2 view_corner_from_anchor() const;

  engine::ref<engine::rect_transform> target_;
  engine::ref<engine::rect_transform> touch_obj_;
  engine::ref<engine::rect_transform> view_;
  engine::key_code key_code_;
  bool is_enable_on_btn_;
  ns_rect::rect bound_;
  std::unique_ptr<ns_touch_checker::touch_checker_ui> touch_checker_;
  subscription drag_subscription_;
  subscription drag_end_subscription_;
};

}  // namespace ns_scroll

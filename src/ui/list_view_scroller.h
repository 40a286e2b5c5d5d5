#pragma once
// The input side of the recycled list: components on the list's own object
// that turn a pointer drag and the mouse wheel into scroll offsets.
//
//   ListViewInputHandler     HandleInput, compute_raycast
//   ListViewScroller         the press / drag / release states and the shared
//                            "a list is being dragged" flag (the click guard)
//   ListViewScrollerUI       polls the primary pointer once a frame while the
//                            list scrolls and no tutorial plays; presses count
//                            only on scroll_rect (the own object when unset)
//   ListViewScrollerUI_H/_V  drag distance along x / along y (downwards)
//   ListViewMouseScroller_H  takes no input
//
// A drag moves the list only from DRAG_START_DISTANCE screen pixels on; then
// the offset follows the pointer exactly (offset at the press + distance).
// Two or more touches count as a release. A drag under way always ends at
// release, even when the list stopped taking input meanwhile.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_canvas.h"
#include "engine/vec.h"
#include "ui/list_view_controller_base.h"
#include "ui/mouse_state.h"

namespace ListView {

class ListViewInputHandler : public engine::component {
 public:
  // One poll of the pointer.
  virtual void HandleInput() = 0;
  // Whether the pointer now hits the scroll surface first.
  virtual bool compute_raycast() = 0;
};

class ListViewScroller : public ListViewInputHandler {
 public:
  static constexpr float DRAG_START_DISTANCE = 10.0f;

  // Some list is being dragged (past the start distance) now.
  static bool is_scrolling() noexcept { return is_scrolling_; }
  mouse_state::state state() const noexcept { return state_; }

  // A press on the list: remembers the pointer and the list's offset and holds the list.
  virtual void StartScrolling(engine::vec3 in_pointer_pos);
  // The pointer moved while pressed; the base does nothing.
  virtual void Scroll(engine::vec3 in_pointer_pos);
  // Release: state UP, the shared flag cleared, the list released (and clamped).
  virtual void StopScrolling();

 protected:
  void awake() override;
  void on_destroy() override;

  // The list on this object, null when none.
  ListViewControllerBase* list();
  // The drag rule for a distance along the list's axis, in screen pixels.
  void drag(float in_distance);

  static inline bool is_scrolling_ = false;
  mouse_state::state state_ = mouse_state::UP;
  engine::vec3 start_pos_{};
  float start_offset_ = 0.0f;
  engine::ref<ListViewControllerBase> list_;
};

class ListViewScrollerUI : public ListViewScroller {
 public:
  // The object a press must hit first; the scroller's own object when unset.
  engine::ref<engine::game_object> scroll_rect;

  // The list exists, scrolls, and no tutorial plays.
  bool is_enable();
  void HandleInput() override;
  bool compute_raycast() override;

 protected:
  void awake() override;
  void update() override;
  // Desktop only: the wheel over the list moves it.
  void handle_wheel();

  engine::ref<engine::canvas> canvas_;
};

class ListViewScrollerUI_H : public ListViewScrollerUI {
 public:
  void Scroll(engine::vec3 in_pointer_pos) override;
};

class ListViewScrollerUI_V : public ListViewScrollerUI {
 public:
  void Scroll(engine::vec3 in_pointer_pos) override;
};

class ListViewMouseScroller_H : public ListViewScroller {
 public:
  void HandleInput() override {}
  bool compute_raycast() override { return false; }
};

}  // namespace ListView

/*
 * Turns a held pointer and the wheel into changes of a list's scrollOffset. Each update first asks
 * whether the list may scroll, then runs a press through the states UP, DOWN and DRAG, or
 * DOWN_EXCEPTION when it began off the view. The direction classes reduce the pointer position to
 * one signed distance, and drag applies it to the offset saved at the press.
 */
#include "ui/list_view_scroller.h"

#include <cmath>

#include "engine/input.h"
#include "ui/ui_input_links.h"
#include "ui/ui_raycast_mgr.h"
#include "frame/conf.h"

namespace ListView {
namespace {

// Held with fewer than two fingers down: a second finger counts as a release.
bool is_pointer_held() {
  return engine::input::touch_count() < 2 && engine::input::key(engine::key_code::mouse0);
}

engine::vec3 pointer_pos() {
  const engine::vec2 p = engine::input::pointer_position();
  return {p.x, p.y, 0.0f};
}

}  // namespace

// --- ListViewScroller ------------------------------------------------------------

void ListViewScroller::awake() { list_ = get_component<ListViewControllerBase>(); }

void ListViewScroller::on_destroy() { is_scrolling_ = false; }

ListViewControllerBase* ListViewScroller::list() {
  // Looked up again while null, so a list added after awake is still found.
  if (!list_) list_ = get_component<ListViewControllerBase>();
  return list_.get();
}

void ListViewScroller::StartScrolling(engine::vec3 in_pointer_pos) {
  ListViewControllerBase* l = list();
  if (!l) return;
  state_ = mouse_state::DOWN;
  start_pos_ = in_pointer_pos;
  start_offset_ = l->scrollOffset;
  l->StartScrolling();
}

void ListViewScroller::Scroll(engine::vec3) {}

// HandleInput calls this on every frame without a hold, so the list's own StopScrolling must
// accept repeated calls with no press before them.
void ListViewScroller::StopScrolling() {
  state_ = mouse_state::UP;
  is_scrolling_ = false;
  if (ListViewControllerBase* l = list()) l->StopScrolling();
}

void ListViewScroller::drag(float in_distance) {
  ListViewControllerBase* l = list();
  if (!l) return;
  if (state_ == mouse_state::DOWN) {
    if (std::fabs(in_distance) < DRAG_START_DISTANCE) return;
    state_ = mouse_state::DRAG;
    is_scrolling_ = true;
  }
  // The offset is rebuilt from the press rather than accumulated, so the first drag frame moves
  // the list by the whole distance, threshold included.
  if (state_ == mouse_state::DRAG) l->scrollOffset = start_offset_ + in_distance;
}

// --- ListViewScrollerUI ----------------------------------------------------------

void ListViewScrollerUI::awake() {
  ListViewScroller::awake();
  canvas_ = get_component_in_parent<engine::canvas>(true);
}

bool ListViewScrollerUI::is_enable() {
  const ListViewControllerBase* l = list();
  return l && l->is_scroll_enable() && !ns_ui::is_tutorial_playing();
}

void ListViewScrollerUI::update() {
  if (!is_enable()) {
    // Input is ignored, but a drag already under way still ends here, so
    // neither the list nor the click guard stays held.
    if (state_ == mouse_state::DOWN || state_ == mouse_state::DRAG)
      StopScrolling();
    else if (state_ == mouse_state::DOWN_EXCEPTION && !is_pointer_held())
      state_ = mouse_state::UP;
    return;
  }
  HandleInput();
  handle_wheel();
}

void ListViewScrollerUI::HandleInput() {
  if (!is_pointer_held()) {
    StopScrolling();
    return;
  }
  if (state_ == mouse_state::UP) {
    // A press that begins outside stays excluded until release, so sliding onto the list while
    // held does not start a drag.
    if (compute_raycast())
      StartScrolling(pointer_pos());
    else
      state_ = mouse_state::DOWN_EXCEPTION;
  } else if (state_ == mouse_state::DOWN || state_ == mouse_state::DRAG) {
    Scroll(pointer_pos());
  }
}

bool ListViewScrollerUI::compute_raycast() {
  const engine::game_object* target = scroll_rect ? scroll_rect.get() : owner();
  engine::vec2 at;
  return ns_raycast::ui_raycast_mgr::instance().compute_raycast(target, canvas_.get(), at);
}

void ListViewScrollerUI::handle_wheel() {
  if (conf::is_mobile) return;
  const float amount = engine::input::wheel();
  if (amount == 0.0f || !compute_raycast()) return;
  if (ListViewControllerBase* l = list()) l->scroll_wheel(amount);
}

// --- the two directions ----------------------------------------------------------

void ListViewScrollerUI_H::Scroll(engine::vec3 in_pointer_pos) { drag(in_pointer_pos.x - start_pos_.x); }

// The sign is turned against the sideways case: a pointer going from y 300 to 340 gives -40,
// toward the end of the list.
void ListViewScrollerUI_V::Scroll(engine::vec3 in_pointer_pos) { drag(start_pos_.y - in_pointer_pos.y); }

}  // namespace ListView

#pragma once
// The UI list layouts. A screen's list derives from one of them with its
// record and item types and overrides only the fill and subscription hooks
// (Init, add_event, remove_event, MakeItem, refresh), never the layout maths:
//
//   ListViewControllerUI_H<D, I>   one row, dragged sideways
//   ListViewControllerUI_V<D, I>   one column, dragged vertically
//   ListViewControllerUI_HV<D, I>  rows of items, scrolled vertically
//   ListViewControllerUI_VH<D, I>  columns of items, scrolled sideways
//
// The list's own rectangle is the view. The item pitch is measured once from
// the first template (its size times its scale, plus `padding`; (1, 1, 1)
// for a template without a rectangle), together with the visible counts
// (view / pitch, halves to even). Init gives the list object its scroller
// and a mask of its rectangle, and a view that draws nothing a clear
// surface, which takes the drags and the wheel between and under its rows.
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_mask.h"
#include "engine/ui_rect_transform.h"
#include "frame/log_mgr.h"
#include "ui/list_view_controller.h"
#include "ui/list_view_layout.h"
#include "ui/list_view_scroller.h"
#include "ui/ui_place.h"

namespace ListView {

template <class D, class I>
class ListViewControllerUI : public ListViewController<D, I> {
 public:
  bool Init() override {
    if (!ListViewController<D, I>::Init()) return false;
    const auto* rt = this->template get_component<engine::rect_transform>();
    range_ = rt ? rt->size() : engine::vec2{};
    // Rows scrolled past the view neither show nor take clicks outside it.
    if (range_.x > 0.0f && range_.y > 0.0f && !this->template get_component<engine::rect_mask>())
      this->owner()->template add_component<engine::rect_mask>();
    // A press or the wheel scrolls the list only where the pointer hits the
    // view itself (its rows in front of it count): a view drawing nothing
    // gets a clear surface to take them.
    if (!this->template get_component<engine::graphic>())
      this->owner()->template add_component<engine::image>()->set_color({0.0f, 0.0f, 0.0f, 0.0f});
    return true;
  }
  // Width and height of the list's own rectangle, taken at Init.
  engine::vec2 range() const noexcept { return range_; }

 protected:
  engine::vec3 GetObjectSize(engine::game_object* in_obj) override {
    const auto* rt = in_obj ? in_obj->get_component<engine::rect_transform>() : nullptr;
    if (!rt) return {1.0f, 1.0f, 1.0f};
    const engine::vec2 size = rt->size();
    const engine::vec3 scale = in_obj->local_scale();
    return {size.x * scale.x + this->padding.x, size.y * scale.y + this->padding.y, this->padding.z};
  }

  engine::vec2 range_{};
};

// The four layouts differ only by their row of k_layout_rows.
template <class D, class I, list_layout L>
class ListViewControllerUI_layout : public ListViewControllerUI<D, I> {
  using base = ListViewControllerUI<D, I>;
  static constexpr const layout_row& row_ = layout_of(L);

 public:
  bool Init() override {
    if (!base::Init()) return false;
    engine::game_object* obj = this->owner();
    if (!obj->template get_component<ListViewInputHandler>()) {
      if (row_.vertical_scroller)
        obj->template add_component<ListViewScrollerUI_V>();
      else
        obj->template add_component<ListViewScrollerUI_H>();
    }
    return true;
  }

 protected:
  void ComputeConditions() override {
    if (this->templates.empty()) return;
    condition_step();
    data_offset_step();
    this->ComputeScrolling();
  }

  // An item object without a rectangle is not moved.
  void Positioning(engine::game_object* in_item_obj, int in_index) override {
    auto* rt = in_item_obj ? in_item_obj->get_component<engine::rect_transform>() : nullptr;
    if (!rt) return;
    rt->set_anchored_position(layout_math::place(row_, this->start_pos, this->item_size_, this->scrollOffset, in_index,
                                                 this->num_items_sub_));
  }

  float axis_pitch() const override { return layout_math::along(row_, this->item_size_); }
  int items_per_line() const override { return row_.grid ? this->num_items_sub_ : 1; }
  // A grid without a column (or row) to place items in shows nothing.
  layout_math::window item_window() const override {
    if (row_.grid && this->num_items_sub_ < 1) return {0, -1};
    return layout_math::window_of(row_, this->num_items_, this->num_items_sub_);
  }

 private:
  void condition_step() {
    if (layout_math::along(row_, this->item_size_) == 0.0f) measure();
    const float pitch = layout_math::along(row_, this->item_size_);
    if (pitch == 0.0f) return;
    if (!layout_math::counts_valid(row_, this->num_items_, this->num_items_sub_)) {
      log_mgr::instance().log_error("m_NumItems < 1");
      return;
    }
    const int lines = layout_math::lines_of(row_, this->data_count(), this->num_items_sub_);
    const float length =
        layout_math::content_length(row_, this->end_pos, pitch, this->num_items_, this->range_, lines);
    this->is_scroll_enable_ = length > 0.0f;
    this->min_scroll_offset_ = length > 0.0f ? -length : 0.0f;
  }

  void measure() {
    engine::game_object* obj = this->measuring_object();
    if (!obj) return;  // no template to measure: nothing is laid out
    this->item_size_ = this->GetObjectSize(obj);
    if (layout_math::along(row_, this->item_size_) == 0.0f) return;
    if (this->from_top_left)
      this->start_pos = ns_ui::first_item_at_top_left(
          this->range_, {this->item_size_.x - this->padding.x, this->item_size_.y - this->padding.y});
    const layout_math::counts c = layout_math::measure_counts(row_, this->range_, this->item_size_);
    this->num_items_ = c.num_items;
    this->num_items_sub_ = c.num_items_sub;
  }

  void data_offset_step() {
    const float pitch = layout_math::along(row_, this->item_size_);
    if (pitch == 0.0f) return;  // nothing measured: no window to move
    const int offset = layout_math::data_offset_of(row_, this->scrollOffset, pitch, this->num_items_sub_);
    if (offset == this->data_offset_) return;
    this->data_offset_ = offset;
    if (offset <= 0)
      this->dispatch_first_item_changed(layout_math::saturate(-static_cast<int64_t>(offset)),
                                        layout_math::saturate(int64_t{this->num_items_} - offset));
  }
};

template <class D, class I>
class ListViewControllerUI_H : public ListViewControllerUI_layout<D, I, list_layout::H> {};
template <class D, class I>
class ListViewControllerUI_V : public ListViewControllerUI_layout<D, I, list_layout::V> {};
template <class D, class I>
class ListViewControllerUI_HV : public ListViewControllerUI_layout<D, I, list_layout::HV> {};
template <class D, class I>
class ListViewControllerUI_VH : public ListViewControllerUI_layout<D, I, list_layout::VH> {};

}  // namespace ListView

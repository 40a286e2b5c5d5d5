#pragma once
// ListView::ListViewControllerBase: the layout-free part of a recycled list:
// the scroll position with its momentum and hard ends, the mouse wheel, the
// template pools, and the per-frame view update.
//
// Offsets run along the list's axis: 0 at the start, negative further on,
// never below min_scroll_offset() once released. A list object runs Init and
// a forced ViewUpdate at its start, then an unforced ViewUpdate every frame,
// which does nothing while the offset and momentum stay still. dispose runs
// when the list object is destroyed.
#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/vec.h"
#include "frame/disposable_interface.h"
#include "frame/logic_enums.h"
#include "ui/list_view_item_template.h"
#include "ui/list_view_layout.h"

namespace ListView {

class ListViewControllerBase : public engine::component, public disposable_interface {
 public:
  // --- set per list (scene or template); the defaults apply otherwise ---
  float scrollOffset = 0.0f;
  // Momentum lost per second, offset units per second.
  float scrollDamping = 2000.0f;
  // Largest momentum, offset units per second.
  float maxMomemtum = 10000.0f;
  // Offset change per unit of wheel movement.
  float wheelOffset = 30.0f;
  // Anchored position of the first item at offset 0; with from_top_left it
  // is set when the first item is measured.
  engine::vec3 start_pos{};
  // Whether the first item fills the view's top-left box. Every list starts
  // there unless it says otherwise: one laid out from the origin starts at
  // its centre, and the items past the half lie outside its mask.
  bool from_top_left = true;
  // Extra length after the last item.
  float end_pos = 0.0f;
  // Added to the template's size to give the item pitch.
  engine::vec3 padding{};
  // Item template paths ("prefab/..."); only the first shows records. An
  // empty entry is a missing template.
  std::vector<std::string> templates;

  // One-time initialisation; false (changing nothing) once done.
  virtual bool Init();
  // Recomputes the window and places the items (see the .cpp). Unforced it
  // does nothing while the offset and momentum are still; forced it first
  // clamps the offset into range, ending any hold. False before Init or
  // when nothing was done.
  virtual bool ViewUpdate(bool in_force);
  // Refills the list from loosely typed parameters; the base answers false.
  virtual bool refresh(const logic::enums::obj_list& in_obj_list);
  bool refresh_using_params(const std::vector<std::any>& in_obj_arr);

  // One item pitch toward the end / the start, clamped to the ends.
  virtual void ScrollNext();
  virtual void ScrollPrev();
  // Shows record in_index at the start (as far as the end allows).
  virtual void ScrollTo(int in_index);
  // Holds the list (a pointer took it); the momentum is measured from here.
  virtual void StartScrolling();
  // Releases a held list, clamping the offset into range (momentum zeroed
  // when it clamps). Nothing when not held.
  virtual void StopScrolling();
  // Offset 0, no momentum, not held.
  void ResetScrolling();
  // Clamps the offset into [min_scroll_offset(), 0], zeroing the momentum
  // when it was outside; true when it clamped.
  bool check_range_exception();
  // Moves a scrollable list by wheelOffset x in_amount, clamped to the ends;
  // false for a zero amount or a list that does not scroll.
  bool scroll_wheel(float in_amount);

  void dispose() override;

  int data_offset() const noexcept { return data_offset_; }
  engine::vec3 itemSize() const noexcept { return item_size_; }
  bool is_scroll_enable() const noexcept { return is_scroll_enable_; }
  bool is_scrolling() const noexcept { return is_scrolling_; }
  float scroll_delta() const noexcept { return scroll_delta_; }
  float min_scroll_offset() const noexcept { return min_scroll_offset_; }
  int num_items() const noexcept { return num_items_; }
  int num_items_sub() const noexcept { return num_items_sub_; }
  const std::string& template_name() const noexcept { return templete_name_; }
  bool did_init() const noexcept { return did_init_; }
  // The pool of a template by name, null when none.
  const ListViewItemTemplate* get_template(const std::string& in_name) const;

 protected:
  void start() override;
  void update() override;
  void on_destroy() override { dispose(); }

  // The layout: counts, content length, data offset and momentum.
  virtual void ComputeConditions() = 0;
  // Places the item object of record in_index.
  virtual void Positioning(engine::game_object* in_item_obj, int in_index) = 0;
  // The pitch of items built like in_obj.
  virtual engine::vec3 GetObjectSize(engine::game_object* in_obj) = 0;
  // Binds, places and recycles items for the current window.
  virtual void UpdateItems() = 0;
  // Parks an idle item on its template's pool, hidden. Nothing for a null
  // item or an empty name.
  virtual void RecycleItemBase(const std::string& in_template_name, ListViewItemBase* in_item);
  // The pitch along the scroll axis (ScrollNext, ScrollPrev, ScrollTo).
  virtual float axis_pitch() const { return item_size_.x; }
  // Records per line along the axis (grids), for ScrollTo.
  virtual int items_per_line() const { return 1; }
  // Records whose index plus the data offset lies in the window are shown
  // (one line before the view and one after it); the base is a single line.
  virtual layout_math::window item_window() const { return {-1, num_items_}; }

  // The momentum step, with the scaled frame time.
  void ComputeScrolling();
  ListViewItemTemplate* find_template(const std::string& in_name);

  int data_offset_ = 0;
  int num_items_ = 0;
  int num_items_sub_ = 0;
  engine::vec3 item_size_{};
  std::map<std::string, ListViewItemTemplate, std::less<>> template_pool_;
  bool is_scroll_enable_ = false;
  bool is_scrolling_ = false;
  float scroll_delta_ = 0.0f;
  float last_scroll_offset_ = 0.0f;
  float min_scroll_offset_ = 0.0f;
  float prev_scroll_offset_ = -1.0f;
  std::string templete_name_;
  bool did_init_ = false;
  bool did_view_update_ = false;

 private:
  void build_template_pool();
  bool in_range(float in_offset) const;
  void clamp_offset(float& io_offset) const;
};

}  // namespace ListView

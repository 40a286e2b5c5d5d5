/*
 * Turns scroll input into an offset and decides on each update whether the list must be laid out
 * again. The scroll methods change only the scroll state; ViewUpdate then runs ComputeConditions,
 * which sets the layout values, before UpdateItems, which uses them to bind and place items. Init
 * has to come first, because ViewUpdate does nothing without it.
 */
#include "ui/list_view_controller_base.h"

#include <cmath>

#include "frame/game_mgr.h"
#include "frame/log_mgr.h"
#include "frame/util_mgr.h"

namespace ListView {

void ListViewControllerBase::start() {
  Init();
  // Skipped when a view update has already run before start, for instance from a screen that
  // filled the list early.
  if (!did_view_update_) ViewUpdate(true);
}

void ListViewControllerBase::update() { ViewUpdate(false); }

bool ListViewControllerBase::Init() {
  if (did_init_) return false;
  did_init_ = true;
  templete_name_.clear();
  if (!templates.empty()) templete_name_ = ListViewItemTemplate::name_of(templates.front());
  build_template_pool();
  return true;
}

void ListViewControllerBase::build_template_pool() {
  if (templates.empty()) {
    log_mgr::instance().log_error("No templates!");
    return;
  }
  for (const std::string& path : templates) {
    if (path.empty()) continue;
    const std::string name(ListViewItemTemplate::name_of(path));
    // Pools are keyed by the name taken from the path, so the first path with a given name keeps
    // the pool and later ones are logged and skipped.
    if (template_pool_.contains(name)) {
      log_mgr::instance().log_error("Two templates cannot have the same name");
      continue;
    }
    template_pool_.emplace(name, ListViewItemTemplate(path));
  }
}

ListViewItemTemplate* ListViewControllerBase::find_template(const std::string& in_name) {
  auto it = template_pool_.find(in_name);
  return it == template_pool_.end() ? nullptr : &it->second;
}

const ListViewItemTemplate* ListViewControllerBase::get_template(const std::string& in_name) const {
  auto it = template_pool_.find(in_name);
  return it == template_pool_.end() ? nullptr : &it->second;
}

bool ListViewControllerBase::ViewUpdate(bool in_force) {
  if (!did_init_) return false;
  if (in_force) {
    // Remembered before the clamp, so an offset moved by the clamp differs from it and the next
    // unforced update lays the list out once more.
    prev_scroll_offset_ = scrollOffset;
    if (!in_range(scrollOffset)) {
      clamp_offset(scrollOffset);
      scroll_delta_ = 0.0f;
      StopScrolling();
    }
  } else {
    // Momentum is tested as well because a released list keeps its old offset until
    // ComputeConditions applies the momentum.
    if (scroll_delta_ == 0.0f && scrollOffset == prev_scroll_offset_) return false;
    prev_scroll_offset_ = scrollOffset;
  }
  ComputeConditions();
  UpdateItems();
  did_view_update_ = true;
  return true;
}

bool ListViewControllerBase::refresh(const logic::enums::obj_list&) { return false; }

bool ListViewControllerBase::refresh_using_params(const std::vector<std::any>& in_obj_arr) {
  return refresh(util_mgr::instance().make_obj_list(in_obj_arr));
}

bool ListViewControllerBase::in_range(float in_offset) const {
  return in_offset <= 0.0f && in_offset >= min_scroll_offset_;
}

// A NaN offset (set from outside) goes back to the start.
void ListViewControllerBase::clamp_offset(float& io_offset) const {
  // Comparisons with NaN are false, so in_range rejects it, but neither bound test here would
  // catch it without isnan.
  if (io_offset > 0.0f || std::isnan(io_offset))
    io_offset = 0.0f;
  else if (io_offset < min_scroll_offset_)
    io_offset = min_scroll_offset_;
}

bool ListViewControllerBase::check_range_exception() {
  if (in_range(scrollOffset)) return false;
  clamp_offset(scrollOffset);
  scroll_delta_ = 0.0f;
  return true;
}

void ListViewControllerBase::ResetScrolling() {
  scrollOffset = 0.0f;
  scroll_delta_ = 0.0f;
  is_scrolling_ = false;
}

// The steps stay inside the hard ends, like every other way of moving the list.
void ListViewControllerBase::ScrollNext() {
  scrollOffset -= axis_pitch();
  check_range_exception();
}

void ListViewControllerBase::ScrollPrev() {
  scrollOffset += axis_pitch();
  check_range_exception();
}

// Record i sits at the start at the offset -(pitch x its line).
void ListViewControllerBase::ScrollTo(int in_index) {
  const int per_line = items_per_line() < 1 ? 1 : items_per_line();
  scrollOffset = -axis_pitch() * static_cast<float>(in_index / per_line);
  check_range_exception();
}

void ListViewControllerBase::StartScrolling() {
  is_scrolling_ = true;
  // Measure the momentum from the press, not from wherever the last hold ended.
  last_scroll_offset_ = scrollOffset;
}

void ListViewControllerBase::StopScrolling() {
  if (!is_scrolling_) return;
  is_scrolling_ = false;
  check_range_exception();
}

bool ListViewControllerBase::scroll_wheel(float in_amount) {
  if (in_amount == 0.0f || !is_scroll_enable_) return false;
  // A wheel step is a hold and a release in one call, so the release does the clamping. It also
  // ends a drag in progress, and momentum left from a fling stays unless the offset was clamped.
  StartScrolling();
  scrollOffset += wheelOffset * in_amount;
  StopScrolling();
  return true;
}

void ListViewControllerBase::ComputeScrolling() {
  const float dt = game_mgr::instance().time_elapsed();
  if (is_scrolling_) {
    // A paused frame (no scaled time) measures nothing: the drag still moves
    // the list, but no fling comes of it.
    if (dt > 0.0f) {
      // A drag of 20 units in a 0.02 s frame gives 1000 units per second; the limits below bound
      // the result when the frame is very short.
      scroll_delta_ = (scrollOffset - last_scroll_offset_) / dt;
      if (scroll_delta_ > maxMomemtum) scroll_delta_ = maxMomemtum;
      if (scroll_delta_ < -maxMomemtum) scroll_delta_ = -maxMomemtum;
    } else {
      scroll_delta_ = 0.0f;
    }
    // Advanced on paused frames too, so that movement made during a pause does not count as speed
    // in the next running frame.
    last_scroll_offset_ = scrollOffset;
    return;
  }
  if (scroll_delta_ == 0.0f) return;
  scrollOffset += scroll_delta_ * dt;
  if (!in_range(scrollOffset)) {
    clamp_offset(scrollOffset);
    scroll_delta_ = 0.0f;
    return;
  }
  // With a damping of 2000 and a 0.02 s frame the loss is 40: momentum 100 becomes 60, while 30
  // becomes exactly 0 instead of changing sign, which lets ViewUpdate go idle.
  const float loss = scrollDamping * dt;
  if (scroll_delta_ > 0.0f)
    scroll_delta_ = scroll_delta_ > loss ? scroll_delta_ - loss : 0.0f;
  else
    scroll_delta_ = -scroll_delta_ > loss ? scroll_delta_ + loss : 0.0f;
}

void ListViewControllerBase::RecycleItemBase(const std::string& in_template_name, ListViewItemBase* in_item) {
  if (!in_item || in_template_name.empty()) return;
  // An item whose template name is unknown is still hidden but enters no pool, so it is not
  // offered for reuse.
  if (ListViewItemTemplate* t = find_template(in_template_name)) t->push(in_item);
  in_item->owner()->set_active(false);
}

// With the flag down, ViewUpdate returns at once.
void ListViewControllerBase::dispose() { did_init_ = false; }

}  // namespace ListView

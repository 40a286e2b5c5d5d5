/*
 * Carries the PvP manager's cooldown event to the marks and the clock. The marks read their counts
 * from the manager, while the clock takes its seconds from the event. When the clock runs out its
 * routine ends and asks the server; the next event starts it again. The starts are guarded by the
 * routine handle, so two timers do not count at once.
 */
#include "arena/pvp/free_count.h"

#include <algorithm>

#include "arena/pvp/pvp_basic_connect_mgr.h"
#include "arena/pvp/pvp_mgr.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/scene_enum.h"
#include "frame/time_mgr.h"
#include "frame/util_mgr.h"
#include "ui/ui_place.h"

namespace ns_pvp {

void free_count_item::set_normal() {
  if (img_) img_->set_alpha(1.0f);
}

void free_count_item::set_empty() {
  if (img_) img_->set_alpha(EMPTY_ALPHA);
}

bool free_count_list::refresh(int32_t in_scene_index) {
  if (template_item_.empty()) return false;
  // The old marks go before the maximum is checked, so a scene without a counter ends up with
  // none.
  dispose_items();
  const int32_t max_count = get_max_count(in_scene_index);
  if (max_count <= 0) return false;
  const int32_t count = get_count(in_scene_index);
  for (int32_t i = 0; i < max_count; ++i) {
    engine::game_object* made = engine::instantiate(template_item_, owner());
    free_count_item* item = made ? made->get_component<free_count_item>() : nullptr;
    if (!item) continue;
    // With 3 of 5 entries left, marks 0 to 2 are full and marks 3 and 4 are faded.
    if (i < count)
      item->set_normal();
    else
      item->set_empty();
    items_.emplace_back(item);
  }
  // The marks side by side at once, not on one spot until a later frame.
  ns_ui::rebuild_filled(*owner());
  return true;
}

int32_t free_count_list::get_max_count(int32_t in_scene_index) const {
  return pvp_mgr::instance().get_cooltime_max_count(in_scene_index);
}

int32_t free_count_list::get_count(int32_t in_scene_index) const {
  return pvp_mgr::instance().get_cooltime_count(in_scene_index);
}

void free_count_list::dispose_items() {
  for (const engine::ref<free_count_item>& each : items_)
    if (each) engine::destroy(each->get_game_obj());
  items_.clear();
}

bool free_count_time::refresh(int32_t in_scene_index, int32_t in_time) {
  remain_cooltime_ = in_time;
  scene_index_ = in_scene_index;
  const bool zero = in_time < 1;
  // Has to be worked out before last_answer_zero_ is overwritten, as it compares this answer with
  // the one before.
  zero_again_ = zero && last_answer_zero_;
  last_answer_zero_ = zero;
  if (is_below_max(in_scene_index)) {
    show();
    // Runs before set_time because it may change the remaining seconds, to 1 or to -1, and the
    // text must show the new value.
    check_cooltime();
    set_time();
  } else {
    allow_refresh();
    reset_cooltime();
    set_time();
    hide();
  }
  return true;
}

bool free_count_time::is_below_max(int32_t in_scene_index) const {
  const pvp_mgr& pvp = pvp_mgr::instance();
  return pvp.get_cooltime_count(in_scene_index) < pvp.get_cooltime_max_count(in_scene_index);
}

bool free_count_time::check_cooltime() {
  // Two answers of 0 s in a row: the first takes the branch below and asks at once, the second
  // lands here and waits for one tick. Clearing zero_again_ uses up that wait.
  if (remain_cooltime_ < 1 && zero_again_) {
    // A server that keeps answering 0 s is asked once a second, not at once.
    zero_again_ = false;
    remain_cooltime_ = 1;
    if (!timer_routine_) timer_start();
  } else if (remain_cooltime_ < 1) {
    // The timer is stopped and the time set to -1 before the request, so nothing counts while the
    // answer is awaited.
    reset_cooltime();
    cooltime_refresh();
  } else if (!timer_routine_) {
    timer_start();
  }
  return true;
}

bool free_count_time::cooltime_refresh() {
  // Only the arena's counter is asked for here; a derived clock overrides this for its own scenes.
  if (scene_index_ != ns_scene::scene_enum::PVP_BASIC) return false;
  return ns_pvp_basic::pvp_basic_connect_mgr::instance().cooltime_refresh();
}

std::string free_count_time::str_cooltime() const { return ns_time::time_mgr::instance().time_to_str_num(remain_cooltime_); }

bool free_count_time::set_time() {
  if (!txt_) return false;
  txt_->set_text(str_cooltime());
  return true;
}

bool free_count_time::timer_stop() {
  if (!timer_routine_) return false;
  stop_routine(timer_routine_);
  return true;
}

bool free_count_time::reset_cooltime() {
  timer_stop();
  remain_cooltime_ = -1;
  return true;
}

void free_count_time::show() { owner()->set_active(true); }

// Stops the timer as well, so a hidden clock neither counts nor asks the server.
void free_count_time::hide() {
  timer_stop();
  owner()->set_active(false);
}

void free_count_time::timer_start() { timer_routine_ = start_routine(timer_update()); }

engine::routine free_count_time::timer_update() {
  for (;;) {
    // Real seconds: game speed and pauses do not touch the counter.
    co_await engine::wait_seconds_realtime(1.0f);
    // From 2 the clock goes to 1, then to 0, which becomes -1 before the text is set and the
    // request is made.
    remain_cooltime_ = std::max(0, remain_cooltime_ - 1);
    if (remain_cooltime_ < 1) {
      remain_cooltime_ = -1;
      set_time();
      cooltime_refresh();
      co_return;
    }
    set_time();
  }
}

void free_count::init() {
  // Reported once here; the refreshes skip a missing part quietly.
  const util_mgr& u = util_mgr::instance();
  if (u.check_null(TAG, list_.get(), "list_")) engine::report(TAG, "list_ missing");
  if (u.check_null(TAG, time_.get(), "time_")) engine::report(TAG, "time_ missing");
  add_event();
}

bool free_count::add_event() {
  // When the base class refuses, nothing is subscribed.
  if (!ns_custom::callback::ComponentCustomCallback::add_event()) return false;
  listen(pvp_mgr::instance().event_cooltime_refresh, this, &free_count::onRefresh);
  return true;
}

void free_count::onRefresh(int32_t in_scene_index, int32_t in_remain_time) {
  refresh_list(in_scene_index);
  refresh_time(in_scene_index, in_remain_time);
}

bool free_count::refresh_list(int32_t in_scene_index) { return list_ && list_->refresh(in_scene_index); }

bool free_count::refresh_time(int32_t in_scene_index, int32_t in_remain_time) {
  return time_ && time_->refresh(in_scene_index, in_remain_time);
}

bool free_count::reset() {
  if (!time_) return false;
  // Forgets the last answer of 0 s, so the next one may ask at once.
  time_->allow_refresh();
  return time_->reset_cooltime();
}

}  // namespace ns_pvp

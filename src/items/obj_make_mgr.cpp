/*
 * Gives callers one place to check, take and describe object making, and opens its popups and
 * notices. The countdown begins in check_start_timer: its update callback lowers the jobs'
 * remaining times and raises the cooltime event, and its completion callback calls obj_make_get on
 * the connect manager. Where a job's data changes here, the event follows the change, so listeners
 * read the new values.
 */
#include "items/obj_make_mgr.h"

#include <any>

#include "frame/lang_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "goods/reward_data.h"
#include "goods/text_fill.h"
#include "items/obj_make_connect_mgr.h"
#include "items/obj_make_info.h"
#include "items/obj_make_info_mgr.h"
#include "items/obj_make_tables.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_obj_make {

namespace {

using popup_index = ns_popup::popup_enum::index;

// 1 when the popup manager took the show.
int show_popup(popup_index in_index, std::any in_param) {
  // The span covers the local in_param, so what it points to lives only until this call returns.
  return ns_popup::popup_mgr::instance().show_using_params(in_index, {&in_param, 1}) ? 1 : 0;
}

}  // namespace

obj_make_mgr& obj_make_mgr::instance() {
  static obj_make_mgr mgr;
  return mgr;
}

obj_make_mgr::obj_make_mgr() : util_str_(std::make_unique<util_str>()), util_take_(std::make_unique<util_take>()) {}

int obj_make_mgr::dispatch_equip_click(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return 0;
  return event_equip_click.dispatch(in_inventory_index) ? 1 : 0;
}

int obj_make_mgr::dispatch_reward_take_succ(int32_t in_index) {
  if (in_index == -1) return 0;
  return event_reward_take_succ.dispatch(in_index) ? 1 : 0;
}

std::shared_ptr<obj_make_data> obj_make_mgr::get_data(int32_t in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

bool obj_make_mgr::check_condition(const obj_make_condition_data* in_condition, const obj_make_info* in_job,
                                   int32_t in_make_count, bool in_use_error_notice) const {
  return util_take_ && util_take_->check_condition(in_condition, in_job, in_make_count, in_use_error_notice);
}

int obj_make_mgr::take(int32_t in_index, int32_t in_make_count) const {
  return util_take_ ? util_take_->take(in_index, in_make_count) : 0;
}

std::string obj_make_mgr::str_condition(const obj_make_condition_data* in_condition, int32_t in_make_count) const {
  return util_str_ ? util_str_->str_condition(in_condition, in_make_count) : std::string();
}

std::string obj_make_mgr::str_progress(const obj_make_condition_data* in_condition, const obj_make_info* in_job,
                                       int32_t in_make_count) const {
  return util_str_ ? util_str_->str_progress(in_condition, in_job, in_make_count) : std::string();
}

bool obj_make_mgr::check_end(const obj_make_info* in_job) const {
  // A missing job is refused without a notice.
  if (!in_job) return true;
  // The early return keeps it to one notice: a job with both its count and its period ended
  // reports only the count.
  if (in_job->is_count_end()) {
    show_error_count_end(in_job);
    return true;
  }
  if (in_job->is_period_end()) {
    show_error_period_end(in_job);
    return true;
  }
  return false;
}

void obj_make_mgr::show_error_count_end(const obj_make_info* in_job) const {
  if (!in_job) return;
  const lang_mgr& lang = lang_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  // The text is filled in place: for a count of 3 out of 5, {0} takes 3 and {1} takes 5.
  std::string count = lang.get_text("OBJ_MAKE_COUNT");
  ns_goods::fill_text(count, "{0}", u.str_num(in_job->count()));
  ns_goods::fill_text(count, "{1}", u.str_num(in_job->count_max()));
  ns_notice::notice_mgr::instance().show_error_notice_using_str(lang.get_text("OBJ_MAKE_COUNT_END") + "\n" + count);
}

void obj_make_mgr::show_error_period_end(const obj_make_info*) const {
  ns_notice::notice_mgr::instance().show_error_notice("OBJ_MAKE_PERIOD_END");
}

int obj_make_mgr::show_manage(int32_t in_index) const {
  if (in_index == -1) return 0;
  return show_popup(popup_index::OBJ_MAKE_MANAGE, std::any(in_index));
}

int obj_make_mgr::show_overview(int32_t in_index) const {
  if (in_index == -1) return 0;
  if (obj_make_info_mgr::instance().get_item(in_index)) return show_manage(in_index);
  return show_popup(popup_index::OBJ_MAKE_OVERVIEW, std::any(in_index));
}

int obj_make_mgr::show_result(const ns_reward::reward_data* in_reward) const {
  if (!in_reward) return 0;
  // The any holds a shared_ptr to a newly built reward_data, so a reader has to cast to that
  // pointer type, not to the raw pointer.
  return show_popup(popup_index::OBJ_MAKE_RESULT, std::any(std::make_shared<ns_reward::reward_data>(in_reward)));
}

int obj_make_mgr::set_new_false(obj_make_info* io_job) {
  if (!io_job || !io_job->is_new()) return 0;
  // The flag is cleared before the refresh, so a listener that reads the job finds it already
  // seen, and a second call stops at the guard above without another new_set.
  io_job->set_is_new(false);
  obj_make_connect_mgr::instance().new_set(io_job->index());
  dispatch_refresh(io_job->index());
  return 1;
}

int obj_make_mgr::check_start_timer() {
  const int32_t least = obj_make_info_mgr::instance().remain_sec_min();
  ns_timer::timer* timers = ns_timer::timer::instance();
  // With less than one second as the shortest time there is nothing to count down, so a timer left
  // from an earlier call is removed. stop_timer tests the instance again, so a null one ends up
  // here too.
  if (least < 1 || !timers) {
    stop_timer();
    return 0;
  }
  auto complete = [this](const logic::enums::obj_list& in_list) { onTimerComplete(in_list); };
  auto update = [this](const logic::enums::obj_list& in_list) { onTimerUpdate(in_list); };
  return timers->start_using_sec(ns_timer::timer_enum::OBJ_MAKE_COOLTIME, static_cast<float>(least), true, complete,
                                 update, nullptr, true);
}

void obj_make_mgr::stop_timer() {
  if (ns_timer::timer* timers = ns_timer::timer::instance()) timers->remove_items(ns_timer::timer_enum::OBJ_MAKE_COOLTIME);
}

void obj_make_mgr::onTimerUpdate(const logic::enums::obj_list&) {
  // One second comes off per call, which matches the clock only while the timer fires its update
  // once a second. The reduction comes before the event so that listeners show the new time.
  obj_make_info_mgr::instance().reduce_cooltime(1);
  dispatch_cooltime_refresh(-1);
}

void obj_make_mgr::onTimerComplete(const logic::enums::obj_list&) { obj_make_connect_mgr::instance().obj_make_get(); }

}  // namespace ns_obj_make

/*
 * Fronts the box store for the screens: it looks up rows and pictures, opens the popups, judges
 * whether a box can be opened and runs the countdown. One timer serves all waiting boxes: it is
 * started for the shortest wait, its updates take a second off each counting box, and its
 * completion asks the connect manager for the boxes. Box data itself stays in reward_box_info_mgr,
 * and opening is left to util_open.
 */
#include "goods/reward_box_mgr.h"

#include <any>

#include "frame/lang_mgr.h"
#include "frame/timer.h"
#include "goods/reward_box_connect_mgr.h"
#include "goods/reward_box_info.h"
#include "goods/reward_box_info_mgr.h"
#include "goods/reward_box_key_info_mgr.h"
#include "goods/reward_box_links.h"
#include "ui/picture_links.h"
#include "ui/popup_mgr.h"

namespace ns_reward_box {
namespace {

using key_grade = ns_reward_box_key::reward_box_key_enum::index;
using popup_index = ns_popup::popup_enum::index;

reward_box_info_mgr& store() { return reward_box_info_mgr::instance(); }
const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

bool is_wait_over(const reward_box_info& in_box) { return in_box.state() == reward_box_enum::COMPLETE; }

// 1 when the popup manager took the show.
int show_popup(popup_index in_index, std::any in_param) {
  // The popup manager gets a pointer to this function's own parameter, which is valid only during
  // the call.
  return ns_popup::popup_mgr::instance().show_using_params(in_index, {&in_param, 1}) ? 1 : 0;
}

}  // namespace

reward_box_links& reward_box_links::instance() {
  static reward_box_links links;
  return links;
}

reward_box_mgr& reward_box_mgr::instance() {
  static reward_box_mgr mgr;
  return mgr;
}

reward_box_mgr::reward_box_mgr() : util_open_(std::make_unique<util_open>()) {}

std::shared_ptr<reward_box_data> reward_box_mgr::get_data(int32_t in_grade) const {
  return local_data::instance().get_data_using_index(in_grade);
}

std::string reward_box_mgr::str_name(int32_t in_grade) const {
  const auto row = get_data(in_grade);
  return row ? row->name() : std::string();
}

engine::sprite_ptr reward_box_mgr::get_pic(int32_t in_grade) const {
  if (in_grade < 0 || in_grade >= reward_box_enum::END) return nullptr;
  return ns_ui::common_sprite("reward_box-" + std::to_string(in_grade));
}

int reward_box_mgr::show_overview(int32_t in_grade) const {
  // Only -1 is stopped here; other numbers go to the popup whether or not the table has a row for
  // them.
  if (in_grade == reward_box_enum::NONE) return 0;
  return show_popup(popup_index::REWARD_BOX_OVERVIEW, std::any(in_grade));
}

int reward_box_mgr::show_overview_have(int32_t in_slot) const { return show_overview_have(store().get_item(in_slot)); }

int reward_box_mgr::show_overview_have(const std::shared_ptr<reward_box_info>& in_box) const {
  if (!in_box) return 0;
  // The parameter holds a shared pointer, so the box object stays alive for the popup even if its
  // slot is emptied meanwhile. The popup has to read it back as that same pointer type.
  return show_popup(popup_index::REWARD_BOX_OVERVIEW_HAVE, std::any(in_box));
}

bool reward_box_mgr::check_inventory_max(int32_t in_count, bool in_show_popup) {
  // A negative count is never full, so it cannot bring up the popup either.
  const bool is_full = store().is_inventory_max(in_count);
  if (is_full && in_show_popup) show_inventory_max_popup();
  return is_full;
}

bool reward_box_mgr::show_inventory_max_popup() {
  logic::enums::callback_with_obj ok;
  // Binding this is sound because the manager is a static object that outlives the popup.
  ok.subscribe(this, &reward_box_mgr::onGoInventory);
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(text_of("REWARD_BOX"), text_of("INVENTORY_FULL"),
                                                                   ok, nullptr, {}, nullptr, text_of("CONFIRM"), true);
}

void reward_box_mgr::onGoInventory(const logic::enums::obj_list&) {
  // The link is an empty function until a warehouse screen sets it, and calling an empty one would
  // throw.
  if (const auto& show = reward_box_links::instance().show_warehouse_reward_box) show();
}

bool reward_box_mgr::is_open_enable(int32_t in_slot) const {
  const auto box = store().get_item(in_slot);
  if (!box) return false;
  // A finished wait opens the box without looking at keys or at the table row.
  if (is_wait_over(*box)) return true;
  const auto row = get_data(box->reward_box_index());
  // A missing row or a negative key grade means no key price, so such a box opens only by waiting.
  if (!row || row->key_index() < 0) return false;
  // Holding exactly the price is enough: at a price of 2, one key gives false and two give true.
  return ns_reward_box_key::reward_box_key_info_mgr::instance().get_count(static_cast<key_grade>(row->key_index())) >=
         row->key_count();
}

int32_t reward_box_mgr::receive_enable_reward_count() const {
  if (store().count() == 0) return -1;
  // Stays 0 when boxes are held but none is ready, which callers can tell from the -1 of an empty
  // store.
  int32_t ready = 0;
  for (int32_t slot : store().index_list())
    if (is_wait_over(*store().get_item(slot))) ++ready;
  return ready;
}

int reward_box_mgr::check_start_timer() {
  const int32_t least = store().remain_sec_min();
  ns_timer::timer* timers = ns_timer::timer::instance();
  // Covers -1 (nothing held) and 0 (no counting box has seconds left). A timer from an earlier
  // call is removed, so it does not go on ticking for boxes that are gone.
  if (least < 1 || !timers) {
    stop_timer();
    return 0;
  }
  auto complete = [this](const logic::enums::obj_list& in_list) { onTimerComplete(in_list); };
  auto update = [this](const logic::enums::obj_list& in_list) { onTimerUpdate(in_list); };
  // With waits of 40 and 15 the timer is set for 15 seconds; the 40-second box needs another call
  // to this method once that run has ended.
  return timers->start_using_sec(ns_timer::timer_enum::REWARD_BOX_COOLTIME, static_cast<float>(least), true,
                                 complete, update, nullptr, true);
}

void reward_box_mgr::stop_timer() {
  if (ns_timer::timer* timers = ns_timer::timer::instance())
    timers->remove_items(ns_timer::timer_enum::REWARD_BOX_COOLTIME);
}

void reward_box_mgr::onTimerUpdate(const logic::enums::obj_list&) {
  // The seconds are taken off before the event goes out, so listeners read the new values.
  store().reduce_cooltime(1);
  dispatch_cooltime_refresh(-1);
}

// The boxes are not opened here: the connect manager is asked for them.
void reward_box_mgr::onTimerComplete(const logic::enums::obj_list&) { reward_box_connect_mgr::instance().reward_box_get(); }

}  // namespace ns_reward_box

/*
 * Shows either the way to the next level with its gold price or the cap label. The hero and the
 * soldier entry each look up their unit and hand its experience, level and cap to set_level, which
 * makes that choice. A touch leaves through event_touch, so the buying is up to the subscriber,
 * while the block itself looks after the hint and its timer. The widgets are found in init, which
 * both awake and the owning panel may call.
 */
#include "hero_screens/level_up_action.h"

#include <algorithm>
#include <limits>

#include "engine/game_object.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "heroes/hero_info.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/unit_level_mgr.h"
#include "ui/popup_widgets.h"
#include "units/unit_mgr.h"

namespace ns_hero_ui::manage::hero_ability::level_up {

void action::init() {
  // Without this guard a second call would subscribe onTouch again, and one press would then raise
  // event_touch twice.
  if (did_init_) return;
  did_init_ = true;
  // The panel is told apart by its children: where the soldier tab's label name exists it is used,
  // else the hero panel's.
  const char* cap = owner()->find_child(CAP_LABEL_HELP) ? CAP_LABEL_HELP : CAP_LABEL;
  txt_lv_max_ = ns_popup::find_widget<engine::text>(owner(), cap, TAG);
  txt_lv_ = ns_popup::find_widget<engine::text>(owner(), "txt_lv", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", TAG);
  btn_action_ = ns_popup::find_widget<btn_type1>(owner(), "btn_action", TAG);
  if (btn_action_) btn_action_->event_touch.subscribe(this, &action::onTouch);
  set_visible_help(false);
}

void action::onTouch() {
  dispatch_touch();
  set_visible_help(true);
  start_help_hide_timer();
}

bool action::set_info(int32_t in_hero_index) {
  const ns_unit::hero::hero_info* info = owned_hero(in_hero_index);
  if (!info) return false;
  return set_level(ns_unit::unit_enum::HERO, info->exp(), info->lv(), info->lv_max());
}

bool action::set_info_soldier(int32_t in_inventory_index) {
  const auto info = in_inventory_index < 0
                        ? nullptr
                        : ns_unit::soldier::soldier_info_mgr_my::instance().get_item(in_inventory_index);
  if (!info) return false;
  return set_level(ns_unit::unit_enum::SOLDIER, info->exp(), info->lv(), info->lv_max());
}

bool action::set_level(int32_t in_unit_type, int32_t in_exp, int32_t in_lv, int32_t in_lv_max) {
  const util_mgr& util = util_mgr::instance();
  // A unit at level 30 of 30 ends here, before a level record is sought. The level line and the
  // button keep their old content but are hidden, so it cannot be seen.
  if (in_lv >= in_lv_max) {
    util.set_visible_obj(txt_lv_max_.get(), true);
    util.set_visible_obj(txt_lv_.get(), false);
    util.set_visible_obj(btn_action_.get(), false);
    return true;
  }
  const ns_unit::unit_level_mgr& levels = ns_unit::unit_level_mgr::instance();
  const auto type = static_cast<ns_unit::unit_enum::unit_type>(in_unit_type);
  const auto record = levels.make_data(type, in_exp);
  // Nothing has been changed yet at this point, so a failed lookup leaves the block showing what
  // it showed before.
  if (!record) return false;
  const int64_t remain = record->remain_exp();
  set_lv(in_lv, remain, in_lv_max);
  // Levels count in 64 bits; the price takes at most what a 32-bit count holds.
  const auto priced = static_cast<int32_t>(std::min<int64_t>(remain, std::numeric_limits<int32_t>::max()));
  set_cost(levels.get_cost(type, priced));
  util.set_visible_obj(txt_lv_.get(), true);
  util.set_visible_obj(btn_action_.get(), true);
  util.set_visible_obj(txt_lv_max_.get(), false);
  return true;
}

std::string action::str_lv(int32_t in_lv, int64_t in_remain_exp, int32_t in_lv_max) {
  using ns_unit::unit_mgr;
  // For level 4 with a cap of 30 and 250 experience missing, the arguments stand for 4, 5, 30 and
  // 250, in that order.
  return str_key("EXP_BUY_DESC", {unit_mgr::str_lv(in_lv), unit_mgr::str_lv(in_lv + 1), unit_mgr::str_max_lv(in_lv_max),
                                  util_mgr::instance().str_num(in_remain_exp)});
}

bool action::set_lv(int32_t in_lv, int64_t in_remain_exp, int32_t in_lv_max) {
  return ns_popup::set_text_if(txt_lv_.get(), str_lv(in_lv, in_remain_exp, in_lv_max));
}

bool action::set_cost(int32_t in_gold) {
  return btn_action_ && btn_action_->set_info(ns_goods::goods_enum::GOLD, in_gold);
}

bool action::set_visible_help(bool in_is_visible) {
  return util_mgr::instance().set_visible_obj(txt_help_.get(), in_is_visible) != 0;
}

bool action::start_help_hide_timer() {
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return false;
  // The timer's callback can come after the block is gone, so it holds a reference that it tests
  // instead of the bare pointer.
  engine::ref<action> self(this);
  return timers->start_using_sec(
             ns_timer::timer_enum::LEVEL_UP_HELP, HELP_SEC, true,
             [self](const ns_timer::timer_obj_list& in_list) {
               if (action* block = self.get()) block->onHelpHide(in_list);
             },
             nullptr, true) != 0;
}

void action::onHelpHide(const logic::enums::obj_list&) { set_visible_help(false); }

void action::on_destroy() {
  event_touch = {};
  // The hint's timer belongs to the timer manager, not to this block, so it has to be taken out
  // explicitly.
  if (ns_timer::timer* timers = ns_timer::timer::instance()) timers->remove_items(ns_timer::timer_enum::LEVEL_UP_HELP);
}

}  // namespace ns_hero_ui::manage::hero_ability::level_up

/*
 * Keeps the hero records of two sides behind one interface, with one store per side built on first
 * use. Server rows enter through load_from_server, while add_item and add_exp change a store
 * during play and can then save and tell the server. The player's store also runs the injury
 * countdown: check_start_injury_timer arms a timer whose updates take a second off each injured
 * hero and whose end calls hero_get on the connect manager. Lookups by hero answer null, 0 or -1
 * for a hero that is not held.
 */
#include "heroes/hero_info_mgr.h"

#include <algorithm>

#include "frame/save_data_mgr.h"
#include "frame/timer.h"
#include "heroes/hero_connect_mgr.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_mgr.h"

namespace ns_unit::hero {

namespace {

// Both ways of adding a record ask this first, so a hero unknown to the local table never enters a
// store.
bool has_row(hero_enum::index in_index) { return local_data::instance().get_data_using_index(in_index) != nullptr; }

}  // namespace

hero_info_mgr& hero_info_mgr::get_info_mgr(team_type in_team) {
  if (in_team == ns_team::team_enum::ENEMY_TEAM) return hero_info_mgr_enemy::instance();
  return hero_info_mgr_my::instance();
}

void hero_info_mgr::reset() {
  items_.reset();
  save();
}

void hero_info_mgr::save() const { ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::HERO); }

bool hero_info_mgr::load_from_server(hero_enum::index in_index, int32_t in_exp, int32_t in_star, int32_t in_awakening,
                                     int32_t in_gold_awakening, int32_t in_transcedence, int32_t in_card,
                                     int32_t in_injury, bool in_is_new) {
  // A second row for a held hero is refused, not merged, so the first record stands until the
  // store is reset.
  if (!has_row(in_index) || items_.get_item(in_index)) return false;
  auto info = std::make_shared<hero_info>(in_index, team_);
  // The record takes the row before it joins the store, so a refused row leaves no half-filled
  // hero behind.
  if (!info->load_from_server(in_exp, in_star, in_awakening, in_gold_awakening, in_transcedence, in_card, in_injury,
                              in_is_new))
    return false;
  items_.add(in_index, std::move(info));
  return true;
}

std::shared_ptr<hero_info> hero_info_mgr::add_item(hero_enum::index in_index, bool in_need_save,
                                                   bool in_is_send_server) {
  if (!has_row(in_index)) return nullptr;
  std::shared_ptr<hero_info> info = items_.get_item(in_index);
  if (info) {
    // A duplicate turns into a card: a hero held with 3 cards is set to 4, and no second record is
    // made.
    info->set_card(info->card() + 1);
  } else {
    info = std::make_shared<hero_info>(in_index, team_);
    items_.add(in_index, info);
  }
  if (in_need_save) save();
  if (in_is_send_server) hero_connect_mgr::instance().hero_add(in_index);
  // Goes out whatever the two flags say, and after the store has changed, so listeners that look
  // the hero up find the new state.
  hero_mgr::instance().dispatch_refresh(in_index);
  return info;
}

int32_t hero_info_mgr::add_exp(hero_enum::index in_index, int32_t in_exp, bool in_need_save, int32_t in_goods_type,
                               int32_t in_goods_index, int32_t in_goods_value, bool in_is_send_server) {
  if (in_exp <= 0) return -1;
  const std::shared_ptr<hero_info> info = items_.get_item(in_index);
  if (!info || info->is_lv_max()) return -1;
  // 64 bits so a large gift cannot wrap below the current total.
  const int64_t wanted = int64_t{info->exp()} + in_exp;
  info->set_exp(static_cast<int32_t>(std::min<int64_t>(wanted, INT32_MAX)));
  // The gain is measured on the record, from prev_exp() to the stored total, instead of being
  // copied from in_exp. The same figure is returned and sent to the server.
  const int32_t gain = info->exp() - info->prev_exp();
  if (gain <= 0) return -1;
  if (in_need_save) save();
  if (in_is_send_server)
    hero_connect_mgr::instance().exp_add(in_index, gain, in_goods_value, in_goods_type, in_goods_index);
  return gain;
}

int32_t hero_info_mgr::get_data_index(hero_enum::index in_index) const {
  const auto& keys = items_.index_list();
  const auto it = std::find(keys.begin(), keys.end(), in_index);
  // Positions count from 0 in list order, so the second hero answers 1.
  return it == keys.end() ? -1 : static_cast<int32_t>(it - keys.begin());
}

int32_t hero_info_mgr::get_level(hero_enum::index in_index) const {
  const auto info = items_.get_item(in_index);
  return info ? info->lv() : 0;
}

int32_t hero_info_mgr::get_star(hero_enum::index in_index) const {
  const auto info = items_.get_item(in_index);
  return info ? info->star() : 0;
}

int32_t hero_info_mgr::get_exp(hero_enum::index in_index) const {
  const auto info = items_.get_item(in_index);
  return info ? info->exp() : 0;
}

hero_enum::index hero_info_mgr::default_hero_index() const {
  // front() on an empty list is undefined, hence the count test.
  return items_.count() > 0 ? items_.index_list().front() : hero_enum::NONE;
}

void hero_info_mgr::reset_prev_exp() {
  // Relies on the key list and the records staying in step: a key without a record would be a null
  // dereference here.
  for (hero_enum::index key : items_.index_list()) items_.get_item(key)->reset_prev_exp();
}

void hero_info_mgr::reset_did_refresh_stat() {
  for (hero_enum::index key : items_.index_list()) items_.get_item(key)->reset_did_refresh_stat();
}

bool hero_info_mgr::refresh_stat(hero_enum::index in_index, bool in_is_force) {
  const auto info = items_.get_item(in_index);
  return info && info->refresh_stat(in_is_force);
}

bool hero_info_mgr::check_exception() {
  bool repaired = false;
  // The check stands left of the ||, so it runs for every hero. With repaired first, the short
  // circuit would skip all heroes after the first repair. One save afterwards covers all of them.
  for (hero_enum::index key : items_.index_list()) repaired = items_.get_item(key)->check_exception() || repaired;
  if (repaired) save();
  return repaired;
}

hero_info_mgr_my& hero_info_mgr_my::instance() {
  static hero_info_mgr_my store;
  return store;
}

hero_info_mgr_enemy& hero_info_mgr_enemy::instance() {
  static hero_info_mgr_enemy store;
  return store;
}

bool hero_info_mgr_my::reduce_injury_cooltime(int32_t in_sec) {
  if (in_sec <= 0) return false;
  for (hero_enum::index key : index_list()) {
    const auto info = get_item(key);
    // Heroes at 0 are left alone, so the countdown does not touch the uninjured.
    if (info->injury_cooltime() > 0) info->set_injury_cooltime(info->injury_cooltime() - in_sec);
  }
  return true;
}

int32_t hero_info_mgr_my::injury_cooltime_min() const {
  if (count() == 0) return -1;
  int32_t least = 0;
  for (hero_enum::index key : index_list()) {
    const int32_t injury = get_item(key)->injury_cooltime();
    // A least of 0 means no injured hero has been seen yet, so the first positive time is taken as
    // it is: times 0, 40, 25 give 40, then 25.
    if (injury > 0 && (least == 0 || injury < least)) least = injury;
  }
  return least;
}

bool hero_info_mgr_my::check_start_injury_timer() {
  const int32_t least = injury_cooltime_min();
  ns_timer::timer* timers = ns_timer::timer::instance();
  // An empty store (-1) and a store without injuries (0) both end here, which also removes a
  // countdown still running from before.
  if (least < 1 || !timers) {
    stop_injury_timer();
    return false;
  }
  // Capturing this is sound because the store is a static object that outlives the calls made
  // during play.
  auto complete = [this](const logic::enums::obj_list& in_list) { onInjuryTimerComplete(in_list); };
  auto update = [this](const logic::enums::obj_list& in_list) { onInjuryTimerUpdate(in_list); };
  return timers->start_using_sec(ns_timer::timer_enum::HERO_INJURY_COOLTIME, static_cast<float>(least), true, complete,
                                 update, nullptr, true) != 0;
}

void hero_info_mgr_my::stop_injury_timer() {
  if (ns_timer::timer* timers = ns_timer::timer::instance())
    timers->remove_items(ns_timer::timer_enum::HERO_INJURY_COOLTIME);
}

void hero_info_mgr_my::onInjuryTimerUpdate(const logic::enums::obj_list&) {
  reduce_injury_cooltime(1);
  hero_mgr::instance().dispatch_injury_cooltime_refresh(hero_enum::NONE);
}

void hero_info_mgr_my::onInjuryTimerComplete(const logic::enums::obj_list&) { hero_connect_mgr::instance().hero_get(); }

int32_t hero_info_mgr_my::total_new_count() const {
  int32_t total = 0;
  for (hero_enum::index key : index_list()) total += get_item(key)->is_new() ? 1 : 0;
  return total;
}

}  // namespace ns_unit::hero

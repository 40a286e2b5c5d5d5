/*
 * Turns requests for particles into events and leaves loading, placing and pooling to whoever
 * listens. Requests at a point and on a unit, buff circles included, all end in dispatch_make, the
 * one place that raises event_make and plays the appear sound. A delayed request is packed into a
 * value list, waits on the frame timer and comes back through onShow. With no listener, requests
 * return false.
 */
#include "combat/particle_mgr.h"

#include <any>
#include <memory>
#include <vector>

#include "combat/buff_mgr.h"
#include "frame/sound_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "units/unit.h"

namespace ns_particle {

particle_mgr& particle_mgr::instance() {
  static particle_mgr mgr;
  return mgr;
}

// The kind is the index into the table, so its order must follow the enum: kind 0 is
// "hit/normal1". A kind added before END needs its entry here, or the read would run past the end.
std::string particle_mgr::get_filename(int32_t in_type) {
  static constexpr const char* FILES[] = {"hit/normal1",   "hit/slam1",          "dust1",
                                          "dust1_mid",     "buff_circle",        "buff_circle_enemy",
                                          "debuff_circle", "appear_circle",      "blast_cloud",
                                          "gold_blast",    "gold_blast2",        "explosion/soul1",
                                          "explosion/tail_fire", "explosion/tail_pink"};
  return is_valid_type(in_type) ? FILES[in_type] : std::string{};
}

bool particle_mgr::show_particle(int32_t in_type, float in_x, float in_y, float in_delay_sec, float in_scale) {
  if (!is_valid_type(in_type) || event_make.empty()) return false;
  if (in_delay_sec <= 0.0f) {
    dispatch_make(in_type, in_x, in_y, in_scale, nullptr, false);
    return true;
  }
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (timer == nullptr) return false;
  // onShow reads these by position, so the order of kind, x, y, scale must stay the same in both.
  auto values = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_type, in_x, in_y, in_scale});
  // The callback captures nothing and goes through instance(), so nothing it needs can go out of
  // scope during the delay.
  return timer->start_using_sec(ns_timer::timer_enum::PARTICLE_MAKE, in_delay_sec, false,
                                [](const logic::enums::obj_list& in_list) { instance().onShow(in_list); }, values,
                                false) == 1;
}

void particle_mgr::onShow(const logic::enums::obj_list& in_values) {
  if (!in_values || in_values->size() < 4) return;
  const util_mgr& util = util_mgr::instance();
  dispatch_make(util.convert_to_type<int32_t>(in_values, 0, -1), util.convert_to_type<float>(in_values, 1, 0.0f),
                util.convert_to_type<float>(in_values, 2, 0.0f), util.convert_to_type<float>(in_values, 3, 0.0f),
                nullptr, false);
}

bool particle_mgr::show_particle(int32_t in_type, ns_unit::unit* in_unit, bool in_use_parent) {
  if (!is_valid_type(in_type) || event_make.empty() || in_unit == nullptr) return false;
  // Position and scale are sent as 0 because the unit is passed along to derive them from.
  return dispatch_make(in_type, 0.0f, 0.0f, 0.0f, in_unit, in_use_parent);
}

bool particle_mgr::dispatch_make(int32_t in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                                 bool in_use_parent) {
  // Checked again although the callers did so, since a delayed request may arrive after the
  // listeners have gone.
  if (event_make.empty()) return false;
  event_make.dispatch(in_type, in_x, in_y, in_scale, in_unit, in_use_parent);
  // Depends on the kind alone: the sound plays even if the listeners showed nothing, as with
  // visuals off.
  if (in_type == particle_enum::APPEAR_CIRCLE)
    if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
      sound->play_effect(ns_sound::sound_enum::effect_type::APPEAR, APPEAR_VOLUME, false);
  return true;
}

bool particle_mgr::show_particle_buff(ns_unit::unit* in_unit, int32_t in_buff_index, bool in_use_parent) {
  if (event_make.empty() || in_unit == nullptr) return false;
  const int32_t type = get_type(in_buff_index, static_cast<int32_t>(in_unit->team()), false);
  if (type < 0) return false;
  return dispatch_make(type, 0.0f, 0.0f, 0.0f, in_unit, in_use_parent);
}

bool particle_mgr::hide_particle_buff(ns_unit::unit* in_unit, int32_t in_buff_index) {
  if (in_unit == nullptr) return false;
  // The kind is worked out anew from the unit's present team, so the team must be the one it had
  // when the circle was shown. No matching buff gives a negative kind, which dispatch_hide
  // refuses.
  return dispatch_hide(get_type(in_buff_index, static_cast<int32_t>(in_unit->team()), false), in_unit);
}

int32_t particle_mgr::get_type(int32_t in_buff_index, int32_t in_team, bool) {
  const auto row = ns_buff::buff_mgr::instance().get_data(in_buff_index);
  if (!row) return particle_enum::NONE;
  switch (row->buff_type()) {
    // Only good buffs differ by side; a debuff looks the same on both.
    case ns_buff::buff_enum::type::BUFF: return in_team == 0 ? particle_enum::BUFF_CIRCLE : particle_enum::BUFF_CIRCLE_ENEMY;
    case ns_buff::buff_enum::type::DEBUFF: return particle_enum::DEBUFF_CIRCLE;
    default: return particle_enum::NONE;
  }
}

bool particle_mgr::dispatch_hide(int32_t in_type, ns_unit::unit* in_unit) {
  if (in_type < 0 || event_hide.empty() || in_unit == nullptr) return false;
  return event_hide.dispatch(in_type, in_unit);
}

bool particle_mgr::dispatch_reset(int32_t in_unit_id) {
  if (event_reset.empty()) return false;
  return event_reset.dispatch(in_unit_id);
}

}  // namespace ns_particle

/*
 * Turns requests for battle effects into particles or event calls. The show helpers pick a kind
 * and a scale and end in the rectangle overload of dispatch_make, except that a dying battlefield
 * object can go straight to a particle. That overload hands mapped kinds to particle_mgr, raises
 * event_make at once when there is no delay, and otherwise parks the values on the frame timer,
 * whose callback unpacks them and raises the same event. Damage numbers skip this path and go
 * directly to their own events.
 */
#include "combat/effect_mgr.h"

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "combat/converter_tables.h"
#include "combat/effect_factory.h"
#include "combat/particle_mgr.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "frame/battle_enums.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "units/unit.h"

namespace ns_effect {

namespace {

// Battlefield object indices whose death shows a particle instead of DEAD.
namespace game_obj {
// Matched against the index of a unit only after its type is known to be GAME_OBJ.
constexpr int32_t CRYSTAL = 0, DEFENSE_TOWER_UP = 2, DEFENSE_TOWER_DOWN = 3, DEFENSE_TOWER_MONSTER = 4,
                  DEFENSE_TOWER_MONSTER_SKY = 5, DURION_BALL = 7, BLACK_BALL = 10, DEFENSE_TOWER_BALL_UP = 11,
                  DEFENSE_TOWER_BALL_DOWN = 12, DEFENSE_CUBE = 14, DEFENSE_BALL = 15, DARK_EYE = 16;
}

// An index outside the listed groups gives NONE. The caller plays the plain DEAD effect on any
// negative result.
int32_t dead_particle_of(int32_t in_game_obj_index) {
  using p = ns_particle::particle_enum;
  switch (in_game_obj_index) {
    case game_obj::DURION_BALL:
    case game_obj::BLACK_BALL:
    case game_obj::DEFENSE_TOWER_BALL_UP:
    case game_obj::DEFENSE_TOWER_BALL_DOWN:
    case game_obj::DEFENSE_CUBE:
    case game_obj::DEFENSE_BALL:
    case game_obj::DARK_EYE: return p::EXPLOSION_TAIL_PINK;
    case game_obj::CRYSTAL:
    case game_obj::DEFENSE_TOWER_UP:
    case game_obj::DEFENSE_TOWER_DOWN: return p::EXPLOSION_TAIL_FIRE;
    case game_obj::DEFENSE_TOWER_MONSTER:
    case game_obj::DEFENSE_TOWER_MONSTER_SKY: return p::EXPLOSION_SOUL1;
    default: return p::NONE;
  }
}

}  // namespace

// Built on the first call and kept until the program exits, so the timer callback can reach the
// manager through here without capturing a pointer.
effect_mgr& effect_mgr::instance() {
  static effect_mgr mgr;
  return mgr;
}

// The unit's rectangle is read now, not when the delay ends: a delayed effect appears where the
// unit stood at the request, and the unit may be gone by then. The upper bound of the type is
// checked by the overload below.
bool effect_mgr::dispatch_make(int32_t in_type, ns_unit::unit* in_unit, float in_delay_sec, float in_scale_x,
                               float in_scale_y, engine::game_object* in_parent, bool in_is_loop) {
  if (in_type < 0 || in_unit == nullptr) return false;
  return dispatch_make(in_type, in_unit->center_x(), in_unit->center_y(), in_unit->width_half(),
                       in_unit->height_half(), in_delay_sec, in_scale_x, in_scale_y, in_parent, in_is_loop);
}

// For a delayed request, true only means that the timer was started, not that the effect was made.
bool effect_mgr::dispatch_make(int32_t in_type, float in_center_x, float in_center_y, float in_width_half,
                               float in_height_half, float in_delay_sec, float in_scale_x, float in_scale_y,
                               engine::game_object* in_parent, bool in_is_loop) {
  // The subscriber check comes before the particle lookup, so with no subscriber even a kind that
  // maps to a particle returns false.
  if (in_type < 0 || in_type >= effect_enum::END || event_make.empty()) return false;
  // A mapped kind uses only the center, the delay and the x scale; the half sizes, y scale, parent
  // and loop flag do not reach the particle.
  const int32_t particle = converter_effect_particle_mgr::instance().get_particle_type(in_type);
  // Effects leave the scale at 0 for their drawing's own size; a particle needs one above 0.
  if (particle >= 0)
    return ns_particle::particle_mgr::instance().show_particle(particle, in_center_x, in_center_y, in_delay_sec,
                                                               effect_factory::calc_scale(in_scale_x));
  // No delay: the completion at once, without packing the values.
  if (in_delay_sec <= 0.0f)
    return event_make.dispatch(in_type, in_center_x, in_center_y, in_width_half, in_height_half, in_scale_x,
                               in_scale_y, in_parent, in_is_loop);
  // The parent travels as a ref: one destroyed during the delay reads as none.
  auto values = std::make_shared<std::vector<std::any>>(std::vector<std::any>{
      in_type, in_center_x, in_center_y, in_width_half, in_height_half, engine::vec2{in_scale_x, in_scale_y},
      engine::ref<engine::game_object>(in_parent), in_is_loop});
  ns_timer::timer* timer = ns_timer::timer::instance();
  // Without a timer the delayed effect is dropped, not shown early.
  if (timer == nullptr) return false;
  return timer->start_using_sec(ns_timer::timer_enum::EFFECT_MAKE, in_delay_sec, false,
                                [](const logic::enums::obj_list& in_list) { instance().dispatch_make(in_list); },
                                values, false) == 1;
}

// Reads the slots by position: 0 type, 1 to 4 center and half sizes, 5 scale, 6 parent, 7 loop
// flag. The packing in the rectangle overload and MAKE_VALUE_COUNT must change together with this
// order.
bool effect_mgr::dispatch_make(const logic::enums::obj_list& in_values) {
  // The size check covers the reads up to slot 7. Subscribers are checked again because they may
  // have left during the delay.
  if (!in_values || in_values->size() < MAKE_VALUE_COUNT || event_make.empty()) return false;
  const util_mgr& util = util_mgr::instance();
  // Both scales travel as one vec2, which is how nine event arguments fit into eight slots.
  const auto scale = util.convert_to_type<engine::vec2>(in_values, 5, {});
  const auto parent = util.convert_to_type<engine::ref<engine::game_object>>(in_values, 6, {});
  return event_make.dispatch(util.convert_to_type<int32_t>(in_values, 0, -1),
                             util.convert_to_type<float>(in_values, 1, 0.0f),
                             util.convert_to_type<float>(in_values, 2, 0.0f),
                             util.convert_to_type<float>(in_values, 3, 0.0f),
                             util.convert_to_type<float>(in_values, 4, 0.0f), scale.x, scale.y, parent.get(),
                             util.convert_to_type<bool>(in_values, 7, false));
}

// Only raises the event; a delayed make still waiting on the timer is not cancelled here.
bool effect_mgr::dispatch_remove(int32_t in_type) {
  if (event_remove.empty()) return false;
  return event_remove.dispatch(in_type);
}

bool effect_mgr::show_dead_using_unit(ns_unit::unit* in_unit) {
  if (in_unit == nullptr) return false;
  if (in_unit->unit_type() == ns_unit::unit_enum::GAME_OBJ) return show_dead_game_obj(in_unit);
  return show_dead(in_unit);
}

bool effect_mgr::show_dead_game_obj(ns_unit::unit* in_unit) {
  // The type is tested again because this method is public and can be called without going through
  // show_dead_using_unit.
  if (in_unit == nullptr || in_unit->unit_type() != ns_unit::unit_enum::GAME_OBJ) return false;
  const int32_t particle = dead_particle_of(in_unit->index());
  if (particle < 0) return show_dead(in_unit);
  return ns_particle::particle_mgr::instance().show_particle(particle, in_unit, false);
}

bool effect_mgr::show_dead(ns_unit::unit* in_unit) {
  if (in_unit == nullptr) return false;
  return show_dead(in_unit->center_x(), in_unit->center_y(), in_unit->width_half(), in_unit->height_half());
}

bool effect_mgr::show_dead(float in_center_x, float in_center_y, float in_width_half, float in_height_half) {
  const float sx = std::clamp(2.0f * in_width_half, DEAD_SCALE_MIN, DEAD_SCALE_MAX);
  const float sy = std::clamp(2.0f * in_height_half, DEAD_SCALE_MIN, DEAD_SCALE_MAX);
  return dispatch_make(effect_enum::DEAD, in_center_x, in_center_y, in_width_half, in_height_half, 0.0f, sx, sy,
                       nullptr, false);
}

// The zero scales keep the drawing's own size, unlike DEAD, which is fitted to the rectangle.
bool effect_mgr::show_attack1(ns_unit::unit* in_unit) {
  return dispatch_make(effect_enum::ATTACK1, in_unit, 0.0f, 0.0f, 0.0f, nullptr, false);
}

bool effect_mgr::show_attack1(float in_center_x, float in_center_y, float in_width_half, float in_height_half) {
  return dispatch_make(effect_enum::ATTACK1, in_center_x, in_center_y, in_width_half, in_height_half, 0.0f, 0.0f,
                       0.0f, nullptr, false);
}

// Uses one scale for both axes and makes the unit's own game object the parent.
bool effect_mgr::show_on_unit(int32_t in_type, ns_unit::unit* in_unit, float in_scale, bool in_is_loop) {
  // Needed here although dispatch_make also rejects null, because owner() is called on the unit
  // while the arguments are built.
  if (in_unit == nullptr) return false;
  return dispatch_make(in_type, in_unit, 0.0f, in_scale, in_scale, in_unit->owner(), in_is_loop);
}

bool effect_mgr::show_skill_symbol(ns_unit::unit* in_unit) {
  if (in_unit == nullptr) return false;
  const auto kind = in_unit->unit_type();
  // The three monster kinds share one symbol; every other unit type gets the general one.
  const bool monster =
      kind == ns_unit::unit_enum::MONSTER || kind == ns_unit::unit_enum::MONSTER_BIG || kind == ns_unit::unit_enum::MONSTER_BIG_OBJ;
  return show_on_unit(monster ? effect_enum::SKILL_SYMBOL_MONSTER : effect_enum::SKILL_SYMBOL, in_unit, 0.0f, false);
}

bool effect_mgr::show_bubble_msg(ns_unit::unit* in_unit) {
  return show_on_unit(effect_enum::BUBBLE_MSG, in_unit, BUBBLE_SCALE, false);
}

// Asks for a loop, where the bubble message plays once; both use the same reduced scale.
bool effect_mgr::show_talk_icon(ns_unit::unit* in_unit) {
  return show_on_unit(effect_enum::TALK_ICON, in_unit, BUBBLE_SCALE, true);
}

// The three skill damage types look the effect up by skill index; any other damage type goes
// through the damage converter and ignores the skill index. A SKILL hit whose index gives -1, or
// one made before the table is set, ends with in_default_type.
int32_t effect_mgr::get_hurt_effect_type(int32_t in_damage_type, int32_t in_skill_index,
                                         int32_t in_default_type) const {
  using d = ns_unit::unit_enum::damage_type;
  const bool is_skill = in_damage_type == static_cast<int32_t>(d::SKILL) ||
                        in_damage_type == static_cast<int32_t>(d::SKILL_DIRECT) ||
                        in_damage_type == static_cast<int32_t>(d::SKILL_UNABLE_DODGE);
  int32_t found = -1;
  if (is_skill)
    found = skill_effect_table_ ? skill_effect_table_(in_skill_index) : -1;
  else
    found = converter_damage_effect_mgr::instance().get_effect_type(in_damage_type);
  // Effect 0 is a valid result, so only a negative value falls back to the default.
  return found >= 0 ? found : in_default_type;
}

bool effect_mgr::dispatch_make_damage_string(float in_x, float in_y, float in_r, float in_g, float in_b, float in_a,
                                             int32_t in_value) const {
  return event_make_damage_string.dispatch(in_x, in_y, engine::color{in_r, in_g, in_b, in_a}, in_value);
}

// Raises the second event, whose subscribers receive the unit itself in place of a fixed position.
bool effect_mgr::dispatch_make_damage_string(ns_unit::unit* in_unit, float in_r, float in_g, float in_b, float in_a,
                                             int32_t in_value) const {
  return event_make_damage_string2.dispatch(in_unit, engine::color{in_r, in_g, in_b, in_a}, in_value);
}

// A type without a row gives an empty name; the anchor and show position getters below answer -1
// in that case.
std::string effect_mgr::get_filename(int32_t in_type) const {
  const effect_info* row = get_effect_info(in_type);
  return row ? row->filename() : std::string{};
}

int32_t effect_mgr::get_anchor(int32_t in_type) const {
  const effect_info* row = get_effect_info(in_type);
  return row ? row->anchor() : -1;
}

int32_t effect_mgr::get_show_pos(int32_t in_type) const {
  const effect_info* row = get_effect_info(in_type);
  return row ? row->show_pos() : -1;
}

}  // namespace ns_effect

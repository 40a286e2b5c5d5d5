#pragma once
// ns_effect::effect_mgr: where any code asks for a battle effect at a
// rectangle (usually a unit's), after an optional delay of game time,
// scaled, attached to a parent and looping. A kind the effect-to-particle
// table maps is handed to the particles; the rest wait on the frame timer
// and then raise `event_make`, which the effect list of the battle scene
// serves. It also raises the damage-number and kill-text events.
#include <cstdint>
#include <functional>
#include <string>

#include "combat/effect_enum.h"
#include "combat/effect_info.h"
#include "engine/color.h"
#include "frame/logic_enums.h"
#include "frame/multicast_event.h"

namespace engine {
class game_object;
}
namespace ns_unit {
class unit;
}

namespace ns_effect {

class effect_mgr {
 public:
  static constexpr const char* TAG = "effect.effect_mgr";
  static constexpr float DEAD_SCALE_MIN = 1.0f;
  static constexpr float DEAD_SCALE_MAX = 10.0f;
  static constexpr float BUBBLE_SCALE = 0.7f;
  static constexpr int MAKE_VALUE_COUNT = 8;

  using delegate_make = void(int32_t in_type, float in_center_x, float in_center_y, float in_width_half,
                             float in_height_half, float in_scale_x, float in_scale_y, engine::game_object* in_parent,
                             bool in_is_loop);
  using delegate_remove = void(int32_t in_type);
  using delegate_damage_string = void(float in_x, float in_y, const engine::color& in_color, int32_t in_value);
  using delegate_damage_string2 = void(ns_unit::unit* in_unit, const engine::color& in_color, int32_t in_value);
  using delegate_reset_damage_string = void();
  using delegate_kill_string = void(ns_unit::unit* in_unit, int32_t in_value);
  // The skill-to-effect table of the skills: the effect of a skill index, -1 for none.
  using skill_effect_table = std::function<int32_t(int32_t in_skill_index)>;

  static effect_mgr& instance();

  multicast_event<delegate_make> event_make;
  multicast_event<delegate_remove> event_remove;
  multicast_event<delegate_damage_string> event_make_damage_string;
  multicast_event<delegate_damage_string2> event_make_damage_string2;
  multicast_event<delegate_reset_damage_string> event_reset_damage_string;
  multicast_event<delegate_kill_string> event_make_kill_string;

  bool dispatch_make(int32_t in_type, ns_unit::unit* in_unit, float in_delay_sec, float in_scale_x, float in_scale_y,
                     engine::game_object* in_parent, bool in_is_loop);
  bool dispatch_make(int32_t in_type, float in_center_x, float in_center_y, float in_width_half, float in_height_half,
                     float in_delay_sec, float in_scale_x, float in_scale_y, engine::game_object* in_parent,
                     bool in_is_loop);
  // The frame timer's completion.
  bool dispatch_make(const logic::enums::obj_list& in_values);
  bool dispatch_remove(int32_t in_type);
  bool show_dead_using_unit(ns_unit::unit* in_unit);
  bool show_dead_game_obj(ns_unit::unit* in_unit);
  bool show_dead(ns_unit::unit* in_unit);
  bool show_dead(float in_center_x, float in_center_y, float in_width_half, float in_height_half);
  bool show_attack1(ns_unit::unit* in_unit);
  bool show_attack1(float in_center_x, float in_center_y, float in_width_half, float in_height_half);
  bool show_skill_symbol(ns_unit::unit* in_unit);
  bool show_bubble_msg(ns_unit::unit* in_unit);
  bool show_talk_icon(ns_unit::unit* in_unit);
  int32_t get_hurt_effect_type(int32_t in_damage_type, int32_t in_skill_index, int32_t in_default_type) const;
  // The skills' table, set when the skills are composed; empty: skill hits use the default.
  void set_skill_effect_table(skill_effect_table in_table) { skill_effect_table_ = std::move(in_table); }

  bool dispatch_make_damage_string(float in_x, float in_y, float in_r, float in_g, float in_b, float in_a,
                                   int32_t in_value) const;
  bool dispatch_make_damage_string(ns_unit::unit* in_unit, float in_r, float in_g, float in_b, float in_a,
                                   int32_t in_value) const;
  bool dispatch_reset_damage_string() const { return event_reset_damage_string.dispatch(); }
  bool dispatch_make_kill_string(ns_unit::unit* in_unit, int32_t in_value) const {
    return event_make_kill_string.dispatch(in_unit, in_value);
  }

  const effect_info* get_effect_info(int32_t in_type) const { return util_effect_info_.get_item(in_type); }
  std::string get_filename(int32_t in_type) const;
  int32_t get_anchor(int32_t in_type) const;
  int32_t get_show_pos(int32_t in_type) const;

 private:
  effect_mgr() = default;
  bool show_on_unit(int32_t in_type, ns_unit::unit* in_unit, float in_scale, bool in_is_loop);

  util_effect_info util_effect_info_;
  skill_effect_table skill_effect_table_;
};

}  // namespace ns_effect

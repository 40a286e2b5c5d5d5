#pragma once
// Puts one buff or debuff on a battle unit: the checks (target, gravity
// rule, debuff immunity, minimum duration, chance against resistance), the
// kind's timer and icon, then the kind's effect. Also builds the
// damage-over-time records skill effects carry.
#include <cstdint>
#include <memory>

#include "frame/battle_enums.h"
#include "units/hurt_dps_data.h"

namespace ns_buff {
class buff_data;
}
namespace ns_skill {
class skill_effect_data;
}

namespace ns_unit {

class unit;
class unit_stat;

class util_buff {
 public:
  static constexpr const char* TAG = "ns_unit.util_buff";
  static util_buff& instance();

  // True when the buff took hold and its effect was applied; the maker may be absent.
  bool do_buff(unit* in_unit, unit* in_from, const ns_skill::skill_effect_data* in_skill_effect_data) const;

  bool check_enable(unit* in_target, const ns_skill::skill_effect_data* in_skill_effect_data,
                    const ns_buff::buff_data* in_buff_data) const;
  bool has_immunity(unit* in_target, const ns_buff::buff_data* in_buff_data, int32_t in_skill_index,
                    bool in_is_monster_big_kind) const;
  bool check_enable_prob(unit* in_target, const ns_buff::buff_data* in_buff_data, float in_prob) const;
  static float get_resistance(int32_t in_buff_index, const unit_stat* in_unit_stat);

  bool do_buff_internal(unit* in_target, unit* in_from, const ns_skill::skill_effect_data* in_skill_effect_data,
                        int32_t in_cooltime_id, const ns_buff::buff_data* in_buff_data) const;
  bool stat_buff(unit* in_unit, unit* in_from, int32_t in_buff_index, float in_ratio, float in_duration,
                 int32_t in_cooltime_id) const;
  bool stat_tansfer(unit* in_unit, unit* in_from, int32_t in_from_stat_index, int32_t in_to_stat_index,
                    float in_ratio) const;
  bool heal(unit* in_target, unit* in_from, const ns_skill::skill_effect_data* in_skill_effect_data) const;
  bool heal_status(unit* in_target) const;
  bool knock_back(unit* in_target, unit* in_from, float in_distance) const;
  // 0 without a maker, 1 for a maker of the enemy side, 2 otherwise.
  static int32_t get_knock_back_from_unit_dir(const unit* in_unit);

  std::shared_ptr<hurt_dps_data> make_dps_data(unit* in_unit, int32_t in_buff_index, float in_ratio) const;
  std::shared_ptr<hurt_dps_data> make_dps_data(unit* in_unit, unit_enum::unit_type in_unit_type, int32_t in_unit_index,
                                               const unit_stat* in_unit_stat, int32_t in_buff_index,
                                               float in_ratio) const;

 private:
  util_buff() = default;
  // The timer of a kind with a timer type, and its icon; -1 when refused, -2 for instant kinds.
  int32_t start_timer(unit& io_target, const ns_skill::skill_effect_data& in_record,
                      const ns_buff::buff_data& in_buff_data) const;
  bool add_dps(unit& io_target, const ns_skill::skill_effect_data& in_record, int32_t in_cooltime_id) const;
  bool curse(unit& io_target, float in_ratio, bool in_is_add) const;
  bool dazzle_attack(unit& io_target) const;
};

}  // namespace ns_unit

/*
 * Fills and copies the numbers of an ability, and decides whether it acts now. That decision
 * passes from the target type to an optional ratio floor, then to the buff lookup through
 * ability_links, and last to a random roll.
 */
#include "abilities/ability_stat_data.h"

#include "abilities/ability_links.h"
#include "frame/util_mgr.h"

namespace ns_ability {

ability_stat_data::ability_stat_data(ability_enum::index in_index, float in_ratio, float in_probability,
                                     float in_cooltime, float in_duration, float in_range, float in_range_circle,
                                     int32_t in_target_type, int32_t in_src_stat_index)
    : index_e_(in_index),
      probability_e_(in_probability),
      ratio_e_(in_ratio),
      cooltime_e_(in_cooltime),
      duration_e_(in_duration),
      range_e_(in_range),
      range_circle_e_(in_range_circle),
      target_type_e_(in_target_type),
      src_stat_index_e_(in_src_stat_index) {}

bool ability_stat_data::clone(const ability_stat_data* in_src) {
  if (in_src == nullptr) return false;
  *this = *in_src;
  return true;
}

bool ability_stat_data::is_converted_to_buff() const {
  const ability_links& links = ability_links::instance();
  // A direct buff mapping settles the answer; otherwise the path runs from ability to skill to
  // skill row, and a gap anywhere along it means no buff.
  if (links.buff_index_of && links.buff_index_of(index()) != -1) return true;
  if (!links.skill_index_of || !links.skill_row) return false;
  const int32_t skill = links.skill_index_of(index());
  if (skill == -1) return false;
  const std::optional<skill_row_view> row = links.skill_row(skill);
  return row && row->buff_index != -1;
}

bool ability_stat_data::is_enable_use(float in_ratio, bool in_need_check_ratio) const {
  if (target_type() == -1) return false;
  if (in_need_check_ratio && ratio() < in_ratio) return false;
  // Must precede the roll: a buff-carried ability with probability 0 still acts, and it draws
  // nothing from the random source.
  if (is_converted_to_buff()) return true;
  return util_mgr::instance().is_random_prob_ok(probability());
}

}  // namespace ns_ability

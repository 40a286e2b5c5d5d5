/*
 * Turns the value ranges of a card's table rows into the fixed values of one new card.
 * make_random_index picks a position in the ability list, and ability_make rolls the entry found
 * there; monster cards go through stat_summoner_make instead. Missing input gives -1, null or an
 * empty optional, and no number is drawn for it.
 */
#include "items/card_util_stat_make.h"

#include <cmath>

#include "abilities/ability_mgr.h"
#include "frame/util_mgr.h"
#include "items/card_data.h"

namespace ns_card {

util_stat_make& util_stat_make::instance() {
  static util_stat_make maker;
  return maker;
}

int32_t util_stat_make::make_random_index(const card_data* in_row) const {
  const auto* list = in_row ? in_row->ability_list() : nullptr;
  if (!list || list->empty()) return -1;
  return util_mgr::instance().random_value(0, static_cast<int32_t>(list->size()));
}

std::shared_ptr<ns_ability::ability_stat_data> util_stat_make::ability_make(const card_data* in_row,
                                                                             int32_t in_index) const {
  auto entry = in_row ? in_row->get_ability_using_index(in_index) : nullptr;
  if (!entry) return nullptr;
  return std::make_shared<ns_ability::ability_stat_data>(ability_stat_data_make(*entry));
}

ns_ability::ability_stat_data util_stat_make::ability_stat_data_make(
    const ns_ability::ability_stat_minmax_data& in_ranges) const {
  const util_mgr& u = util_mgr::instance();
  float ratio = 0.0f;
  // The ability decides the kind of draw: with bounds 2.9 and 5.9 a percent ratio can be any real
  // between them, while another ratio is one of 2, 3, 4 or 5.
  if (ns_ability::ability_mgr::is_percent_ratio(in_ranges.index())) {
    ratio = u.random_value(in_ranges.ratio_min(), in_ranges.ratio_max());
  } else {
    const auto lo = static_cast<int32_t>(std::trunc(in_ranges.ratio_min()));
    const auto hi = static_cast<int32_t>(std::trunc(in_ranges.ratio_max()));
    ratio = static_cast<float>(u.random_value(lo, hi, true));
  }
  // Each draw is a statement of its own because C++ does not fix the order in which call arguments
  // are evaluated; drawing inside the constructor call could swap the values of a seeded sequence.
  const float prob = u.random_value(in_ranges.probability_min(), in_ranges.probability_max());
  const float cooltime = u.random_value(in_ranges.cooltime_min(), in_ranges.cooltime_max());
  const float duration = u.random_value(in_ranges.duration_min(), in_ranges.duration_max());
  return ns_ability::ability_stat_data(in_ranges.index(), ratio, prob, cooltime, duration, in_ranges.range(),
                                       in_ranges.range_circle(), in_ranges.target_type(),
                                       in_ranges.src_stat_index());
}

std::optional<ns_unit::stat_summoner_data> util_stat_make::stat_summoner_make(const card_monster_data* in_row) const {
  if (!in_row) return std::nullopt;
  const util_mgr& u = util_mgr::instance();
  auto draw = [&u](const card_ratio_range& r) { return u.random_value(r.min, r.max); };
  // These five draws also keep a fixed order, so moving one changes which number each ratio gets.
  const float attack = draw(in_row->attack());
  const float defense = draw(in_row->defense());
  const float skill_attack = draw(in_row->skill_attack());
  const float skill_defense = draw(in_row->skill_defense());
  const float hp = draw(in_row->hp());
  return ns_unit::stat_summoner_data(attack, defense, skill_attack, skill_defense, hp);
}

}  // namespace ns_card

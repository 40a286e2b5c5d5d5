/*
 * Sorts a copy of an item list by a chain of keys picked from the sort kind. Each key compares two
 * items and returns a sign, and the first nonzero answer decides. Whether an item is worn is asked
 * of the given team's wear manager for one scene.
 */
#include "parties/equipment_sort_rules.h"

#include <algorithm>
#include <functional>

#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "ui/sort_enum.h"

namespace ns_equipment {

namespace {

using ns_sort::sort_enum;
using ns_unit::stat_enum;
// Negative when a comes first, positive when b does, 0 when equal.
using key = std::function<int(const equipment_info&, const equipment_info&)>;

// Larger values come first: 3 against 1 gives -1, which puts the 3 in front.
int higher_first(float a, float b) { return a == b ? 0 : (a > b ? -1 : 1); }

int stat_of(int32_t in_sort_type) {
  switch (in_sort_type) {
    case sort_enum::STAT_ATK: return stat_enum::ATTACK;
    case sort_enum::STAT_DEF: return stat_enum::DEFENSE;
    case sort_enum::STAT_SKILL_ATK: return stat_enum::SKILL_ATTACK;
    case sort_enum::STAT_SKILL_DEF: return stat_enum::SKILL_DEFENSE;
    case sort_enum::STAT_HP: return stat_enum::HP;
    // -1 marks a sort kind that is not a stat; the caller tests for it with >= 0, so a stat
    // numbered 0 would still count.
    default: return -1;
  }
}

}  // namespace

std::vector<equipment_sort_rules::info_ptr> equipment_sort_rules::make_list_using_info(
    const std::vector<info_ptr>& in_list, int32_t in_scene_index, int32_t in_sort_type, int32_t in_team) const {
  std::vector<info_ptr> out = in_list;
  const key grade = [](const equipment_info& a, const equipment_info& b) {
    return higher_first(static_cast<float>(a.grade()), static_cast<float>(b.grade()));
  };
  const key lv = [](const equipment_info& a, const equipment_info& b) {
    return higher_first(static_cast<float>(a.reinforcement_lv()), static_cast<float>(b.reinforcement_lv()));
  };
  const auto& wear = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(in_team);
  const key worn = [&wear, in_scene_index](const equipment_info& a, const equipment_info& b) {
    // A worn item against a free one gives 1 - 0 = 1, so the worn one goes behind.
    return static_cast<int>(wear.is_equipped(in_scene_index, a.inventory_index())) -
           static_cast<int>(wear.is_equipped(in_scene_index, b.inventory_index()));
  };
  const key index = [](const equipment_info& a, const equipment_info& b) {
    return a.equipment_index() - b.equipment_index();
  };
  std::vector<key> keys;
  if (in_sort_type == sort_enum::GRADE) keys = {grade, lv, worn, index};
  if (in_sort_type == sort_enum::LV) keys = {lv, grade, worn, index};
  if (const int stat = stat_of(in_sort_type); stat >= 0) {
    const key by_stat = [stat](const equipment_info& a, const equipment_info& b) {
      return higher_first(a.get_stat_value_include_reinforcement_using_index(stat),
                          b.get_stat_value_include_reinforcement_using_index(stat));
    };
    // The vector stores copies of the keys, so by_stat may go out of scope before the sort runs.
    keys = {by_stat, grade, lv, worn, index};
  }
  if (keys.empty()) return out;
  std::stable_sort(out.begin(), out.end(), [&keys](const info_ptr& a, const info_ptr& b) {
    // Two missing items must compare as equal, or the comparison would break the strict ordering
    // that stable_sort requires. This line also guards the dereferences below.
    if (!a || !b) return !a && b;  // a missing item first
    for (const key& k : keys)
      if (const int d = k(*a, *b)) return d < 0;
    return false;
  });
  return out;
}

}  // namespace ns_equipment

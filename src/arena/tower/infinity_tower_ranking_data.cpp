/*
 * Builds a ranking row's hero list without duplicates and in the order added;
 * check_exception_party belongs after the last add_hero, since it hides a party that is still
 * empty.
 */
#include "arena/tower/infinity_tower_ranking_data.h"

#include <algorithm>

namespace ns_infinity_tower {

bool infinity_tower_ranking_data::add_hero(int32_t in_hero_index) {
  if (in_hero_index == -1 || std::find(hero_list_.begin(), hero_list_.end(), in_hero_index) != hero_list_.end())
    return false;
  hero_list_.push_back(in_hero_index);
  return true;
}

void infinity_tower_ranking_data::check_exception_party() {
  if (is_show_party_ && hero_list_.empty()) is_show_party_ = false;
}

}  // namespace ns_infinity_tower

/*
 * Keeps the heroes of a cure order in a small list searched from the front, and derives the total
 * price and the request text from it.
 */
#include "guild/rules/injury_data.h"

#include "network/util_network.h"

namespace ns_injury {

// Adding hero 7 at 20 and again at 12 leaves one entry, and a sum of 12.
bool injury_data::add_hero(int32_t in_hero_index, int32_t in_cost) {
  if (in_cost < 1 || in_hero_index == -1) return false;
  for (injury_hero_data& entry : hero_list_)
    if (entry.hero_index == in_hero_index) {
      entry.cost = in_cost;
      return true;
    }
  hero_list_.push_back({in_hero_index, in_cost});
  return true;
}

// The pointer leads into the vector, so a later add_hero or init can invalidate it.
const injury_hero_data* injury_data::get_hero_data(int32_t in_hero_index) const {
  for (const injury_hero_data& entry : hero_list_)
    if (entry.hero_index == in_hero_index) return &entry;
  return nullptr;
}

int32_t injury_data::cost_hero() const {
  int32_t sum = 0;
  for (const injury_hero_data& entry : hero_list_) sum += entry.cost;
  return sum;
}

std::string injury_data::str_hero_list() const {
  std::vector<int32_t> heroes;
  for (const injury_hero_data& entry : hero_list_)
    if (entry.hero_index != -1) heroes.push_back(entry.hero_index);
  return util_network::instance().convert_list_to_str(heroes, ",");
}

}  // namespace ns_injury

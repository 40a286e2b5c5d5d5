#pragma once
// One cure order: the injured heroes of a party with their prices, each
// hero once. Soldier records exist for the order's shape; no rule prices
// or lists soldiers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ns_injury {

class injury_enum {
 public:
  static constexpr int32_t CURE_GOODS_TYPE = 1;  // goods STAR_STONE
  static constexpr int32_t MAX_CURE_COST_HERO = 50;
  static constexpr int32_t MAX_CURE_COOLTIME_MIN = 30;
  static constexpr int32_t MAX_CURE_COOLTIME_SEC = 1800;
};

struct injury_hero_data {
  int32_t hero_index = -1;
  int32_t cost = -1;
};

struct injury_soldier_data {
  int32_t inventory_index = -1;
  int32_t cost = -1;
};

class injury_data {
 public:
  static constexpr std::string_view TAG = "ns_injury.injury_data";

  void init() { hero_list_.clear(); }
  // A hero already listed keeps its entry and takes the new price; false
  // for a price below 1 or hero -1.
  bool add_hero(int32_t in_hero_index, int32_t in_cost);
  const injury_hero_data* get_hero_data(int32_t in_hero_index) const;

  const std::vector<injury_hero_data>& hero_list() const { return hero_list_; }
  int32_t cost_hero() const;
  int32_t cost() const { return cost_hero(); }
  // The hero indices in list order joined with ","; empty for no heroes.
  std::string str_hero_list() const;

 private:
  std::vector<injury_hero_data> hero_list_;
};

}  // namespace ns_injury

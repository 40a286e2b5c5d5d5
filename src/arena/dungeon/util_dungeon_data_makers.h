#pragma once
// The makers of the four dungeon definitions: each builds its record with
// its levels' enemies and rewards, all in code.
#include <cstdint>
#include <memory>
#include <vector>

#include "arena/dungeon/dungeon_data.h"

namespace ns_dungeon {

class util_dungeon_data_boss {
 public:
  static constexpr int32_t MAX_LV = 10;
  std::shared_ptr<dungeon_data> make() const;
  // Every monster carrying a boss ingredient, in the monster table's key order.
  static std::vector<int32_t> get_enemy_index_list();

 private:
  static void make_enemy(dungeon_data& io_data);
  static void make_reward(dungeon_data& io_data);
  static void make_enemy_internal(dungeon_data& io_data, int32_t in_lv, const std::vector<int32_t>& in_index_list);
  static void make_reward_internal(dungeon_data& io_data, int32_t in_lv, int64_t in_value,
                                   const std::vector<int32_t>& in_ingredient_keys);
};

class util_dungeon_data_slime {
 public:
  static constexpr int32_t MAX_LV = 10;
  std::shared_ptr<dungeon_data> make() const;

 private:
  static void make_enemy(dungeon_data& io_data);
  static void make_reward(dungeon_data& io_data);
};

class util_dungeon_data_fire_mountain {
 public:
  static constexpr int32_t MAX_LV = 10;
  std::shared_ptr<dungeon_data> make() const;

 private:
  static void make_enemy(dungeon_data& io_data);
  static void make_reward(dungeon_data& io_data);
  static void make_reward_internal(dungeon_data& io_data, int32_t in_lv);
};

class util_dungeon_data_martin {
 public:
  static constexpr int32_t MAX_LV = 10;
  std::shared_ptr<dungeon_data> make() const;

 private:
  static void make_enemy(dungeon_data& io_data);
  static void make_reward(dungeon_data& io_data);
  static void make_reward_internal(dungeon_data& io_data, int32_t in_lv);
};

}  // namespace ns_dungeon

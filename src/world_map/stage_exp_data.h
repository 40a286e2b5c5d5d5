#pragma once
// The experience each hero and soldier gained in one battle or idle claim,
// and its request texts "exp_hero_list" and "exp_soldier_list".
#include <cstdint>
#include <string>
#include <vector>

#include "world_map/unit_index_data.h"

namespace map {

class stage_exp_data {
 public:
  using list = std::vector<ns_unit::unit_exp_data>;

  // Refused for exp 0 or less, hero -1, or a hero already listed (the first wins).
  bool add_hero_list(int32_t in_hero_index, int32_t in_exp);
  // Refused for exp 0 or less or a negative inventory index; never merges.
  bool add_soldier_list(int32_t in_inventory_index, int32_t in_exp);
  const ns_unit::unit_exp_data* get_hero_item(int32_t in_hero_index) const;
  const ns_unit::unit_exp_data* get_soldier_item(int32_t in_inventory_index) const;
  static bool is_exist_using_unit_index(const list* in_list, int32_t in_unit_index);
  static bool is_exist_using_inventory_index(const list* in_list, int32_t in_inventory_index);
  // Adds the other's exp per hero, then per soldier; new keys are appended.
  bool overwrite(const stage_exp_data* in_other);
  void reset();

  const list& hero_list() const { return hero_list_; }
  const list& soldier_list() const { return soldier_list_; }
  // "key|exp," per entry without the last comma; empty for an empty list.
  std::string str_hero_list() const;
  std::string str_soldier_list() const;

 private:
  list hero_list_;
  list soldier_list_;
};

}  // namespace map

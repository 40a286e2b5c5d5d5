#pragma once
// The one access point to boss ingredients' table rows, names, pictures and
// counts. A change of their counts raises no event: screens read the counts
// when they are built.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "items/boss_ingredient_data.h"

namespace ns_boss_ingredient {

class boss_ingredient_mgr {
 public:
  static boss_ingredient_mgr& instance();

  static std::shared_ptr<boss_ingredient_data> get_data(int32_t in_index);
  // The sprite named by the index's number in BOSS_INGREDIENT_PIC; null for -1.
  static engine::sprite_ptr get_pic(int32_t in_index);
  // Empty without a table row.
  static std::string str_name(int32_t in_index);
  static int64_t get_count(int32_t in_index);

 private:
  boss_ingredient_mgr() = default;
};

}  // namespace ns_boss_ingredient

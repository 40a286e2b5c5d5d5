#pragma once
// The monster table "data/monster": one row per monster, keyed by its
// position in the file, which is the monster index. It answers the lists
// that summons and boss picks draw from.
#include <cstdint>
#include <vector>

#include "frame/local_data_abstract.h"
#include "units/monster_data.h"

namespace ns_unit::monster {

class local_data final : public local_json_data::local_data_abstract<monster_data, json_data> {
 public:
  static constexpr const char* TAG = "monster data";
  static constexpr const char* PATH = "data/monster";

  static local_data& instance();

  model_ptr make_data(const json_data* in_data) override;
  // Drops rows whose "i" is not their position; reports rows without a file
  // name (they make no unit).
  int load_complete() override;

  // NORMAL rows that may be summoned and have base stats, with that position
  // and range type (-1 matches any), in table order.
  std::vector<int32_t> get_normal_index_list_for_summon(int32_t in_pos_type, int32_t in_range_type) const;
  // Rows of the four boss types, in table order; rows with a passive skill
  // only when asked. MARTIN_KING joins without the summon test when allowed.
  std::vector<int32_t> get_boss_index_list(bool in_is_for_summon, bool in_is_include_martin_king,
                                           bool in_is_include_passive) const;

 private:
  local_data() : local_data_abstract(TAG, PATH) {}
};

}  // namespace ns_unit::monster

#pragma once
// A normal card's sub-row: the abilities an owned copy can roll. The
// position in the list is the ability list index owned cards and the server keep.
#include <cstdint>
#include <memory>
#include <vector>

#include "abilities/ability_paired_data.h"
#include "items/card_json_data.h"

namespace ns_card {

class card_normal_data {
 public:
  using ability_ptr = std::shared_ptr<const ns_ability::ability_stat_minmax_default_data>;

  card_normal_data() = default;
  // Deep copy: every entry is copied, so later table changes do not reach it.
  card_normal_data(const card_normal_data& in_src);
  card_normal_data& operator=(const card_normal_data&) = delete;

  bool load(const json_normal_data* in_data);
  // Appends an entry the ability range check accepts.
  bool ability_add(const ns_ability::ability_stat_minmax_default_data& in_entry);
  ability_ptr get_ability_using_index(int32_t in_list_index) const;
  // The entry's fixed numbers (index, range, range circle, target type, source
  // stat) as a held ability, for server values to be written into a copy.
  const ns_ability::ability_stat_data* get_prototype(int32_t in_list_index) const;

  int32_t index() const { return index_; }
  const std::vector<ability_ptr>& ability_list() const { return ability_list_; }
  bool has_ability() const { return !ability_list_.empty(); }

 private:
  int32_t index_ = -1;
  std::vector<ability_ptr> ability_list_;
  std::vector<ns_ability::ability_stat_data> prototypes_;
};

}  // namespace ns_card

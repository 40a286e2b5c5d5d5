#pragma once
// A row of the four stat-range tables: the main stat range, how many
// additional stats an item rolls and the candidates they are drawn from.
#include <cstdint>
#include <optional>
#include <vector>

#include "abilities/unit_stat_data.h"
#include "items/equipment_json_data.h"

namespace ns_equipment {

// The range record maker the stat tables use while loading.
class util_local_stat {
 public:
  // None when the stat index is -1 or either bound is negative.
  static std::optional<ns_unit::stat_minmax_data> make_stat(int32_t in_stat_index, float in_min, float in_max);
};

class equipment_stat_data {
 public:
  using add_stat_entry = std::optional<ns_unit::stat_minmax_data>;

  template <size_t N>
  int load(const json_stat_data_n<N>* in_data) {
    if (in_data == nullptr) return 0;
    std::vector<add_stat_entry> candidates;
    candidates.reserve(N);
    for (const json_add_stat& group : in_data->as) candidates.push_back(make_stat(group.i, group.mi, group.ma));
    load(in_data->i, make_stat(in_data->s_i, in_data->s_mi, in_data->s_ma), in_data->as_mn, in_data->as_mx,
         std::move(candidates));
    return 1;
  }
  void load(int32_t in_index, add_stat_entry in_stat, int32_t in_add_min, int32_t in_add_max,
            std::vector<add_stat_entry> in_add_stat_list);

  static add_stat_entry make_stat(int32_t in_stat_index, float in_min, float in_max) {
    return util_local_stat::make_stat(in_stat_index, in_min, in_max);
  }

  int32_t index() const { return index_; }
  const add_stat_entry& stat() const { return stat_; }
  int32_t add_stat_min() const { return add_stat_min_; }
  int32_t add_stat_max() const { return add_stat_max_; }
  // One entry per candidate group in key order; none where unusable.
  const std::vector<add_stat_entry>& add_stat_list() const { return add_stat_list_; }

 private:
  int32_t index_ = -1;
  add_stat_entry stat_;
  int32_t add_stat_min_ = 0;
  int32_t add_stat_max_ = 0;
  std::vector<add_stat_entry> add_stat_list_;
};

}  // namespace ns_equipment

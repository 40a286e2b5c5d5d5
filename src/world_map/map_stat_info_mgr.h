#pragma once
// The world map's collection counters: for each kind, what the player has
// and what exists. A have count is kept within 0..total.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"
#include "frame/shared_enums.h"

namespace map {

class map_stat_info {
 public:
  int32_t have_count() const { return have_count_; }
  // Limited to 0..total (below 0 gives 0, above the total the total).
  void set_have_count(int32_t in_value);
  int32_t total_count() const { return total_count_; }
  void set_total_count(int32_t in_value) { total_count_ = in_value; }

 private:
  int32_t have_count_ = 0;
  int32_t total_count_ = 0;
};

class map_stat_info_mgr {
 public:
  using stat_type = map_enum::stat_type;

  static map_stat_info_mgr& instance();

  const std::vector<stat_type>& index_list() const { return items_.index_list(); }
  // Rebuild the ten counters at 0.
  void init();
  void reset() { init(); }
  void reset_have_count();

  // Null for NONE or a missing kind.
  std::shared_ptr<map_stat_info> get_item(stat_type in_type) const;
  int32_t get_total_count(stat_type in_type) const;
  // False for a negative count or a missing kind.
  bool set_total_count(stat_type in_type, int32_t in_count);
  bool set_have_count(stat_type in_type, int32_t in_count);
  bool add_have_count(stat_type in_type);

 private:
  map_stat_info_mgr() { init(); }

  data_struct<stat_type, std::shared_ptr<map_stat_info>> items_;
};

}  // namespace map

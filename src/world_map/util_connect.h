#pragma once
// The map tool's link rules between stages: links point away from the start
// stage and two stages are linked at most once. A refused link toasts why.
#include <cstdint>

namespace map {

class stage_data_mgr;

class util_connect {
 public:
  explicit util_connect(const stage_data_mgr& in_table) : table_(in_table) {}

  bool connect(int32_t in_src, int32_t in_dest) const;
  bool disconnect_item(int32_t in_src, int32_t in_dest) const;
  // Whether src lists dest as previous or next; false for a negative dest.
  bool is_connected(int32_t in_src, int32_t in_dest) const;
  bool is_connected_next(int32_t in_src, int32_t in_dest) const;

 private:
  const stage_data_mgr& table_;
};

}  // namespace map

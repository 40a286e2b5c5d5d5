#pragma once
// The arena's entry counter as the server last reported it. The server
// counts the entries; the client only shows them.
#include <cstdint>
#include <string_view>

namespace ns_pvp_basic {

class pvp_basic_cooltime_mgr {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_cooltime_mgr";

  static pvp_basic_cooltime_mgr& instance();
  pvp_basic_cooltime_mgr(const pvp_basic_cooltime_mgr&) = delete;
  pvp_basic_cooltime_mgr& operator=(const pvp_basic_cooltime_mgr&) = delete;

  void init() { count_ = max_count_ = 0; }
  // Stores both numbers and raises the PvP cooldown event with the seconds
  // until the next entry comes back. True.
  bool set_info(int32_t in_count, int32_t in_max_count, int32_t in_remain_time);
  // One entry taken when one is left.
  bool use_count();

  int32_t count() const { return count_; }
  int32_t max_count() const { return max_count_; }
  bool is_enable_use() const { return count_ > 0; }

 private:
  pvp_basic_cooltime_mgr() = default;

  int32_t count_ = 0;
  int32_t max_count_ = 0;
};

}  // namespace ns_pvp_basic

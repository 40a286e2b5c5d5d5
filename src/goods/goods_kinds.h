#pragma once
// The 13 counted kinds the goods dispatcher reaches, one row each, in the
// order `reset_goods` resets them: reward type, highest index, whether the
// kind has the single entry 0, whether a failed subtraction may open the
// shortage popup, and the store's operations over 32-bit indices.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace ns_goods {

struct goods_kind {
  int32_t reward_type;
  int32_t highest_index;
  bool is_single_entry;  // index 0 only; get_value answers -1 for any other
  bool shortage_popup;   // false for the four free-pick ticket kinds and keys
  std::function<bool(int32_t in_index, int32_t in_count, bool in_need_save, bool in_is_send_server,
                     const std::string& in_reason)>
      add;
  std::function<bool(int32_t in_index, int32_t in_count, bool in_need_save, bool in_is_send_server,
                     const std::string& in_reason)>
      sub;
  std::function<bool(int32_t in_index, int32_t in_count)> set;
  std::function<int32_t(int32_t in_index)> get;
  std::function<void()> reset;
};

// The rows in reset order.
std::span<const goods_kind> goods_kinds();
// The row of a counted reward type; null for GOODS and every uncounted type.
const goods_kind* find_goods_kind(int32_t in_reward_type);

}  // namespace ns_goods

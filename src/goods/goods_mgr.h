#pragma once
// ns_goods::goods_mgr: reads and changes any amount addressed by a reward
// triple: the wallet (reward type GOODS, index = goods type 0..4) and the 13
// counted kinds (goods_kinds.h). It holds no amounts of its own.
//
// Counted kinds hold 32-bit counts: an add or subtraction of more than
// 2^31-1 is refused, and a server value above it is stored as 2^31-1.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/sprite.h"
#include "goods/goods_util_str.h"
#include "ui/pic_enums.h"

namespace ns_goods {

// What the dispatcher needs of later subsystems; each may stay empty.
struct goods_mgr_links {
  // The shop's goods shortage popup (goods type, needed amount); true when it
  // opened. Empty: no popup, false.
  std::function<bool(int32_t in_goods_type, int64_t in_needed)> show_goods_shortage_popup;
  // The display name of a reward kind's item (reward type, index); empty
  // text while unset.
  std::function<std::string(int32_t in_reward_type, int32_t in_index)> str_reward_name;
  // The shop on a tab (tab, popup layer, sub tab) and the ruby shop, which
  // the currency counters open; true when it opened.
  std::function<bool(int32_t in_tab, int32_t in_layer, int32_t in_sub_tab)> show_shop;
  std::function<bool()> show_ruby_shop;
};

class goods_mgr {
 public:
  static constexpr const char* SHORTAGE_COLOR = "#FF0000";

  static goods_mgr& instance();

  void set_links(goods_mgr_links in_links) { links_ = std::move(in_links); }
  const goods_mgr_links& links() const { return links_; }

  // Whether set_goods takes a value for (type, index) at all: a known kind,
  // an index from 0 to the kind's highest and a value not below 0.
  bool is_settable(int32_t in_type, int32_t in_index, int64_t in_value) const;
  // A server value. False for type -1, an index below 0 or above the kind's
  // highest, a negative value, an unknown type, or no change.
  bool set_goods(int32_t in_type, int32_t in_index, int64_t in_value);
  bool add_goods(int32_t in_type, int32_t in_index, int64_t in_value, const std::string& in_reason,
                 bool in_need_after_process, bool in_is_send_server);
  // A failed subtraction opens the shortage popup when asked, except for the
  // free-pick tickets and the keys.
  bool sub_goods(int32_t in_type, int32_t in_index, int64_t in_value, const std::string& in_reason,
                 bool in_need_after_process, bool in_is_send_server, bool in_use_shortage_popup);
  // The amount held (0 for a missing entry), -1 for type -1, an index below
  // 0, an uncounted type, or an index other than 0 of a single-entry kind.
  int64_t get_value(int32_t in_type, int32_t in_index) const;

  // GOODS: the shop's popup; other kinds: "NOT_ENOUGH_GOODS" in the common
  // popup. True when a popup opened.
  bool show_shortage_popup(int32_t in_type, int32_t in_index, int64_t in_needed) const;
  // The shortage text of a counted kind: {0} the reward name, {1} empty, {2}
  // the held amount in red, {3} the needed amount.
  std::string str_shortage(int32_t in_type, int32_t in_index, int64_t in_needed) const;

  // Currency and cost texts and sprites (goods_util_str.h).
  engine::sprite_ptr get_goods_pic(int32_t in_goods_type) const { return util_str_.get_goods_pic(in_goods_type); }
  engine::sprite_ptr get_goods_reward_pic(int32_t in_goods_type) const {
    return util_str_.get_goods_reward_pic(in_goods_type);
  }
  std::string str_goods(int32_t in_goods_type) const { return util_str_.str_goods(in_goods_type); }
  std::string str_goods(int32_t in_type, int32_t in_index, int64_t in_need) const {
    return util_str_.str_goods(in_type, in_index, in_need);
  }
  std::string str_cost(int32_t in_goods_type, int64_t in_cost, bool in_add_name) const {
    return util_str_.str_cost(in_goods_type, in_cost, in_add_name);
  }
  std::string str_cost(int32_t in_type, int32_t in_index, int32_t in_value, bool in_new_line) const {
    return util_str_.str_cost(in_type, in_index, in_value, in_new_line);
  }
  // The cost text of a shop row (any row type with goods_type() and cost(),
  // the shop's table rows): the currency form above; empty for no row.
  template <class ShopRow>
  std::string str_cost(const ShopRow* in_row, bool in_add_name) const {
    return in_row ? str_cost(in_row->goods_type(), in_row->cost(), in_add_name) : std::string();
  }

  // The wallet, then every counted kind, to 0. True.
  bool reset_goods();

 private:
  goods_mgr() = default;
  // The arguments every change shares: type not -1, index and value not negative.
  static bool is_valid_change(int32_t in_type, int32_t in_index, int64_t in_value);

  goods_mgr_links links_;
  util_str util_str_;
};

}  // namespace ns_goods

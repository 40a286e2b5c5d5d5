#pragma once
// A counted store whose kind has a single entry, index 0 (one-more tickets,
// dungeon keys): the index-free shortcuts all act on that entry.
#include <cstdint>
#include <string>

#include "goods/goods_info_mgr.h"

namespace ns_goods {

class goods_info_mgr_single : public goods_info_mgr<int32_t> {
 public:
  static constexpr int32_t DEFAULT_INDEX = 0;

  using goods_info_mgr<int32_t>::add_item;
  using goods_info_mgr<int32_t>::sub_item;
  using goods_info_mgr<int32_t>::set_item;
  using goods_info_mgr<int32_t>::get_item;
  using goods_info_mgr<int32_t>::get_count;

  bool add_item(int32_t in_count, bool in_need_save, bool in_is_send_server, const std::string& in_reason) {
    return add_item(DEFAULT_INDEX, in_count, in_need_save, in_is_send_server, in_reason);
  }
  bool sub_item(int32_t in_count, bool in_need_save, bool in_is_send_server, const std::string& in_reason) {
    return sub_item(DEFAULT_INDEX, in_count, in_need_save, in_is_send_server, in_reason);
  }
  bool set_item(int32_t in_count) { return set_item(DEFAULT_INDEX, in_count); }
  info_ptr get_item() const { return get_item(DEFAULT_INDEX); }
  int32_t get_count() const { return get_count(DEFAULT_INDEX); }

 protected:
  using goods_info_mgr<int32_t>::goods_info_mgr;
};

}  // namespace ns_goods

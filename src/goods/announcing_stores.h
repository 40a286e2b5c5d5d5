#pragma once
// The two announcing shapes of the counted stores: one that hands the
// changed index to its owner's link, and one that reads it and tells nobody.
#include <cstdint>

#include "goods/goods_info_mgr.h"
#include "goods/goods_store_links.h"

namespace ns_goods {

template <goods_store_links::announce goods_store_links::*Link>
class linked_goods_info_mgr : public goods_info_mgr<int32_t> {
 protected:
  using goods_info_mgr<int32_t>::goods_info_mgr;
  void onDispatchRefresh(const obj_list& in_list) override {
    int32_t index = 0;
    if (!index_of(in_list, index)) return;
    if (const auto& announce = goods_store_links::instance().*Link) announce(index);
  }
};

template <class T>
class quiet_goods_info_mgr : public goods_info_mgr<T> {
 protected:
  using goods_info_mgr<T>::goods_info_mgr;
  void onDispatchRefresh(const typename goods_info_mgr<T>::obj_list& in_list) override {
    T index{};
    this->index_of(in_list, index);
  }
};

}  // namespace ns_goods

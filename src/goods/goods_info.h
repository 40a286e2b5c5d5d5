#pragma once
// One entry of a counted store: an index and its 32-bit count (from 0).
#include <cstdint>

#include "frame/data_pairs.h"

namespace ns_goods {

template <class T>
class goods_info {
 public:
  explicit goods_info(T in_index) : data_(in_index, 0) {}

  T index() const { return data_.type(); }
  int32_t count() const { return data_.count(); }
  void set_count(int32_t in_count) { data_.set_count(in_count); }

 private:
  type_count_data<T> data_;
};

}  // namespace ns_goods

#pragma once
// The wallet's currencies: one item per storable goods type (every type but
// CASH), made at amount 0 in ascending order: GOLD, STAR_STONE, RUBY,
// KEY_STONE. Amounts are protected 64-bit values that never go negative.
#include <cstdint>
#include <memory>

#include "frame/data_struct.h"
#include "frame/encrypt_obj.h"
#include "ui/pic_enums.h"

namespace ns_goods {

// Goods types are equal when their values are; the hash is the value.
struct goods_type_comparer {
  std::size_t operator()(goods_enum::goods_type in_type) const { return static_cast<std::size_t>(in_type); }
  bool operator()(goods_enum::goods_type a, goods_enum::goods_type b) const {
    return static_cast<int32_t>(a) == static_cast<int32_t>(b);
  }
};

}  // namespace ns_goods

namespace ns_user {

class goods_item {
 public:
  explicit goods_item(ns_goods::goods_enum::goods_type in_type) : goods_type_(in_type), value_e_(0) {}

  ns_goods::goods_enum::goods_type goods_type() const { return goods_type_; }
  int64_t value() const { return value_e_.get_value(); }
  // A negative amount is ignored.
  void set_value(int64_t in_value) {
    if (in_value >= 0) value_e_.set_value(in_value, false);
  }

 private:
  ns_goods::goods_enum::goods_type goods_type_;
  encrypt_obj_long value_e_;
};

class goods_list {
 public:
  using item_ptr = std::shared_ptr<goods_item>;

  goods_list();

  // The item of a storable type; null for CASH and anything outside 0..4.
  item_ptr get_item(int32_t in_type) const;
  // 0 when the type has no item.
  int64_t get_value(int32_t in_type) const;

  // Adds a positive value. False, nothing stored, for a value of 0 or less,
  // a type without an item, or a sum past the 64-bit range.
  bool add(int32_t in_type, int64_t in_value);
  // Takes a positive value; false while the amount is short.
  bool sub(int32_t in_type, int64_t in_value);
  // A server value, clamped to at least 0. True when the amount changed.
  bool set(int32_t in_type, int64_t in_value);

 private:
  data_struct<ns_goods::goods_enum::goods_type, item_ptr, ns_goods::goods_type_comparer> items_;
};

}  // namespace ns_user

#pragma once
// A plain cost pair: a goods type (-1 when empty) and a 32-bit amount.
#include <cstdint>

#include "ui/pic_enums.h"

namespace ns_goods {

class goods_data {
 public:
  goods_data() = default;
  goods_data(goods_enum::goods_type in_type, int32_t in_value) : type_(in_type), value_(in_value) {}

  goods_enum::goods_type type() const { return type_; }
  int32_t value() const { return value_; }

 private:
  goods_enum::goods_type type_ = goods_enum::NONE;
  int32_t value_ = 0;
};

}  // namespace ns_goods

#pragma once
// The shop table "data/shop": record k is shop index k, what it sells, the
// currency it costs, its price and the amount sold.
#include <cstdint>

#include "frame/local_data_abstract.h"
#include "shop/shop_enum.h"

namespace ns_shop {

struct json_data {
  int32_t i = -1;
  int32_t cg = -1;
  int32_t g_t = -1;
  int32_t c = -1;
  int32_t v = -1;
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("cg", in_self.cg);
    in_visit("g_t", in_self.g_t);
    in_visit("c", in_self.c);
    in_visit("v", in_self.v);
  }
};

class shop_data {
 public:
  explicit shop_data(const json_data& in_data)
      : index_(static_cast<shop_enum::index>(in_data.i)),
        category_(static_cast<shop_enum::category>(in_data.cg)),
        goods_type_(in_data.g_t),
        cost_(in_data.c),
        value_(in_data.v) {}
  shop_enum::index index() const { return index_; }
  shop_enum::category category() const { return category_; }
  int32_t goods_type() const { return goods_type_; }
  int32_t cost() const { return cost_; }
  int32_t value() const { return value_; }

 private:
  shop_enum::index index_;
  shop_enum::category category_;
  int32_t goods_type_;
  int32_t cost_;
  int32_t value_;
};

class local_data final : public local_json_data::local_data_abstract<shop_data, json_data> {
 public:
  static constexpr const char* TAG = "shop data";
  static constexpr const char* PATH = "data/shop";
  static local_data& instance();
  model_ptr make_data(const json_data* in_data) override;
  // Lookups go by position: a record whose index is not its position is dropped.
  int load_complete() override;

 private:
  local_data() : local_data_abstract(TAG, PATH) {}
};

}  // namespace ns_shop

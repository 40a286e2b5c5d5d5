#pragma once
// The period packages the player owns and their progress (current day and
// last day), copied from the server's period answer.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"

namespace ns_goods_period {

class goods_period_enum {
 public:
  // NONE is 0 here.
  enum TYPE : int32_t { NONE = 0, TYPE_1 = 1, TYPE_2 = 2 };
};

struct goods_period_type_comparer {
  std::size_t operator()(goods_period_enum::TYPE in_type) const { return static_cast<std::size_t>(in_type); }
  bool operator()(goods_period_enum::TYPE a, goods_period_enum::TYPE b) const { return a == b; }
};

class goods_period_info {
 public:
  goods_period_info(goods_period_enum::TYPE in_type, int32_t in_current_day, int32_t in_max_day)
      : type_(in_type), current_day_(in_current_day), max_day_(in_max_day) {}
  goods_period_enum::TYPE type() const { return type_; }
  int32_t current_day() const { return current_day_; }
  int32_t max_day() const { return max_day_; }

 private:
  goods_period_enum::TYPE type_;
  int32_t current_day_ = -1;
  int32_t max_day_ = -1;
};

class goods_period_info_mgr {
 public:
  static goods_period_info_mgr& instance();

  int reset() { return items_.reset(); }
  // Refused (0) for NONE, a type already held, a current day below 1 or a
  // last day below 1 or below the current day.
  int load_from_server(goods_period_enum::TYPE in_type, int32_t in_current_day, int32_t in_max_day);
  // Null for NONE or a type not held.
  std::shared_ptr<const goods_period_info> get_item(goods_period_enum::TYPE in_type) const;
  const std::vector<goods_period_enum::TYPE>& index_list() const { return items_.index_list(); }

 private:
  goods_period_info_mgr() = default;
  data_struct<goods_period_enum::TYPE, std::shared_ptr<goods_period_info>, goods_period_type_comparer> items_;
};

}  // namespace ns_goods_period

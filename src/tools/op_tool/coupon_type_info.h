#pragma once
// One coupon type of the operator endpoint: its number (-1 until saved), its
// name, its use rule and its expiration date as typed (never parsed here).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace ns_op_tool::coupon::coupon_type {

// The use rule; NONE is 0 here. The endpoint decides what each rule means.
// (INFINITE, not INFINITY: the standard library defines that as a macro.)
enum class use_type : int32_t { NONE = 0, SAME_TYPE_ONCE = 1, INFINITE = 2, SAME_TYPE_ENABLE = 3 };

class coupon_type_info {
 public:
  coupon_type_info(int32_t in_no, std::string in_name, use_type in_use_type, std::string in_expiration_date)
      : no_(in_no), name_(std::move(in_name)), use_type_(in_use_type), expiration_date_(std::move(in_expiration_date)) {}

  int32_t no() const { return no_; }
  const std::string& name() const { return name_; }
  void set_name(std::string in_name) { name_ = std::move(in_name); }
  use_type get_use_type() const { return use_type_; }
  void set_use_type(use_type in_use_type) { use_type_ = in_use_type; }
  const std::string& expiration_date() const { return expiration_date_; }
  void set_expiration_date(std::string in_date) { expiration_date_ = std::move(in_date); }

 private:
  int32_t no_;
  std::string name_;
  use_type use_type_;
  std::string expiration_date_;
};

using coupon_type_info_ptr = std::shared_ptr<coupon_type_info>;

}  // namespace ns_op_tool::coupon::coupon_type

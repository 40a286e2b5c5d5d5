#pragma once
// Makes new units of one kind from make data; the per-type factories load the
// kind's object template. The base makes nothing.

#include <string>

#include "units/unit_make_data.h"

namespace ns_unit {

class unit;

class unit_factory {
 public:
  explicit unit_factory(std::string in_tag) : tag_(std::move(in_tag)) {}
  virtual ~unit_factory() = default;

  virtual unit* make(const unit_make_data&) { return nullptr; }
  // Drops a failure reason; false.
  static bool set_fail_log(const std::string&) { return false; }
  const std::string& tag() const { return tag_; }

 private:
  std::string tag_;
};

}  // namespace ns_unit

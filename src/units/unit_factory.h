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
  // The object template make would build for this make data; empty when it
  // builds from none (then any pooled unit of the kind fits).
  virtual std::string template_path(const unit_make_data&) const { return {}; }
  // Drops a failure reason; false.
  static bool set_fail_log(const std::string&) { return false; }
  const std::string& tag() const { return tag_; }

 private:
  std::string tag_;
};

}  // namespace ns_unit

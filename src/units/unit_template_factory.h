#pragma once
// The factory of one unit type: loads the kind's object template
// "unit/{type}/normal/{file}" at once, builds it under the unit manager's
// parent object and initialises the template's unit component with the make
// data as a first init. The object template decides the unit's class.

#include "units/unit_factory.h"

namespace ns_unit {

class unit_template_factory : public unit_factory {
 public:
  unit_template_factory(std::string in_tag, unit_enum::unit_type in_unit_type)
      : unit_factory(std::move(in_tag)), unit_type_(in_unit_type) {}

  // None without a template loader, path, template or unit component, or when
  // the first init fails (the object is then destroyed).
  unit* make(const unit_make_data& in_make_data) override;
  std::string template_path(const unit_make_data& in_make_data) const override;

 protected:
  // Loads that template at once and initialises its unit component.
  static unit* make_using_path(const std::string& in_path, const unit_make_data& in_make_data);

 private:
  unit_enum::unit_type unit_type_;
};

}  // namespace ns_unit

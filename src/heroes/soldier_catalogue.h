#pragma once
// The soldier kinds as the unit manager asks for them: rows of the soldier table.
#include "heroes/soldier_local_data.h"
#include "units/unit_catalogue.h"

namespace ns_unit::soldier {

class soldier_catalogue final : public ns_unit::unit_catalogue {
 public:
  const ns_unit::unit_local_data* get_local_data(int32_t in_index) const override {
    return local_data::instance().get_data_using_index(in_index).get();
  }
};

}  // namespace ns_unit::soldier

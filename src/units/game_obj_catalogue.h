#pragma once
// The battlefield object kinds as the unit manager asks for them: rows of the object table.
#include "units/game_obj_mgr.h"
#include "units/unit_catalogue.h"

namespace ns_unit::game_obj {

class game_obj_catalogue final : public ns_unit::unit_catalogue {
 public:
  const ns_unit::unit_local_data* get_local_data(int32_t in_index) const override {
    return game_obj_mgr::instance().get_data(in_index).get();
  }
  bool is_tanker(int32_t in_index) const override { return game_obj_mgr::is_tanker(in_index); }
};

}  // namespace ns_unit::game_obj

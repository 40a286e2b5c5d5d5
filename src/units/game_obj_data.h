#pragma once
// One row of the battlefield object table: the unit row; its "d_d" is the
// object's default direction (NONE, LEFT or RIGHT).
#include "units/game_obj_enum.h"
#include "units/game_obj_json_data.h"
#include "units/unit_local_data.h"

namespace ns_unit::game_obj {

class game_obj_data : public ns_unit::unit_local_data {
 public:
  // False for no record. A direction outside 0..2 is reported under the
  // table's tag with the row's "i" and leaves the kind's default.
  bool load(const json_data* in_data);
  game_obj_enum::index game_obj_index() const { return static_cast<game_obj_enum::index>(index()); }
};

}  // namespace ns_unit::game_obj

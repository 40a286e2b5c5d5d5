#pragma once
// The equipment lists' sort chooser: grade, level, then the five main stats.
#include "ui/sort_abstract.h"

namespace engine {
class game_object;
}

namespace ns_equipment {

class sort_equipment final : public sort_abstract {
 protected:
  void init_sort_type_list() override;
};

// Puts the chooser with its drop-down on the object.
sort_equipment* build_sort_equipment(engine::game_object& io_obj);

}  // namespace ns_equipment

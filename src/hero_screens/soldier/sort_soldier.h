#pragma once
// The sort chooser of soldier lists: by type, by level, party first. It
// picks no order itself; the list holding it sets one.
#include "ui/sort_abstract.h"

namespace engine {
class game_object;
}

namespace ns_soldier_ui {

class sort_soldier final : public sort_abstract {
 public:
  // The chooser and its drop-down on in_obj, filled; null without an object.
  static sort_abstract* make(engine::game_object* in_obj);

 protected:
  void init_sort_type_list() override;
};

}  // namespace ns_soldier_ui

#pragma once
// hero_sort_lv: the hero lists' sort control offering the level order only,
// the order the replace list falls back to without a control. The hero
// lists of the formation editor use it until the hero screens' sort chooser
// (party, DPS, level, type) takes its place.
#include "ui/sort_abstract.h"

namespace engine {
class game_object;
}

namespace ns_party {

class hero_sort_lv final : public sort_abstract {
 public:
  // The control and its drop-down on in_obj, filled; null without an object.
  static sort_abstract* make(engine::game_object* in_obj);

 protected:
  void init_sort_type_list() override;
};

}  // namespace ns_party

#pragma once
// sort_hero: the hero lists' sort chooser with the orders PARTY, DPS, LV and
// TYPE, in that order. The all-heroes grid and the party screens' hero lists place it.
#include "ui/sort_abstract.h"

namespace engine {
class game_object;
}

namespace ns_hero_ui {

class sort_hero final : public sort_abstract {
 public:
  // The chooser and its drop-down on in_obj, filled; null without an object.
  static sort_abstract* make(engine::game_object* in_obj);

 protected:
  void init_sort_type_list() override;
};

}  // namespace ns_hero_ui

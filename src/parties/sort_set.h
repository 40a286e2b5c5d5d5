#pragma once
// ns_party::sort_set: the set chooser of one battle scene: SET_1 alone for a
// guild scene, SET_ATTACK and SET_DEFENSE for the arena, SET_1..SET_5 for
// every other scene (the set counts of the party stores).
#include <cstdint>

#include "ui/sort_abstract.h"

namespace ns_party {

class sort_set : public sort_abstract {
 public:
  // Rebuilds the list for the scene and redraws the options. False (nothing
  // changed) when the scene has no chooser entry.
  bool refresh(int32_t in_scene);
  // Rebuilds the list; false for scene -1.
  bool refresh_sort_type(int32_t in_scene);
  // The set of the chosen entry: SET_1..SET_5 give 0..4, SET_ATTACK 0,
  // SET_DEFENSE 1; -1 for anything else.
  int32_t current_set_index() const;

 protected:
  // An empty list; refresh fills it.
  void init_sort_type_list() override { create_sort_type_list(); }
};

}  // namespace ns_party

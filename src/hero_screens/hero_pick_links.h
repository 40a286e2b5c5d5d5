#pragma once
// What the pick shop builds into the hero screens: the hero pick part under
// the all-heroes popup's "pick" object (a part_abstract the tab set shows
// and refreshes). Filled in app/. Empty, the object carries a bare part and
// the PICK tab shows nothing.
#include <functional>

namespace engine {
class game_object;
}

namespace ns_hero_ui {

struct hero_pick_links {
  using builder = std::function<void(engine::game_object& io_obj)>;

  builder build_pick_part;

  static hero_pick_links& instance();
  void reset_to_defaults() { *this = hero_pick_links{}; }
};

}  // namespace ns_hero_ui

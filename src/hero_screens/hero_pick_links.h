#pragma once
// What the pick shop lends the hero screens: the hero pick part under the
// all-heroes popup's "pick" object (a part_abstract the tab set shows and
// refreshes) and its purchase confirmation. Filled in app/. Empty, the
// object carries a bare part and the PICK tab shows nothing, and a pick
// again does nothing.
#include <functional>

namespace engine {
class game_object;
}

namespace ns_hero_ui {

struct hero_pick_links {
  using builder = std::function<void(engine::game_object& io_obj)>;

  builder build_pick_part;
  // The pick shop's purchase confirmation of a shop row and sub type; runs
  // in_on_confirm once the player confirms. False when it did not ask.
  std::function<bool(int32_t in_shop_index, int32_t in_sub_type, std::function<void()> in_on_confirm)> pick_confirm;

  static hero_pick_links& instance();
  void reset_to_defaults() { *this = hero_pick_links{}; }
};

}  // namespace ns_hero_ui

#pragma once
// What the pick shop lends the hero screens: the hero pick part under the
// all-heroes popup's "pick" object (a part_abstract the tab set shows and
// refreshes), its purchase confirmation, and the free pick contents the
// free-pick popup shows. Filled in app/. Empty, the object carries a bare
// part and the PICK tab shows nothing, a pick again does nothing and the
// free-pick popup is refused.
#include <cstdint>
#include <functional>
#include <string>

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

  // The template of the free pick contents of a pick kind (normal, select,
  // select-not-have); empty when there is none.
  std::function<std::string(int32_t in_pick_type)> free_contents_template;
  // Fills contents made from that template; false when they cannot show.
  std::function<bool(engine::game_object& io_contents)> refresh_free_contents;
  // The contents' pick button object; null when they have none.
  std::function<engine::game_object*(engine::game_object& in_contents)> free_contents_pick_button;

  static hero_pick_links& instance();
  void reset_to_defaults() { *this = hero_pick_links{}; }
};

}  // namespace ns_hero_ui

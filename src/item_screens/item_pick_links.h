#pragma once
// What the pick shop lends the item screens: the purchase confirmation of a
// pick, which the card overview's pick buttons ask before a paid pick.
// Filled in app/. Empty, a paid pick from those buttons is refused with one
// diagnostics line and nothing is paid or sent.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class game_object;
}

namespace ns_item_ui {

struct item_pick_links {
  // The pick shop's confirmation of a shop row and sub type; runs
  // in_on_confirm once the player confirms. False when it did not ask.
  std::function<bool(int32_t in_shop_index, int32_t in_sub_type, std::function<void()> in_on_confirm)> pick_confirm;

  // The pick shop's pick panels under CARD_MANAGE's and EQUIPMENT_MANAGE's
  // "pick" objects (a part_abstract the tab set shows and refreshes). Empty,
  // the object carries a bare part and the PICK tab shows nothing.
  using builder = std::function<void(engine::game_object& io_obj)>;
  builder build_card_pick_part;
  builder build_equipment_pick_part;

  // The pick shop's seven equipment free entry templates, by ticket kind
  // (one per family: normal, above B, above A, select B, select A, premium,
  // low); empty when the kind has none.
  std::function<std::string(int32_t in_pick_type)> equipment_free_contents_template;
  // Fills an entry made from such a template for an equipment type (-1 all);
  // false when it cannot show.
  std::function<bool(engine::game_object& io_contents, int32_t in_equipment_type)> refresh_equipment_free_contents;
  // The entry's pick button object; null when it has none.
  std::function<engine::game_object*(engine::game_object& in_contents)> equipment_free_contents_pick_button;

  // The pick shop's three free card entry templates by card pick type
  // (NORMAL, SELECT_NOT_HAVE, SELECT); empty for other types.
  std::function<std::string(int32_t in_pick_type)> card_free_contents_template;
  // Fills an entry made from such a template (its ticket count); false when it cannot show.
  std::function<bool(engine::game_object& io_contents)> refresh_card_free_contents;
  // The entry's pick button object; null when it has none.
  std::function<engine::game_object*(engine::game_object& in_contents)> card_free_contents_pick_button;

  static item_pick_links& instance();
  void reset_to_defaults() { *this = item_pick_links{}; }
};

}  // namespace ns_item_ui

#pragma once
// What the party load popup uses of the world map: the stage select popup's
// card list, which the popup's card control shows for a deck; of the guild
// war: the region whose defence deck holds a card. Empty: the list stays as
// it is, and no card stands in a region.
#include <cstdint>
#include <functional>

namespace engine {
class game_object;
}

namespace ns_party::load {

struct party_load_links {
  // World map: the card list widget on the object shows the deck (scene, set).
  std::function<void(engine::game_object* in_card_list, int32_t in_scene, int32_t in_set)> card_list_refresh;
  // Guild war: the stage of the region whose defence deck holds the card, -1 for none.
  std::function<int32_t(int32_t in_inventory_index)> card_region_stage;

  static party_load_links& instance();
};

}  // namespace ns_party::load

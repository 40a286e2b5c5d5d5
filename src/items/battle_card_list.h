#pragma once
// A side's battle cards, in the slot order of the deck they came from. The
// battle side makes them when its READY state starts (`make_cards`) and
// advances them in its update; the player's side before the opponent's.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "frame/shared_enums.h"
#include "items/battle_card.h"

namespace ns_card::obj {

class card_list {
 public:
  using team_type = ns_team::team_enum::team_type;

  explicit card_list(team_type in_team);
  ~card_list();
  card_list(const card_list&) = delete;
  card_list& operator=(const card_list&) = delete;

  void init();
  // Disposes every card and empties the list. True.
  bool reset();
  // Disposes every card, then empties the list or, with in_is_null, drops it.
  void dispose_items(bool in_is_null);
  void dispose() { dispose_items(true); }

  // Resets the list and adds a card for every filled slot of the side's
  // current deck of the current party scene, in slot order; false without a deck.
  bool make_cards();
  // False for no card, a dropped list or a second card of one catalogue card.
  bool make_item(const std::shared_ptr<card_info>& in_card_info);
  bool is_exist_item(int32_t in_card_index) const;
  // Null for an index outside the list.
  card* get_item(int32_t in_list_index) const;
  card* get_item_using_inventory_index(int32_t in_inventory_index) const;
  // Advances every card in list order; false for no list or an empty one.
  bool update(float in_time_elapsed);

  int32_t count() const { return items_ ? static_cast<int32_t>(items_->size()) : 0; }
  team_type team() const { return team_; }

 private:
  std::optional<std::vector<std::unique_ptr<card>>> items_;
  team_type team_ = ns_team::team_enum::NONE;
};

}  // namespace ns_card::obj

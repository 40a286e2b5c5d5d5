#pragma once
// The tutorials a stage clear's rewards start: a free hero pick, a free ring
// pick equipped on TIRN, hidden equipment and its analysis ticket, two free
// card picks placed in the deck, a reward box; each from the reward picture
// on the clear result back to its next-stage button. And the note on a
// picked hero that was owned already. Every line is the guide's, on the left.
#include <cstdint>

#include "frame/multicast_event.h"
#include "items/card_equip_enum.h"
#include "stories/tutorials/script_step.h"

namespace ns_tutorial {

class tuto_type_hero_free final : public tuto_type_abstract_table {
 public:
  tuto_type_hero_free();
};

// Leaves automatic skill use off.
class tuto_type_hero_same final : public tuto_type_abstract_table {
 public:
  tuto_type_hero_same();

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

class tuto_type_equipment_free final : public tuto_type_abstract_table {
 public:
  static constexpr int32_t CLICK_TALK_STEP = 24;
  tuto_type_equipment_free();
  // The click line only where a double click selects (the PC build).
  bool set_step(int32_t in_step, const std::any& in_data) override;
};

// Grants its analysis ticket and records itself at the opening, so a skip
// or a replay never grants it twice.
class tuto_type_equipment_hidden final : public tuto_type_abstract_table {
 public:
  static constexpr int32_t TICKET_COUNT = 1;
  tuto_type_equipment_hidden();

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

// Follows the player's card selection from creation to disposal, and places
// a MONSTER card in its own slot.
class tuto_type_card_free final : public tuto_type_abstract_table {
 public:
  static constexpr int32_t CHECK_EQUIP_STEP = 9;
  static constexpr int32_t FIND_CARD_STEP = 19;
  static constexpr int32_t MONSTER_SLOT = ns_card_equip::card_equip_enum::MONSTER_CARD_SLOT_INDEX;
  tuto_type_card_free();
  ~tuto_type_card_free() override { remove_event(); }
  bool set_step(int32_t in_step, const std::any& in_data) override;
  void dispose() override { remove_event(); }

  bool add_event();
  bool remove_event();
  void onEquipSelect(int32_t in_inventory_index, ns_card_equip::card_equip_enum::equip_type in_equip_type);
  void onEquipCancel() { select_inventory_index_ = -1; }
  // The deck of the current party scene's current set holds a card.
  static bool check_already_equip();
  // -1 without a selection; the monster slot for a MONSTER card; else the default.
  int32_t find_proper_slot_index(int32_t in_default_slot) const;
  int32_t select_inventory_index() const { return select_inventory_index_; }
  bool is_already_equip() const { return is_already_equip_; }

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;

 private:
  bool is_already_equip_ = false;
  int32_t select_inventory_index_ = -1;
  bool did_add_event_ = false;
  subscription on_select_;
  subscription on_cancel_;
};

class tuto_type_reward_box final : public tuto_type_abstract_table {
 public:
  tuto_type_reward_box();
};

void register_reward_pick_scripts();

}  // namespace ns_tutorial

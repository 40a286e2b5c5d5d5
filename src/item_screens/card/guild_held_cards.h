#pragma once
// The guild deck popup's card inventory: the player's cards that may still go
// into the edited guild deck, in the chosen order (the level first), with a
// filter (on from the start) that also leaves out every card in a region's
// deck. A tap arms a card as in the deck editor's held list.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "item_screens/card/held_cards.h"
#include "item_screens/card/sort_card.h"
#include "ui/check_box.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"

namespace ns_card_ui::manage_guild::party::inventory::have {

class list : public manage::party::inventory::have::list {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage_guild.party.inventory.have.list";

  // False for no sort type or no card.
  int remake_items(int32_t in_stage, int32_t in_sort_type, bool in_is_empty_only);

 protected:
  manage::party::inventory::have::item* MakeItem(ListView::ListViewItemTemplate& in_template) override;
  // The slot row drops what it had armed before the new card is armed.
  void before_pick_other() override;
};

class have : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage_guild.party.inventory.have.have";

  void init() override;
  bool add_event() override;
  // (stage); false without it.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  int remake_list();
  void onSortRefresh(ns_sort::sort_enum::type) { remake_list(); }
  void onFilterSelect(bool) { remake_list(); }
  void onEquipItemRefresh(int32_t, int32_t);
  void onGuildEquipItemRefresh(int32_t in_stage);

  int32_t sort_type() const;
  bool is_empty_only() const;
  list* card_list() const { return list_.get(); }
  sort_card* sort_list() const { return sort_list_.get(); }
  check_box* slot_empty_only() const { return slot_empty_only_.get(); }
  int32_t stage_index() const { return stage_index_; }

 private:
  engine::ref<list> list_;
  engine::ref<sort_card> sort_list_;
  engine::ref<check_box> slot_empty_only_;
  int32_t stage_index_ = -1;
  bool did_first_refresh_ = false;
};

}  // namespace ns_card_ui::manage_guild::party::inventory::have

namespace ns_card_ui::manage_guild::party::inventory {

// The one-tab holder of the guild inventory; it follows the guild inventory refreshes.
class inventory : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr int32_t TYPE_HAVE = 0;

  bool add_event() override;
  void dispose() override;
  int set_type(int32_t in_type);
  void onClickTab(int32_t in_type) { set_type(in_type); }
  int refresh_current_type();
  void reset() { set_type(TYPE_HAVE); }
  void onInventoryRefresh(int32_t, int32_t);
  void onGuildInventoryRefresh(int32_t in_stage);
  int32_t stage_index() const { return stage_index_; }

 protected:
  void awake() override;

 private:
  part_base<int32_t> part_base_;
  int32_t stage_index_ = -1;
};

}  // namespace ns_card_ui::manage_guild::party::inventory

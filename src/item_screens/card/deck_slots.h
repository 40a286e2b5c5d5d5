#pragma once
// The deck editor's slot row: the five slots of the edited set. A card armed
// from the held list, from a slot or by the popup's pre-selection marks the
// slots that take it; a tap on a slot then asks for the placement (event
// equip_set), which the editor hands to the deck's placement entry point.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "item_screens/card/card_contents.h"
#include "items/card_equip_enum.h"
#include "ui/btn_common.h"
#include "item_screens/card/card_list_view.h"
#include "ui/list_view_item.h"
#include "ui/tutorial_enum.h"

namespace ns_card_equip {
class card_equip_info;
}

namespace ns_card_ui::manage::party::equip {

class item_data : public ListView::ListViewItemData {
 public:
  item_data(int32_t in_slot_index, int32_t in_inventory_index)
      : slot_index_(in_slot_index), inventory_index_(in_inventory_index) {}
  int32_t slot_index() const { return slot_index_; }
  int32_t inventory_index() const { return inventory_index_; }

 private:
  int32_t slot_index_ = -1;
  int32_t inventory_index_ = -1;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage.party.equip.item";
  static constexpr float MARKED_EMPTY_ALPHA = 0.5f;

  multicast_event<void(item*)> event_click;
  multicast_event<void(item*)> event_unequip_click;
  multicast_event<void(item*)> event_cancel_click;

  bool init() override;
  bool refresh() override;
  void dispose() override;
  void reset();
  void select();
  void unselect();
  void set_state_equip();
  void set_state_none();
  void set_new_false();
  // The guild row marks no new cards.
  void set_shows_new_mark(bool in_value) { shows_new_mark_ = in_value; }

  void onContentsClick();
  void onClick();
  void onUnequipClick();
  void onCancelClick();
  void onInfoClick();

  int32_t inventory_index() const { return data() ? data()->inventory_index() : -1; }
  int32_t slot_index() const { return data() ? data()->slot_index() : -1; }
  bool is_empty() const;
  bool interactable() const { return false; }
  btn_common* btn_empty() const { return btn_empty_.get(); }
  engine::image* img_empty() const { return img_empty_.get(); }
  overview::contents_have* contents() const { return contents_.get(); }
  engine::game_object* img_arrow() const { return img_arrow_.get(); }
  engine::game_object* btn_unequip() const { return btn_unequip_.get(); }

 private:
  void set_visible(const engine::ref<engine::game_object>& in_obj, bool in_is_visible);

  engine::ref<engine::game_object> contents_obj_, btn_unequip_, btn_cancel_, btn_info_, img_arrow_, symbol_new_;
  bool shows_new_mark_ = true;
  engine::ref<engine::image> img_empty_;
  engine::ref<btn_common> btn_empty_;
  engine::ref<overview::contents_have> contents_;
  subscription contents_click_;
  subscription empty_click_;
};

class list : public card_list_view<item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage.party.equip.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/card/equip_item";
  enum class state : int32_t { NONE = 0, EQUIP = 1 };

  bool add_event() override;
  void dispose() override;

  int remake_items(int32_t in_scene, int32_t in_set);
  // One slot per key of in_deck (none for no deck), nothing armed or picked.
  int remake_items_of(const ns_card_equip::card_equip_info* in_deck);
  void onItemClick(item* in_item);
  void onItemUnequipClick(item* in_item);
  void onItemCancelClick(item* in_item);
  void onEquipSelect(int32_t in_inventory_index, ns_card_equip::card_equip_enum::equip_type in_type);
  void onEquipCancel();
  void set_state(state in_state);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);
  bool tuto_find_item(int32_t in_slot);

  // The armed card's type; -1 when nothing is armed or the card is not held.
  int32_t card_type_for_equip() const;
  state current_state() const { return current_state_; }
  int32_t inventory_index_for_equip() const { return inventory_index_for_equip_; }
  item* select_item() const { return select_item_.get(); }
  item* slot_view(int32_t in_slot) const;

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;
  // What differs in the guild deck popup's row: before a filled slot's card
  // is picked (FROM_PARTY), whether a tap is a CARD_FREE tutorial step, and
  // whether slots mark new cards.
  virtual void before_pick_other() {}
  virtual bool is_tutorial_step() const { return true; }
  virtual bool shows_new_marks() const { return true; }

 private:
  void set_state_equip();
  void set_state_none();
  void unselect_current_item();

  engine::ref<item> select_item_;
  int32_t inventory_index_for_equip_ = -1;
  state current_state_ = state::NONE;
};

// The slot panel: rebuilds its list when the edited set's slots change.
class equip : public ns_custom::callback::ComponentCustomCallback {
 public:
  bool add_event() override;
  void onRefresh(int32_t in_scene, int32_t in_set);
  list* slot_list() const { return list_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<list> list_;
};

}  // namespace ns_card_ui::manage::party::equip

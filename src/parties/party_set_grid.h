#pragma once
// The party grid (nine slots, "item0".."item8") and the joker row (five
// slots, "items_0".."items_4") of the formation editor. Both turn taps into
// the party manager's pick, cancel and placement events and never change a
// party themselves; they are rebuilt from the store on every item refresh.
// The bases serve the guild war's region lists, which set use_injury_.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "frame/battle_enums.h"
#include "parties/party_enum.h"
#include "ui/pic_units.h"
#include "ui/tutorial_enum.h"

namespace ns_party {
class party_info_abstract;
}

namespace map::stage_select::party_set {

// What a grid slot and a joker slot share: picture ("pic"), remove button
// ("btn_unequip"), target arrow ("img_arrow"), injury cooldown
// ("txt_injury_cooltime") and new mark ("symbol_new").
class slot_item_abstract : public engine::component {
 public:
  // Needs the player's record of the hero, else 0 and nothing changes.
  bool set_info(int32_t in_hero_index, bool in_use_injury, bool in_is_enable_unequip);
  // Clears the picture, hides the injury text and the new mark.
  void reset();
  // Shows the remove button (when enabled) and hides the arrow.
  virtual void select();
  virtual void unselect();
  void set_visible_arrow(bool in_is_visible);
  void set_visible_unequip(bool in_is_visible);
  void refresh_injury_cooltime();

  int32_t hero_index() const { return hero_index_; }
  int32_t slot_index() const { return slot_index_; }
  void set_slot_index(int32_t in_slot) { slot_index_ = in_slot; }
  virtual bool is_empty() const { return hero_index_ == -1; }

  ns_pic::pic_hero* pic() const { return pic_.get(); }
  engine::game_object* btn_unequip() const;
  engine::game_object* img_arrow() const;
  engine::text* txt_injury_cooltime() const { return txt_injury_cooltime_.get(); }

 protected:
  void awake() override;
  virtual void onClick() = 0;

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::button> btn_unequip_;
  engine::ref<engine::image> img_arrow_;
  engine::ref<engine::text> txt_injury_cooltime_;
  engine::ref<engine::image> symbol_new_;
  int32_t hero_index_ = -1;
  int32_t slot_index_ = -1;
  bool is_enable_unequip_ = true;
};

class party_item : public slot_item_abstract {
 public:
  multicast_event<void(party_item*)> event_click;
  void onClick() override;
  // The remove button: the slot's placement with hero -1.
  void onUnequipClick();

 protected:
  void awake() override;
};

class joker_item : public slot_item_abstract {
 public:
  multicast_event<void(joker_item*)> event_click;
  multicast_event<void(joker_item*)> event_unequip_click;
  multicast_event<void(joker_item*)> event_cancel_click;
  void onClick() override;
  void onUnequipClick();
  void onCancelClick();
  bool is_empty() const override { return hero_index() < 0; }
  // The cancel button ("btn_cancel") shows only on the joker whose hero is
  // picked, beside its remove button: with no pick it would end nothing.
  void select() override;
  void unselect() override;
  engine::game_object* btn_cancel() const;

 protected:
  void awake() override;

 private:
  engine::ref<engine::button> btn_cancel_;
};

// The shared pick state and item bookkeeping of the grid and the row.
template <class Item>
class slot_list_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  enum state { NONE = 0, EQUIP = 1 };

  // The item template's path (set by the editor's template).
  void set_item_template(std::string_view in_path) { item_template_ = in_path; }

  virtual void init() { items_.clear(); }
  // Destroys the old items and makes count new ones from the template,
  // named by position with slot index = position. 0 (none made) for a count
  // below 1 or no template.
  int init_items(int32_t in_count);
  bool set_info(int32_t in_position, int32_t in_hero_index);
  Item* get_item(int32_t in_position) const;
  Item* get_item_by_hero(int32_t in_hero_index) const;
  int32_t item_count() const { return static_cast<int32_t>(items_.size()); }
  void reset();
  void dispose() override;

  int32_t hero_index_for_equip() const { return hero_index_for_equip_; }
  state current_state() const { return current_state_; }
  Item* select_item() const { return select_item_.get(); }
  bool use_injury() const { return use_injury_; }

  void onInjuryCooltimeRefresh(ns_unit::hero::hero_enum::index in_hero);
  void onHeroRefresh(ns_unit::hero::hero_enum::index in_hero);

 protected:
  // Name of the item at a position ("item{0}" or "items_{0}").
  virtual std::string item_name(int32_t in_position) const = 0;
  virtual void hook(Item* in_item) = 0;
  // Fills the items from my party store's set; 0 without a party or slots.
  int refresh_from_store(int32_t in_scene, int32_t in_set, bool in_is_party);
  // The same from any party (a guild region's defence); 0 for none or no slots.
  int refresh_from_party(const ns_party::party_info_abstract* in_info, bool in_is_party);
  // Picked hero -1, state NONE, the selected item unselected, every mark hidden.
  void clear_pick();
  void unselect_selected();
  void hide_marks();

  std::vector<engine::ref<Item>> items_;
  int32_t hero_index_for_equip_ = -1;
  state current_state_ = NONE;
  engine::ref<Item> select_item_;
  bool use_injury_ = false;

 private:
  std::string item_template_;
};

class party_list_abstract : public slot_list_abstract<party_item> {
 public:
  bool add_event() override;
  bool remove_event() override;
  virtual int refresh(int32_t in_scene, int32_t in_set);
  // EQUIP marks the items for the picked hero; another state clears the pick.
  void set_state(state in_state, int32_t in_hero_index = -1);
  bool is_full() const { return is_full_; }

  void onRefresh(int32_t in_scene, int32_t in_set, bool in_is_force);
  void onEquipSelect(int32_t in_hero_index, ns_party::party_enum::equip_type in_type);
  void onEquipCancel();
  void onItemClick(party_item* in_item);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);

 protected:
  void awake() override;
  std::string item_name(int32_t in_position) const override { return "item" + std::to_string(in_position); }
  void hook(party_item* in_item) override;

 private:
  void set_state_equip();

 protected:
  // The grid from the party, recording whether its party slots are full.
  int refresh_grid(const ns_party::party_info_abstract* in_info);

 private:
  bool is_full_ = false;
};

class party_list final : public party_list_abstract {};

class joker_list_abstract : public slot_list_abstract<joker_item> {
 public:
  bool add_event() override;
  bool remove_event() override;
  virtual int refresh(int32_t in_scene, int32_t in_set);

  void onRefresh(int32_t in_scene, int32_t in_set, bool in_is_force);
  void onEquipSelect(int32_t in_hero_index, ns_party::party_enum::equip_type in_type);
  void onEquipCancel();
  void onItemClick(joker_item* in_item);
  void onItemUnequipClick(joker_item* in_item);
  void onItemCancelClick(joker_item* in_item);

 protected:
  void awake() override;
  std::string item_name(int32_t in_position) const override { return "items_" + std::to_string(in_position); }
  void hook(joker_item* in_item) override;
};

class joker_list final : public joker_list_abstract {};

}  // namespace map::stage_select::party_set

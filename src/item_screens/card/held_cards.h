#pragma once
// The deck editor's held-card list: the player's cards not in the edited set,
// in the chosen order (the level first). A tap arms a card for placement
// (event equip_select from the list), a second tap or its cancel button
// disarms it; a rebuild keeps the armed card drawn picked.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "item_screens/card/card_contents.h"
#include "item_screens/card/sort_card.h"
#include "item_screens/card/card_list_view.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/tutorial_enum.h"

namespace ns_card {
class card_info;
}

namespace ns_card_ui::manage::party::inventory::have {

class item_data : public ListView::ListViewItemData {
 public:
  explicit item_data(std::shared_ptr<ns_card::card_info> in_card) : card_info_(std::move(in_card)) {}
  const std::shared_ptr<ns_card::card_info>& card_info() const { return card_info_; }
  int32_t inventory_index() const;
  int32_t card_index() const;
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  std::shared_ptr<ns_card::card_info> card_info_;
  bool is_select_ = false;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage.party.inventory.have.item";
  static constexpr float SELECT_SCALE = 1.35f;

  multicast_event<void(item_data*)> event_click;

  bool init() override;
  bool refresh() override;
  void dispose() override;
  void select(bool in_change_data);
  void unselect(bool in_change_data);
  void refresh_pos();
  void onContentsClick();
  void onCancelClick() { onContentsClick(); }
  void onInfoClick();

  int32_t inventory_index() const { return data() ? data()->inventory_index() : -1; }
  overview::contents_abstract* contents() const { return contents_.get(); }
  bool interactable() const { return false; }
  // The guild deck's list draws its cards in the guild form (marks for any guild deck).
  void set_guild_form(bool in_is_guild) { is_guild_form_ = in_is_guild; }

 private:
  void set_visible(const engine::ref<engine::game_object>& in_obj, bool in_is_visible);

  engine::ref<overview::contents_abstract> contents_;
  engine::ref<engine::game_object> btn_cancel_, btn_info_, symbol_new_;
  float scale_offset_ = 1.0f;
  bool is_guild_form_ = false;
  subscription contents_click_;
};

class list : public card_list_view<item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage.party.inventory.have.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/card/have_item";

  bool add_event() override;
  void dispose() override;
  int remake_items(int32_t in_scene, int32_t in_set, int32_t in_sort_type);
  void onItemClick(item_data* in_data);
  void unselect_current_item();
  void reset_items();
  void onEquipCancel();
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);
  bool tuto_find_item(int32_t in_position);
  item_data* select_item_data() const { return select_item_data_.get(); }

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;
  // The player's cards in in_sort_type order, without those in_is_left_out names
  // (by inventory index); the picked card stays picked when it is still listed.
  int remake_items_without(int32_t in_sort_type, const std::function<bool(int32_t)>& in_is_left_out);
  // Said just before another card than the picked one is picked.
  virtual void before_pick_other() {}

 private:
  std::shared_ptr<item_data> select_item_data_;
};

class have : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage.party.inventory.have.have";

  void init() override;
  bool add_event() override;
  // (scene, set); 0 for fewer than 2 objects.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onSortRefresh(ns_sort::sort_enum::type in_sort_type);
  void onRefresh(int32_t in_scene, int32_t in_set);
  void reset_sort_list(ns_sort::sort_enum::type in_sort_type);
  int32_t current_sort_type() const;
  list* card_list() const { return list_.get(); }
  sort_card* sort_list() const { return sort_list_.get(); }

 private:
  engine::ref<list> list_;
  engine::ref<sort_card> sort_list_;
  int32_t scene_index_ = -1;
  int32_t set_index_ = -1;
  bool did_first_refresh_ = false;
};

}  // namespace ns_card_ui::manage::party::inventory::have

namespace ns_card_ui::manage::party::inventory {

// The held list's one-tab panel; it follows the editor's inventory refreshes.
class inventory : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr int32_t TYPE_HAVE = 0;

  bool add_event() override;
  void dispose() override;
  int set_type(int32_t in_type);
  void onClickTab(int32_t in_type) { set_type(in_type); }
  void onRefresh(int32_t in_scene, int32_t in_set);
  int refresh_current_type();

 protected:
  void awake() override;

 private:
  part_base<int32_t> part_base_;
  int32_t scene_index_ = -1;
  int32_t set_index_ = -1;
};

}  // namespace ns_card_ui::manage::party::inventory

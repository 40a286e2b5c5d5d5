#pragma once
// CARD_EQUIP_STATE: one held card and every deck that holds it, the normal
// decks (deck-store scene and set order) then the guild stage decks, each
// row with its button that takes the card out of that deck; and the button
// that asks the server to take it out of every deck.
// Template: "contents" (the card view), txt_name, "list" (rows with
// txt_scene, btn_unequip, btn_equip).
#include <cstdint>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "item_screens/card/card_contents.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/popup.h"

namespace ns_card_ui::equip_state {

class item_data : public ListView::ListViewItemData {
 public:
  item_data(int32_t in_scene, int32_t in_stage, int32_t in_set, int32_t in_inventory_index)
      : scene_index_(in_scene), stage_index_(in_stage), set_index_(in_set), inventory_index_(in_inventory_index) {}
  int32_t scene_index() const { return scene_index_; }
  int32_t stage_index() const { return stage_index_; }
  int32_t set_index() const { return set_index_; }
  int32_t inventory_index() const { return inventory_index_; }

 private:
  int32_t scene_index_ = -1;
  int32_t stage_index_ = -1;
  int32_t set_index_ = -1;
  int32_t inventory_index_ = -1;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.equip_state.item";

  bool init() override;
  bool refresh() override;
  void onUnequipClick();
  void onEquipClick() {}
  engine::text* txt_scene() const { return txt_scene_.get(); }
  engine::game_object* btn_equip() const { return btn_equip_.get(); }

 private:
  engine::ref<engine::text> txt_scene_;
  engine::ref<engine::game_object> btn_unequip_, btn_equip_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/card/equip_state_item";

  int make_items(int32_t in_inventory_index);
  void make_items_normal(int32_t in_inventory_index);
  void make_items_guild(int32_t in_inventory_index);
  bool add_item(int32_t in_scene, int32_t in_stage, int32_t in_set, int32_t in_inventory_index);

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;
};

class card_equip_state : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.equip_state.card_equip_state";

  bool add_event() override;
  // [inventory index]
  bool set_info(const obj_list& in_obj_list) override;
  bool refresh();
  void onUnequipAllClick();
  void onUnequipAll(const obj_list& in_obj_list);
  list* rows() const { return list_.get(); }

 protected:
  void init() override;

 private:
  void onRefresh() { redraw(); }
  void onItemRefresh(int32_t, int32_t) { redraw(); }
  void onGuildRefresh(int32_t) { redraw(); }
  void redraw() {
    if (is_active_and_enabled()) refresh();
  }

  engine::ref<overview::contents_abstract> card_;
  engine::ref<engine::text> txt_name_;
  engine::ref<list> list_;
  int32_t inventory_index_ = -1;
};

}  // namespace ns_card_ui::equip_state

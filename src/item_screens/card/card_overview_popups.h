/*
 * Declares three popup classes that take their arguments as a positional list through set_info,
 * whose bool result tells whether they were accepted, and that reach their widgets through
 * engine::ref members. The first keeps one card index, the second a list of rows with a position
 * in it, and the third an inventory index, so the first two show a kind of card while the third
 * shows one held copy. Only the third declares its own event hookup, with handlers for refreshes,
 * item changes and tutorial states.
 */
#pragma once
// The three popups that show one card large on their "contents" child:
// CARD_OVERVIEW (a catalogue card), CARD_OVERVIEW_LIST (catalogue cards
// browsed with wrapping arrows) and CARD_OVERVIEW_HAVE (a held card with its
// actions and, after a pick, the pick-again buttons).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "battle/frame/blink.h"
#include "engine/ui_graphic.h"
#include "item_screens/card/card_contents.h"
#include "ui/btn_labels.h"
#include "ui/btn_common.h"
#include "ui/btn_goods.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

namespace ns_card {
// The header names card_data only through pointers and shared_ptr, so a forward declaration is
// enough; code that reads a row's members has to include its full definition.
class card_data;
}

namespace ns_card_ui::overview {

class card_overview : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.overview.card_overview";
  // [card index]
  bool set_info(const obj_list& in_obj_list) override;
  engine::text* txt_help() const { return txt_help_.get(); }
  contents_abstract* contents() const { return contents_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_help_;
  engine::ref<contents_abstract> contents_;
  // NONE tells a popup that has had no card set from one showing a real card.
  ns_card::card_enum::index card_index_ = ns_card::card_enum::NONE;
};

class card_overview_list : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.overview.card_overview_list";
  using data_ptr = std::shared_ptr<ns_card::card_data>;

  // [card rows, first position]
  bool set_info(const obj_list& in_obj_list) override;
  bool refresh();
  void onLeftClick();
  void onRightClick();
  // The cast gives the count the same signed type as current_index_, so comparing the two or
  // stepping below zero stays free of unsigned wraparound.
  int32_t max_count() const { return static_cast<int32_t>(card_data_list_.size()); }
  // The plain pointer carries no ownership, unlike data_ptr, so a caller that wants to keep the
  // row longer than the popup's list needs its own shared_ptr.
  const ns_card::card_data* current_card_data() const;
  int32_t current_index() const { return current_index_; }
  btn_arrow* btn_left() const { return btn_arrow_left_.get(); }
  btn_arrow* btn_right() const { return btn_arrow_right_.get(); }
  engine::text* txt_help() const { return txt_help_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<contents_abstract> contents_;
  engine::ref<btn_arrow> btn_arrow_left_, btn_arrow_right_;
  engine::ref<engine::text> txt_help_;
  // Shared ownership keeps a row alive for as long as it is listed here, even if its source lets
  // go of it.
  std::vector<data_ptr> card_data_list_;
  // Zero-based position in card_data_list_. It is 0 for an empty list too, where no row 0 exists,
  // so the count matters before indexing.
  int32_t current_index_ = 0;
};

class card_overview_have : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.overview.card_overview_have";
  static constexpr float PICK_DELAY_SEC = 0.8f;
  static constexpr int32_t SHOP_CARD_PICK_NORMAL = 11;

  bool add_event() override;
  bool remove_event() override;
  // Reports success without calling the base, so inventory_index_ and is_free_ keep their values
  // across a reset.
  bool reset() override { return true; }
  // [inventory index, show pick button, free picks, show deploy button]
  bool set_info(const obj_list& in_obj_list) override;
  bool refresh();
  void onRefresh();
  void onItemRefresh(int32_t in_inventory_index);
  // The payload is untyped and has to be read with an any_cast to the exact type that was stored.
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);

  void onCloseClick() override;
  void onLockToggleClick();
  void onPickClick();
  void onDeployClick();
  void onReinforcementClick();
  void onDisassembleClick();
  void onSelectDisassembleClick();
  void onEquipStateClick();
  void onPick();
  void onPickInternal();

  int32_t inventory_index() const { return inventory_index_; }
  bool is_free() const { return is_free_; }
  btn_common* btn_lock() const { return btn_lock_.get(); }
  btn_type2* btn_pick() const { return btn_pick_.get(); }
  btn_common* btn_pick_again() const { return btn_pick_again_.get(); }
  engine::game_object* btn_close() const { return btn_close_.get(); }
  engine::game_object* btn_deploy() const { return btn_deploy_.get(); }

 protected:
  void init() override;

 private:
  void set_pick_buttons(bool in_is_show, int32_t in_free_count);
  void start_pick_ani();
  // The click guard, and the pick animation for the handlers it holds back.
  bool is_blocked(bool in_check_pick) const;
  void redraw();

  engine::ref<btn_common> btn_lock_, btn_pick_again_;
  engine::ref<btn_type2> btn_pick_;
  engine::ref<engine::game_object> btn_close_, btn_deploy_;
  engine::ref<ns_scene_ingame::blink> bright_;
  engine::ref<contents_abstract> contents_;
  // Negative until a card is set; 0 can be a real inventory index and so cannot serve as the empty
  // mark.
  int32_t inventory_index_ = -1;
  bool is_free_ = false;
};

}  // namespace ns_card_ui::overview

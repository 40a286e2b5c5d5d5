/*
 * Lists the decks that hold one owned card and lets the player take it out of one or all of them.
 * The popup stores the inventory index, and each refresh looks the card up again, redraws it and
 * has the list rebuild its rows from the normal and guild deck stores. A row carries scene, stage,
 * set and inventory index, with a stage of 0 or more marking a guild deck. The popup listens to
 * the card, deck and guild deck managers, and the unequip handlers do not edit the rows
 * themselves.
 */
#include "item_screens/card/card_equip_state.h"

#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "guild/defence/guild_card_equip_info_mgr.h"
#include "guild/defence/guild_card_equip_mgr.h"
#include "item_screens/card/card_texts.h"
#include "item_screens/card/card_tree.h"
#include "items/card_equip_connect_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_mgr.h"
#include "items/card_equip_total_mgr.h"
#include "items/card_info.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "ui/list_view_scroller.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_card_ui::equip_state {
namespace {

using S = ns_scene::scene_enum;
std::string text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

}  // namespace

// --- item ---

bool item::init() {
  // If the base class refuses, no child is looked up and no button is bound.
  if (!ListViewItem::init()) return false;
  const util_mgr& util = util_mgr::instance();
  txt_scene_ = util.find_obj<engine::text>(owner(), "txt_scene");
  btn_unequip_ = owner()->find_child("btn_unequip");
  btn_equip_ = owner()->find_child("btn_equip");
  util.check_null(TAG, txt_scene_.get(), "txt_scene");
  util.check_null(TAG, btn_unequip_.get(), "btn_unequip");
  util.check_null(TAG, btn_equip_.get(), "btn_equip");
  tree::bind_click(btn_unequip_.get(), this, &item::onUnequipClick);
  tree::bind_click(btn_equip_.get(), this, &item::onEquipClick);
  return true;
}

bool item::refresh() {
  if (!data()) return false;
  const util_mgr& util = util_mgr::instance();
  std::string label;
  // The stage decides how the row is named. A guild row shows the stage name with the guild battle
  // text in brackets, as in "North(Guild Battle)"; a row with stage -1 asks the scene manager, and
  // without one the label stays empty.
  if (data()->stage_index() >= 0) {
    label = texts::fill("{0}({1})", {map::map_mgr::instance().str_stage_name(data()->stage_index()),
                                     text_of("GUILD_BATTLE")});
  } else if (const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance()) {
    label = scenes->str_name(data()->scene_index(), data()->set_index(), true);
  }
  util.set_text(txt_scene_.get(), label);
  // Rows are made only for decks that hold the card, so unequip is the button that applies.
  util.set_visible_obj(btn_equip_.get(), false);
  util.set_visible_obj(btn_unequip_.get(), true);
  return true;
}

void item::onUnequipClick() {
  // Taps are ignored while a list is scrolling, and on a row that has no data.
  if (game_info_mgr::instance().is_scrolling() || ListView::ListViewScroller::is_scrolling() || !data()) return;
  ns_popup::links::play_click_sound();
  const item_data& row = *data();
  if (!ns_card::card_info_mgr_my::instance().get_item(row.inventory_index())) return;
  ns_card_equip::card_equip_total_mgr& decks = ns_card_equip::card_equip_total_mgr::instance();
  // The row does not store a slot, so it is looked up at the time of the tap. A negative result
  // means the card is no longer in that deck, and nothing is changed.
  const int32_t slot = decks.get_slot_index(ns_team::team_enum::MY_TEAM, row.scene_index(), row.stage_index(),
                                            row.set_index(), row.inventory_index());
  if (slot < 0) return;
  // The -1 after the slot stands where a card's inventory index would go, which leaves the slot
  // without a card.
  decks.equip_set(ns_team::team_enum::MY_TEAM, row.scene_index(), row.stage_index(), row.set_index(), slot, -1, true,
                  true, true, true, true);
}

// --- list ---

item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* made = ListViewControllerUI_V::MakeItem(in_template);
  // The row is set up as soon as it is made, so its refs and click handlers exist before it is
  // used.
  if (made) made->init();
  return made;
}

int list::make_items(int32_t in_inventory_index) {
  if (!did_init()) Init();
  // Old rows are recycled before the index is checked, so a negative index does not keep another
  // card's rows.
  RecycleAll();
  if (in_inventory_index < 0) return 0;
  make_items_normal(in_inventory_index);
  make_items_guild(in_inventory_index);
  ViewUpdate(true);
  // Says that the list was built, not how many rows it has; a card in no deck also gives 1.
  return 1;
}

// Adds one row per set that holds the card: if it is in sets 0 and 2 of scene 1, the rows are (1,
// -1, 0) and (1, -1, 2). Scenes or sets without an entry are skipped.
void list::make_items_normal(int32_t in_inventory_index) {
  const ns_card_equip::card_equip_info_mgr& store = ns_card_equip::card_equip_info_mgr_my::instance();
  for (int32_t scene : store.index_list()) {
    const auto* sets = store.get_item(scene);
    if (!sets) continue;
    for (int32_t set : sets->index_list())
      if (const auto* deck = sets->get_item(set); deck && deck->is_equipped(in_inventory_index))
        add_item(scene, -1, set, in_inventory_index);
  }
}

void list::make_items_guild(int32_t in_inventory_index) {
  const ns_guild_card_equip::guild_card_equip_info_mgr& guild = ns_guild_card_equip::guild_card_equip_info_mgr::instance();
  // Guild decks are told apart by stage, so the set is fixed at 0: a card in stage 4 gives one row
  // with scene GUILD_BATTLE, stage 4, set 0.
  for (int32_t stage : guild.index_list())
    if (guild.is_equipped(stage, in_inventory_index)) add_item(S::GUILD_BATTLE, stage, 0, in_inventory_index);
}

bool list::add_item(int32_t in_scene, int32_t in_stage, int32_t in_set, int32_t in_inventory_index) {
  // The stage is not checked here, because -1 is the normal value for a row outside the guild.
  if (in_set < 0 || in_inventory_index < 0 || in_scene == -1) return false;
  AddDataItem(std::make_shared<item_data>(in_scene, in_stage, in_set, in_inventory_index));
  return true;
}

// --- the popup ---

void card_equip_state::init() {
  const util_mgr& util = util_mgr::instance();
  card_ = util.find_obj<overview::contents_abstract>(owner(), "contents");
  txt_name_ = util.find_obj<engine::text>(owner(), "txt_name");
  list_ = util.find_obj<list>(owner(), "list");
  util.check_null(TAG, card_.get(), "contents");
  util.check_null(TAG, txt_name_.get(), "txt_name");
  util.check_null(TAG, list_.get(), "list");
}

bool card_equip_state::add_event() {
  if (!popup::add_event()) return false;
  // A deck can change from outside this popup, so it follows three sources: the cards, the normal
  // decks and the guild decks.
  listen(ns_card::card_mgr::instance().event_refresh, this, &card_equip_state::onRefresh);
  listen(ns_card_equip::card_equip_mgr::instance().event_equip_item_refresh, this, &card_equip_state::onItemRefresh);
  listen(ns_guild_card_equip::guild_card_equip_mgr::instance().event_refresh, this, &card_equip_state::onGuildRefresh);
  return true;
}

bool card_equip_state::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  inventory_index_ = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, 0);
  return inventory_index_ >= 0 && refresh();
}

bool card_equip_state::refresh() {
  const auto card = ns_card::card_info_mgr_my::instance().get_item(inventory_index_);
  // A card that is no longer held gives false before anything is redrawn; set_info passes that
  // result on to its caller.
  if (!card) return false;
  if (overview::contents_abstract* view = card_.get()) view->set_info(card.get(), ns_team::team_enum::MY_TEAM, true);
  util_mgr::instance().set_text(txt_name_.get(), ns_card::card_mgr::str_name_with_lv(card.get()));
  if (list* rows = list_.get()) rows->make_items(inventory_index_);
  return true;
}

void card_equip_state::onUnequipAllClick() {
  if (did_click() || !ns_card::card_info_mgr_my::instance().get_item(inventory_index_)) return;
  ns_popup::links::play_click_sound();
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &card_equip_state::onUnequipAll);
  ns_popup::popup_mgr::instance().show_common_confirm_popup("", text_of("UNEQUIP_ALL_CONFIRM"), ok, nullptr, {},
                                                            nullptr, text_of("UNEQUIP2"), true);
}

void card_equip_state::onUnequipAll(const obj_list&) {
  // The card is checked again because it may have left the store while the dialog was open. The
  // index comes from the popup, so the list argument is unused.
  if (did_click() || !ns_card::card_info_mgr_my::instance().get_item(inventory_index_)) return;
  ns_card_equip::card_equip_connect_mgr::instance().unequip_all(inventory_index_);
}

}  // namespace ns_card_ui::equip_state

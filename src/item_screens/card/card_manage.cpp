/*
 * Runs the card popup: set_info settles the battle scene, the deck set and the opening tab, and
 * later tab clicks or deck events redraw the current panel. part_base_ holds the chosen tab, while
 * scene_index_ and set_index_ are the two parameters handed to the panel on a redraw. Choosing a
 * tab redraws at once, so both numbers have to be set before set_part is called. The tab building
 * and close button binding are free functions because the guild popup shares them with its own tab
 * enum.
 */
#include "item_screens/card/card_manage.h"

#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "item_screens/card/card_manage_guild.h"
#include "item_screens/card/card_tree.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_mgr.h"
#include "items/card_info_mgr.h"
#include "ui/popup_links.h"
#include "ui/tutorial_mgr.h"

namespace ns_card_ui::manage {
namespace {

struct tab_row {
  card_manage::type tab_type;
  const char* tab;
  const char* label;
  const char* part;
};

constexpr tab_row TAB_ROWS[] = {
    {card_manage::PARTY, "item_party", "CARD_PARTY", "party"},
    {card_manage::MANAGE, "item_manage", "CARD_MANAGE", "manage"},
    {card_manage::PICK, "item_pick", "CARD_PICK", "pick"},
};

using T = ns_tutorial::tutorial_enum;

}  // namespace

// Rows are cast to Type by number, so an enum used here must number its tabs like
// card_manage::type; MANAGE is 1 in both popups. Without a "tab" object the panels are still
// added, without "contents" nothing is.
template <class Type>
void init_manage_tabs(part_base<Type>& io_parts, engine::game_object& in_owner,
                      const std::function<void(Type)>& in_on_click) {
  engine::game_object* contents = in_owner.find_child("contents");
  if (!contents) return;
  if (engine::game_object* tabs = contents->find_child("tab"))
    for (const tab_row& row : TAB_ROWS) {
      const Type t = static_cast<Type>(row.tab_type);
      // The callback and t are captured by value, because the click comes after this function and
      // its loop have ended.
      io_parts.add_tab(t, tabs, row.tab, [in_on_click, t] { in_on_click(t); }, lang_mgr::instance().get_text(row.label));
    }
  for (const tab_row& row : TAB_ROWS) io_parts.add_part(static_cast<Type>(row.tab_type), contents, row.part);
}

// The template body lives in this source file, so another popup's tab enum needs its own
// instantiation here to link.
template void init_manage_tabs<card_manage::type>(part_base<card_manage::type>&, engine::game_object&,
                                                  const std::function<void(card_manage::type)>&);
template void init_manage_tabs<manage_guild::card_manage_guild::type>(
    part_base<manage_guild::card_manage_guild::type>&, engine::game_object&,
    const std::function<void(manage_guild::card_manage_guild::type)>&);

bool bind_close_button(ns_popup::popup& in_popup) {
  engine::game_object* close = in_popup.owner()->find_child("btn_close");
  if (!close || !close->get_component<engine::button>()) return false;
  // onCloseClick is virtual, so naming the base member still runs the popup's own override.
  tree::bind_click(close, &in_popup, &ns_popup::popup::onCloseClick);
  return true;
}

void card_manage::init() {
  if (engine::game_object* close = owner()->find_child("btn_close")) btn_close_ = close->get_component<engine::button>();
  bind_close_button(*this);
  init_manage_tabs<type>(part_base_, *owner(), [this](type in_type) { onClickTab(in_type); });
}

bool card_manage::add_event() {
  if (!popup::add_event()) return false;
  listen(ns_card_equip::card_equip_mgr::instance().event_equip_refresh, this, &card_manage::onRefresh);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &card_manage::onTutoStateChange);
  return true;
}

bool card_manage::remove_event() { return popup::remove_event(); }

bool card_manage::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& util = util_mgr::instance();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  int32_t scene = util.convert_to_type<int32_t>(in_obj_list, 0, ns_scene::scene_enum::LOGIN);
  // A scene that is not a battle scene gives way to the party's current one; without a scene
  // manager the number stays as it came.
  if (scenes && !scenes->is_battle_scene(scene)) scene = scenes->current_battle_scene_index_for_party();
  ns_card_equip::card_equip_info_mgr_my& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  scene_index_ = scene;
  set_index_ = decks.get_current_set_index(scene);
  if (scene == ns_scene::scene_enum::PVP_BASIC) {
    // The arena's editor always opens on the attack deck, which the server never hears of.
    set_index_ = 0;
    decks.set_current_set_index(scene, 0, false);
  }
  const type tab = static_cast<type>(util.convert_to_type<int32_t>(in_obj_list, 1, PARTY));
  // With no cards owned the requested tab is ignored: asking for MANAGE (1) opens PICK (2).
  if (ns_card::card_info_mgr_my::instance().count() > 0) {
    set_part(tab);
    const int32_t inventory_index = util.convert_to_type<int32_t>(in_obj_list, 2, 0);
    // Sent after set_part, so the deck editor is already the current panel. Index 0 is a real
    // card, -1 preselects nothing.
    if (tab == PARTY && inventory_index >= 0)
      ns_card_equip::card_equip_mgr::instance().dispatch_equip_select(
          inventory_index, ns_card_equip::card_equip_enum::equip_type::FROM_INVEN);
  } else {
    set_part(PICK);
  }
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({T::CARD_FREE});
  return true;
}

void card_manage::onClickTab(type in_type) {
  ns_popup::links::play_click_sound();
  set_part(in_type);
}

int card_manage::set_part(type in_type) {
  part_base_.set_type(in_type, false);
  return refresh_current_part();
}

int card_manage::refresh_current_part() {
  return part_base_.refresh_current_part_using_params(scene_index_, set_index_) ? 1 : 0;
}

void card_manage::onRefresh(int32_t in_scene, int32_t in_set) {
  // With scene 3 open, an event for (5, 1) is ignored, while (3, 1) switches the panel to set 1.
  if (in_scene != scene_index_) return;
  set_index_ = in_set;
  refresh_current_part();
}

void card_manage::onCloseClick() {
  if (did_click()) return;
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({T::CARD_FREE});
  popup::onCloseClick();
}

void card_manage::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any&) {
  if (in_state != T::state::FIND_MENU_CLOSE_BTN || !is_active_and_enabled()) return;
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  engine::button* close = btn_close_.get();
  // If the button is gone or the step can't be attached to it, the tutorial ends here.
  if (!close || !tutorials.next_step_using_obj(close->owner(), 10.0f)) tutorials.end(false);
}

bool card_manage::hide(bool in_use_tween) {
  // Sent on every hide, whether or not the deck was changed.
  ns_card_equip::card_equip_mgr::instance().dispatch_my_team_remake(scene_index_);
  return popup::hide(in_use_tween);
}

}  // namespace ns_card_ui::manage

/*
 * Shows what a pick gave and offers another. The single result decides in set_info between a free
 * button, a priced button and none; the ten-item result lists the owned items and offers a priced
 * pick. Paid picks go through a confirmation that leads to onPick(), free ones skip it, and both
 * then wait for a delay before calling equipment_mgr. In the single result a pick_type_free_ of -1
 * marks the paid path, and set_info switches to it when the tickets have run out.
 */
#include "item_screens/equipment/pick_results.h"

#include <string>

#include "battle/frame/blink.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/shared_enums.h"
#include "frame/sound_enum.h"
#include "frame/sound_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "hero_screens/hero_screen_texts.h"
#include "item_screens/equipment/overview_contents.h"
#include "item_screens/item_pick_links.h"
#include "item_screens/pick_again.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_links.h"
#include "items/equipment_mgr.h"
#include "network/session.h"
#include "ui/btn_goods.h"
#include "ui/pic_items.h"
#include "ui/popup_links.h"
#include "ui/tutorial_mgr.h"

namespace ns_equipment {
namespace {

using ns_team::team_enum;
using ns_tutorial::tutorial_enum;
using pick_type = equipment_enum::pick_type;

constexpr float CLOSE_OFFSET = 10.0f;

int32_t tickets(int32_t in_pick_type) {
  return in_pick_type < 0 ? 0 : equipment_free_info_mgr::instance().get_count(in_pick_type);
}

// This is a range test, so it relies on the normal kinds lying next to each other in the enum,
// from NORMAL to NORMAL_NECKLACE.
bool is_normal_family(int32_t in_pick_type) {
  return in_pick_type >= static_cast<int32_t>(pick_type::NORMAL) &&
         in_pick_type <= static_cast<int32_t>(pick_type::NORMAL_NECKLACE);
}

void set_shown(engine::component* in_widget, bool in_is_shown) {
  if (in_widget) in_widget->owner()->set_active(in_is_shown);
}

// The shop_row hook may be unset or know no such row. The button is then left as it was, which is
// why the single result hides it beforehand. The price is set before the button is shown.
bool show_price(btn_type2* in_btn, int32_t in_shop_index) {
  const auto& shop_row = equipment_links::instance().shop_row;
  const auto price = shop_row ? shop_row(in_shop_index) : std::nullopt;
  if (!in_btn || !price) return false;
  in_btn->set_info(static_cast<ns_goods::goods_enum::goods_type>(price->goods_type), static_cast<int32_t>(price->cost));
  set_shown(in_btn, true);
  return true;
}

// The pick shop's confirmation; refused with one line while the shop is not joined.
template <class P>
void confirm_paid(const char* in_tag, int32_t in_shop_index, int32_t in_type, P* in_popup) {
  // The answer may come after the popup is gone, so the callback holds a reference and calls
  // onPick() only if the popup still exists.
  const engine::ref<P> self(in_popup);
  ns_item_ui::ask_pick_confirm(in_tag, in_shop_index, in_type, [self] {
    if (P* popup = self.get()) popup->onPick();
  });
}

using ns_item_ui::play_pick_sound;
using ns_item_ui::start_pick_delay;

}  // namespace
}  // namespace ns_equipment

namespace ns_equipment::pick_result {

bool is_pick_delay() { return ns_item_ui::is_pick_delay(); }

void equipment_pick_result::init() {
  engine::game_object* obj = owner();
  if (engine::game_object* c = obj->find_child("contents")) contents_ = c->get_component<overview::contents_have>();
  if (engine::game_object* b = obj->find_child("btn_pick")) btn_pick_ = b->get_component<btn_type2>();
  if (engine::game_object* b = obj->find_child("btn_pick_again")) btn_pick_again_ = b->get_component<engine::button>();
  if (engine::game_object* b = obj->find_child("btn_close")) btn_close_ = b->get_component<engine::button>();
  if (engine::game_object* b = obj->find_child("bright")) bright_ = b->get_component<ns_scene_ingame::blink>();
  const engine::ref<equipment_pick_result> self(this);
  // Wires a button by child name. A missing child or button component is skipped, so a layout may
  // leave some of them out, and the handler does nothing once the popup is gone.
  const auto bind = [obj, self](const char* in_name, void (equipment_pick_result::*in_handler)()) {
    engine::game_object* b = obj->find_child(in_name);
    if (auto* btn = b ? b->get_component<engine::button>() : nullptr)
      btn->add_on_click([self, in_handler] {
        if (equipment_pick_result* popup = self.get()) (popup->*in_handler)();
      });
  };
  bind("btn_pick", &equipment_pick_result::onPickClick);
  // Both pick buttons share one handler: pick_type_free_, not the button pressed, decides between
  // a free and a paid pick.
  bind("btn_pick_again", &equipment_pick_result::onPickClick);
  bind("btn_equip", &equipment_pick_result::onEquipClick);
  bind("btn_sell", &equipment_pick_result::onSellClick);
  bind("btn_disassemble", &equipment_pick_result::onDisassembleClick);
  bind("btn_close", &equipment_pick_result::onCloseClick);
}

bool equipment_pick_result::add_event() {
  if (!popup::add_event()) return false;
  listen(ns_equipment_equip::equipment_equip_mgr::instance().event_equip_item_refresh, this,
         &equipment_pick_result::onEquipItemRefresh);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &equipment_pick_result::onTutoStateChange);
  return true;
}

bool equipment_pick_result::set_info(const obj_list& in_obj_list) {
  // Four values are needed: the inventory index, the equipment type (-1 for all), the ticket kind
  // (-1 for a paid pick) and whether to offer another pick.
  if (!contents_ || !in_obj_list || in_obj_list->size() < 4) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t inventory = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  if (inventory < 0) return false;
  inventory_index_ = inventory;
  equipment_type_ = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  pick_type_free_ = util.convert_to_type<int32_t>(in_obj_list, 2, -1);
  const bool use_pick_btn = util.convert_to_type<bool>(in_obj_list, 3, false);
  // Both buttons start hidden because the branches below only ever show one. Without this, a
  // refill could leave the button of the previous result visible.
  set_shown(btn_pick_.get(), false);
  set_shown(btn_pick_again_.get(), false);
  if (pick_type_free_ != -1) {
    const int32_t count = tickets(pick_type_free_);
    // With 3 tickets left the label is built with "3". If tickets remain but no pick button is
    // wanted, both buttons stay hidden and the ticket kind is kept.
    if (count > 0 && use_pick_btn && btn_pick_again_) {
      if (engine::game_object* txt = btn_pick_again_->owner()->find_child("txt"))
        if (auto* label = txt->get_component<engine::text>())
          label->set_text(ns_hero_ui::str_key("FREE_USE_AGAIN", {util.str_num(count)}));
      set_shown(btn_pick_again_.get(), true);
    } else if (count <= 0) {
      // The tickets ran out: picking again is a paid pick, for the normal tickets only.
      const bool was_normal = is_normal_family(pick_type_free_);
      // The family is read before this line because the kind is lost here. From now on
      // onPickClick() and onPickInternal() treat the popup as paid; for kinds outside the normal
      // family no button is shown.
      pick_type_free_ = -1;
      if (was_normal && use_pick_btn) show_paid_button();
    }
  } else if (use_pick_btn) {
    show_paid_button();
  }
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::EQUIPMENT_FREE});
  return contents_->set_info(inventory_index_, team_enum::MY_TEAM);
}

// A type of -1 uses the row for all types, any other the row for one type. onPickClick() chooses
// by the same rule, so the price shown and the row confirmed must be changed together.
bool equipment_pick_result::show_paid_button() {
  return show_price(btn_pick_.get(), equipment_type_ == -1 ? SHOP_SINGLE_ALL_ROW : SHOP_SINGLE_TYPE_ROW);
}

// Equipping, selling and disassembling need a valid inventory index as well. Picking and closing
// do not, so those handlers test only the click state and the delay.
bool equipment_pick_result::is_action_blocked() const {
  return did_click() || inventory_index_ < 0 || is_pick_delay();
}

void equipment_pick_result::onPickClick() {
  if (did_click() || is_pick_delay()) return;
  ns_popup::links::play_click_sound();
  // Only a paid pick asks first; a free one starts the delay at once.
  if (pick_type_free_ == -1) {
    confirm_paid(TAG.data(), equipment_type_ == -1 ? SHOP_SINGLE_ALL_ROW : SHOP_SINGLE_TYPE_ROW, equipment_type_, this);
    return;
  }
  start_pick_ani();
}

void equipment_pick_result::onPick() {
  if (!did_click()) start_pick_ani();
}

// The pick is sent when the delay ends, and only if this popup still exists then. When the delay
// does not start, neither the flash nor the sound plays and false is returned.
bool equipment_pick_result::start_pick_ani() {
  const engine::ref<equipment_pick_result> self(this);
  if (!start_pick_delay([self] {
        if (equipment_pick_result* popup = self.get()) popup->onPickInternal();
      }))
    return false;
  if (bright_) bright_->set_info(1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f, true);
  play_pick_sound();
  return true;
}

void equipment_pick_result::onPickInternal() {
  if (bright_) bright_->hide();
  equipment_mgr& equipment = equipment_mgr::instance();
  if (pick_type_free_ == -1) {
    equipment.pick_normal(equipment_type_);
    return;
  }
  // Ticket kinds come in blocks of five, so integer division gives the family: 3 / 5 is 0, 12 / 5
  // is 2 and 27 / 5 is 5. The select kinds 15 to 24 give 3 and 4 and reach the default. The
  // equipment type comes from equipment_type_, not from the remainder.
  const int32_t family = pick_type_free_ / 5;
  switch (family) {
    case 0: equipment.pick_normal_free(equipment_type_); return;
    case 1: equipment.pick_above_b_free(equipment_type_); return;
    case 2: equipment.pick_above_a_free(equipment_type_); return;
    case 5: equipment.pick_premium_free(equipment_type_); return;
    case 6: equipment.pick_low_free(equipment_type_); return;
    default: return;  // the select tickets are used from their own popups
  }
}

void equipment_pick_result::onEquipClick() {
  if (is_action_blocked()) return;
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_equip(ns_hero_ui::party_scene(), inventory_index_);
}

void equipment_pick_result::onSellClick() {
  if (is_action_blocked()) return;
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_sell(inventory_index_);
}

void equipment_pick_result::onDisassembleClick() {
  if (is_action_blocked()) return;
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_disassemble(inventory_index_);
}

void equipment_pick_result::onCloseClick() {
  if (did_click() || is_pick_delay()) return;
  ns_popup::links::play_click_sound();
  // The tutorial moves on before the base class handles the close, while the popup is still open.
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::EQUIPMENT_FREE});
  popup::onCloseClick();
}

void equipment_pick_result::onEquipItemRefresh(int32_t, int32_t, int32_t, int32_t in_inventory_index) {
  // Only the inventory index matters here. The contents are filled again when the item on show is
  // the one that changed; other items are ignored.
  if (in_inventory_index == inventory_index_ && contents_) contents_->set_info(inventory_index_, team_enum::MY_TEAM);
}

void equipment_pick_result::onTutoStateChange(tutorial_enum::state::value in_state, const std::any&) {
  if (in_state != tutorial_enum::state::FIND_PICK_RESULT_CLOSE_BTN || !is_active_and_enabled()) return;
  ns_tutorial::tutorial_mgr& tutorial = ns_tutorial::tutorial_mgr::instance();
  // A missing close button is caught before its owner is read. That and a step that cannot use the
  // button both end the tutorial.
  if (!btn_close_ || !tutorial.next_step_using_obj(btn_close_->owner(), CLOSE_OFFSET)) tutorial.end(false);
}

}  // namespace ns_equipment::pick_result

namespace ns_equipment::pick_multi_result {

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  if (engine::game_object* obj = owner()->find_child("pic")) pic_ = obj->get_component<ns_pic::pic_equipment>();
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  return true;
}

bool item::refresh() {
  return data() && pic_ && pic_->set_info(data()->inventory_index(), team_enum::MY_TEAM, ns_hero_ui::party_scene());
}

void item::onClick() {
  // The row may have no data yet, and a click during scrolling belongs to the drag, so both are
  // ignored.
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  equipment_mgr::instance().show_overview_have(data()->inventory_index(), team_enum::MY_TEAM, true);
}

bool list::make_items(const std::vector<int32_t>& in_inventory_indices) {
  if (!did_init()) Init();
  if (!did_init()) return false;
  RecycleAll();
  const equipment_info_mgr& owned = equipment_info_mgr::get_info_mgr(team_enum::MY_TEAM);
  // Indices that are negative or no longer owned are skipped. With 4 and 9 owned, [4, -1, 9] gives
  // two rows in that order; an index given twice gives two rows.
  for (int32_t inventory : in_inventory_indices)
    if (inventory >= 0 && owned.get_info_using_inventory_index(inventory))
      AddDataItem(std::make_shared<item_data>(inventory));
  ViewUpdate(true);
  // False when no row was added, which makes set_info refuse a result with nothing to show.
  return data_count() > 0;
}

void equipment_pick_multi_result::init() {
  if (engine::game_object* obj = owner()->find_child("list")) list_ = obj->get_component<list>();
  if (engine::game_object* obj = owner()->find_child("btn_pick")) {
    btn_pick_ = obj->get_component<btn_type2>();
    if (auto* btn = obj->get_component<engine::button>()) btn->add_on_click([this] { onPickClick(); });
  }
  if (engine::game_object* obj = owner()->find_child("btn_close"))
    if (auto* btn = obj->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
}

bool equipment_pick_multi_result::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2 || !list_) return false;
  // Takes the address of the first element to avoid copying the vector. The pointer form of
  // any_cast gives null when the element holds another type, and the size check above ensures that
  // the element exists.
  const auto* indices = std::any_cast<std::vector<int32_t>>(&(*in_obj_list)[0]);
  if (!indices) return false;
  equipment_type_ = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 1, -1);
  const int32_t row = equipment_type_ == -1 ? pick_result::SHOP_TEN_ALL_ROW : pick_result::SHOP_TEN_TYPE_ROW;
  const auto& shop_row = equipment_links::instance().shop_row;
  // The shop row is looked up before make_items() runs, so a missing price refuses the popup
  // without clearing the rows it had.
  if (!shop_row || !shop_row(row) || !list_->make_items(*indices)) return false;
  return show_price(btn_pick_.get(), row);
}

void equipment_pick_multi_result::onPickClick() {
  if (did_click() || pick_result::is_pick_delay()) return;
  ns_popup::links::play_click_sound();
  // The row is derived from equipment_type_ as in set_info, so the confirmation asks for the same
  // shop row whose price is on the button.
  confirm_paid(TAG.data(), equipment_type_ == -1 ? pick_result::SHOP_TEN_ALL_ROW : pick_result::SHOP_TEN_TYPE_ROW,
               equipment_type_, this);
}

void equipment_pick_multi_result::onPick() {
  if (did_click()) return;
  // The type is copied so that the callback depends on a plain value and still works when the
  // popup is gone. The single result differs: its pick is dropped with the popup.
  const int32_t type = equipment_type_;
  // The pick itself does not need the popup: the answer opens it again.
  if (!start_pick_delay([type] {
        ns_network::session::instance().hide_loading();
        equipment_mgr::instance().pick_normal_10(type);
      }))
    return;
  // Loading is shown only after the delay has started, because the delay's callback is what hides
  // it again. Showing it before a refused start would leave it on screen.
  ns_network::session::instance().show_loading();
  play_pick_sound();
}

}  // namespace ns_equipment::pick_multi_result

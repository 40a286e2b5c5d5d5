/*
 * Runs the sale of a single item from offer to receipt. build_equipment_sell() lays out the nodes
 * and binds their clicks, and init() finds them again by the same child names, so the two must
 * agree. set_info() prices the item and keeps its inventory index, the one piece of state the
 * later clicks work from. onSellClick() reaches onSell() directly or through a confirmation, and a
 * successful sale swaps the sell button for the confirm button, which closes the popup.
 */
#include "item_screens/equipment/equipment_sell.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "item_screens/equipment/action_popup_parts.h"
#include "item_screens/equipment/equipment_screen_texts.h"
#include "item_screens/equipment/popup_close_button.h"
#include "item_screens/equipment/reinforcement_lv_text.h"
#include "items/blacksmith_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"

namespace ns_equipment::sell {
namespace {

constexpr engine::vec2 PIC_SIZE{100.0f, 100.0f};
constexpr float PIC_LEFT = 40.0f;
constexpr float PIC_TOP = 180.0f;
constexpr float LV_HEIGHT = 24.0f;

// A negative index, such as the -1 the popup starts with, gives null without asking the store.
std::shared_ptr<equipment_info> held(int32_t in_inventory_index) {
  return in_inventory_index < 0 ? nullptr : equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
}

// Shows one button and hides the other, so offer and receipt never appear together. Either node
// may be missing.
void show_buttons(engine::game_object* in_sell, engine::game_object* in_confirm, bool in_is_offer) {
  if (in_sell) in_sell->set_active(in_is_offer);
  if (in_confirm) in_confirm->set_active(!in_is_offer);
}

}  // namespace

void equipment_sell::init() {
  const engine::game_object* root = owner();
  txt_name_ = ns_popup::find_widget<engine::text>(root, "txt_name", TAG);
  result_ = ns_popup::find_widget<select_sell::result>(root, "result", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(root, "txt_help", TAG);
  pic_ = ns_popup::find_widget<ns_pic::pic_equipment>(root, "pic", TAG);
  reinforcement_lv_ = ns_popup::find_widget<reinforcement_lv>(root, "lv", TAG);
  btn_confirm_ = owner()->find_child("btn_confirm");
  btn_sell_ = owner()->find_child("btn_sell");
  ns_popup::set_text_if(txt_help_.get(), screen_text::return_help("SELL_RETURN_HELP"));
}

// An item that is not held counts as worth 0, so the one test on gold refuses both cases and also
// guarantees that item can be dereferenced below. Refusal comes before anything is stored or
// drawn, leaving the popup's earlier state as it was.
bool equipment_sell::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const int32_t inventory = ns_hero_ui::int_at(in_obj_list, 0);
  const auto item = held(inventory);
  const int64_t gold = item ? ns_blacksmith::blacksmith_mgr::instance().get_sell_cost(item.get()) : 0;
  if (gold <= 0) return false;
  inventory_index_ = inventory;
  if (pic_) pic_->set_info(inventory, ns_team::team_enum::MY_TEAM, ns_hero_ui::party_scene());
  ns_popup::set_text_if(txt_name_.get(), screen_text::name_grade_line(*item));
  if (reinforcement_lv_) reinforcement_lv_->set_lv(item->reinforcement_lv());
  if (result_) result_->set_info_possible(gold);
  show_buttons(btn_sell_.get(), btn_confirm_.get(), true);
  return true;
}

void equipment_sell::onEquipmentClick() {
  // The picture stays up after a sale, so the item is looked up again; once its index is no longer
  // held, a click opens nothing.
  if (did_click() || !held(inventory_index_)) return;
  equipment_mgr::instance().show_overview_have(inventory_index_, ns_team::team_enum::MY_TEAM, false);
}

void equipment_sell::onSellClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  // An item nobody wears is sold at once. For a worn one onSell() becomes the confirmation's OK
  // callback; it ignores its list and uses the stored index, which is why null will do here.
  if (!ns_equipment_equip::equipment_equip_info_mgr_my::instance().is_equipped(inventory_index_)) {
    onSell(nullptr);
    return;
  }
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &equipment_sell::onSell);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("EQUIPMENT_SELL"), screen_text::worn_confirm_text("SELL_EQUIPPED_CONFIRM", inventory_index_), ok,
      nullptr, {}, nullptr, lang.get_text("SELL2"), true);
}

// A refusal returns before the buttons change, so the sale can be tried again. On success the
// expected gold gives way to the actual result.
void equipment_sell::onSell(const obj_list&) {
  if (did_click()) return;
  const auto result = ns_blacksmith::blacksmith_mgr::instance().sell(inventory_index_);
  if (!result) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return;
  }
  if (result_) result_->set_info(result.get());
  show_buttons(btn_sell_.get(), btn_confirm_.get(), false);
}

void equipment_sell::onConfirmClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  hide(true);
}

void build_equipment_sell(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  // The item's picture on the panel's left, beside what the sale returns
  // (left to the button row, its frame would hang below the panel).
  ns_popup::place_on_panel(*action::build_pic(in_root, "pic")->owner(), PIC_LEFT, PIC_TOP, PIC_SIZE);
  // The item's level under its picture, as the other equipment screens show it.
  engine::game_object* lv = ns_hero_ui::node(in_root, "lv");
  build_reinforcement_lv(*lv);
  // Directly under the picture: 180 + 100 puts its top at 280, with the picture's width.
  ns_popup::place_on_panel(*lv, PIC_LEFT, PIC_TOP + PIC_SIZE.y, {PIC_SIZE.x, LV_HEIGHT});
  for (const char* name : {"txt_name", "txt_help"}) ns_hero_ui::text_of(in_root, name);
  select_sell::build_sell_result(in_root);
  ns_popup::build_captioned_button(in_root, "btn_sell", "SELL");
  ns_popup::build_captioned_button(in_root, "btn_confirm", "CONFIRM");
  // Added before the close button and the click bindings, which need its pointer.
  auto* popup = in_root.add_component<equipment_sell>();
  add_close_button(in_root, *popup);
  action::bind_click(in_root, "pic", popup, &equipment_sell::onEquipmentClick);
  action::bind_click(in_root, "btn_sell", popup, &equipment_sell::onSellClick);
  action::bind_click(in_root, "btn_confirm", popup, &equipment_sell::onConfirmClick);
}

}  // namespace ns_equipment::sell

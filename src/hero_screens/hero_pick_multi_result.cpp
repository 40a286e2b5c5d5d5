/*
 * Shows the heroes of a multiple pick in a list of recycled cells and runs the pick-again path.
 * set_info looks up the price of the ten-pick row first, then fills the list and the price button.
 * A tap goes from onPickClick through the lent confirmation to onPick, which starts the PICK_DELAY
 * timer and shows the loading indicator; the timer's callback hides it and asks the hero manager
 * for the pick. The running timer also blocks further taps on the pick button.
 */
#include "hero_screens/hero_pick_multi_result.h"

#include <any>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/sound_enum.h"
#include "frame/sound_helper.h"
#include "frame/sound_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_cell.h"
#include "hero_screens/hero_pick_links.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_info.h"
#include "heroes/hero_links.h"
#include "heroes/hero_mgr.h"
#include "heroes/hero_pick.h"
#include "network/session.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"

namespace ns_hero_ui::pick_multi_result {

namespace {

using ns_unit::hero::hero_enum;
// Both the price on the button and the confirmation use this row, so the player is asked about the
// same pick the button prices.
constexpr int32_t TEN_PICK_ROW = ns_unit::hero::util_pick::HERO_PICK_NORMAL_10;

// The pick answer hands hero indexes; tests and others may hand ints.
std::vector<int32_t> heroes_at(const logic::enums::obj_list& in_obj_list) {
  std::vector<int32_t> out;
  if (!in_obj_list || in_obj_list->empty()) return out;
  const std::any& value = (*in_obj_list)[0];
  // The pointer form of any_cast gives null for another type instead of throwing, so a value of
  // neither type leaves the list empty.
  if (const auto* list = std::any_cast<std::vector<hero_enum::index>>(&value))
    for (hero_enum::index hero : *list) out.push_back(static_cast<int32_t>(hero));
  if (const auto* list = std::any_cast<std::vector<int32_t>>(&value)) out = *list;
  return out;
}

// The pick after the wait; it does not need the popup, so a close meanwhile still picks.
void pick_after_delay() {
  // Pairs with the show_loading in onPick.
  ns_network::session::instance().hide_loading();
  ns_unit::hero::hero_mgr::instance().pick_normal_10();
}

}  // namespace

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  if (engine::game_object* obj = owner()->find_child("pic")) pic_ = obj->get_component<ns_pic::pic_hero>();
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  return true;
}

bool item::refresh() { return set_pic(hero_index()); }

bool item::set_pic(int32_t in_hero_index) {
  return set_hero_cell_pic(pic_.get(), in_hero_index, -1, ns_team::team_enum::NONE, true);
}

void item::onClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  // The hero is read at the tap, not captured in init, because a recycled cell may carry another
  // hero by then. A hero the player does not own opens nothing.
  ns_unit::hero::hero_info* owned = owned_hero(hero_index());
  if (!owned) return;
  ns_unit::hero::hero_mgr::instance().show_overview(owned, owned->lv(), ns_team::team_enum::MY_TEAM, false, false,
                                                    true);
}

bool list::make_items(const std::vector<int32_t>& in_heroes) {
  if (!did_init()) Init();
  RecycleAll();
  // Negative indexes are dropped while order and duplicates stay: {3, -1, 3} gives two cells of
  // hero 3.
  for (int32_t hero : in_heroes)
    if (hero >= 0) AddDataItem(std::make_shared<item_data>(hero));
  ViewUpdate(true);
  return true;
}

void hero_pick_multi_result::init() {
  if (engine::game_object* obj = owner()->find_child("list")) list_ = obj->get_component<list>();
  if (engine::game_object* obj = owner()->find_child("btn_pick")) {
    btn_pick_ = obj->get_component<btn_type2>();
    if (auto* btn = obj->get_component<engine::button>()) btn->add_on_click([this] { onPickClick(); });
  }
  if (engine::game_object* obj = owner()->find_child("btn_close"))
    if (auto* btn = obj->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
}

bool hero_pick_multi_result::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const auto& shop_row = ns_unit::hero::hero_links::instance().shop_row;
  int32_t goods_type = -1, cost = 0;
  // The lookup writes goods_type and cost. It runs before anything is changed, so a refused call
  // leaves the shown heroes and price as they were.
  if (!shop_row || !shop_row(TEN_PICK_ROW, goods_type, cost)) return false;
  set_list(heroes_at(in_obj_list));
  set_btn_pick_info(goods_type, cost);
  return true;
}

bool hero_pick_multi_result::set_list(const std::vector<int32_t>& in_heroes) {
  return list_ && list_->make_items(in_heroes);
}

bool hero_pick_multi_result::set_btn_pick_info(int32_t in_goods_type, int32_t in_cost) {
  return btn_pick_ && btn_pick_->set_info(static_cast<ns_goods::goods_enum::goods_type>(in_goods_type), in_cost);
}

void hero_pick_multi_result::onPickClick() {
  const ns_timer::timer* timers = ns_timer::timer::instance();
  // Without a timer manager the tap still gets through here; onPick is where it then stops.
  if (did_click() || (timers && timers->is_exist(ns_timer::timer_enum::PICK_DELAY))) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const auto& confirm = hero_pick_links::instance().pick_confirm;
  if (!confirm) return;
  // The player may confirm after the popup is gone, so the callback holds a ref and checks it
  // rather than using a raw this.
  engine::ref<hero_pick_multi_result> self(this);
  confirm(TEN_PICK_ROW, -1, [self] {
    if (hero_pick_multi_result* popup = self.get()) popup->onPick();
  });
}

void hero_pick_multi_result::onPick() {
  // Checked again because time has passed since the tap that opened the confirmation.
  if (did_click()) return;
  ns_timer::timer* timers = ns_timer::timer::instance();
  // Leaves before show_loading: with no timer, no callback would come to hide the indicator again.
  if (!timers) return;
  timers->start_using_sec(
      ns_timer::timer_enum::PICK_DELAY, PICK_DELAY_SEC, true,
      [](const ns_timer::timer_obj_list&) { pick_after_delay(); }, nullptr, true);
  ns_network::session::instance().show_loading();
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_effect(ns_sound::sound_enum::effect_type::PICK, 1.0f, false);
}

// The step after the wait on its own, with no timer, sound or loading indicator started.
void hero_pick_multi_result::onPickInternal() { pick_after_delay(); }

namespace {

// The popup component goes on last, once the children that its init looks up by name are in place.
void build_hero_pick_multi_result(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  node(in_root, "list", {600.0f, 260.0f})->add_component<list>()->templates = {std::string(list::ITEM_TEMPLATE)};
  engine::game_object* button = button_of(in_root, "btn_pick");
  ns_ui::make_goods_button<btn_type2>(*button);
  button_of(in_root, "btn_close");
  in_root.add_component<hero_pick_multi_result>();
}

}  // namespace

}  // namespace ns_hero_ui::pick_multi_result

namespace ns_hero_ui {

int register_hero_pick_multi_result_templates() {
  namespace pm = pick_multi_result;
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {ns_popup::popup_enum::index::HERO_PICK_MULTI_RESULT, pm::build_hero_pick_multi_result}};
  // The button and the hero picture are built before item is added, since item::init fetches them
  // once and keeps the result.
  const int cells = engine::register_template(pm::list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({110.0f, 110.0f});
    ns_ui::make_cell(*in_root.add_component<engine::image>());
    in_root.add_component<engine::button>();
    build_hero_pic(in_root, false);
    in_root.add_component<pm::item>();
  });
  return cells + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_hero_ui

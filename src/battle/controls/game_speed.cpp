/*
 * Holds the battle still while the speed choices are open, and builds the popup's objects.
 * set_info raises the pause flag and notes that this popup did so; hide and on_destroy both go
 * through release_battle, which lowers it once per hold. build_game_speed makes the two items
 * before adding the popup component, whose init finds the x3 item by name for the tutorial.
 */
#include "battle/controls/game_speed.h"

#include "battle/controls/control_helpers.h"
#include "battle/controls/speed_change.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_enum.h"
#include "frame/game_info_mgr.h"
#include "ui/layout_refresh.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"

namespace ns_game_speed {

using tuto = ns_tutorial::tutorial_enum;

void game_speed::init() {
  // The name must match the one build_game_speed gives the item.
  item_x3_ = ns_popup::find_widget<item_x3>(owner(), "item_x3", TAG);
}

bool game_speed::add_event() {
  if (!popup::add_event()) return false;
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &game_speed::onTutoStateChange);
  return true;
}

bool game_speed::remove_event() { return popup::remove_event(); }

bool game_speed::set_info(const obj_list&) {
  layout_refresh::dispatch_refresh();
  game_info_mgr::instance().set_is_pause_but_time_passed(true);
  is_holding_battle_ = true;
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tuto::GAME_SPEED_NEW});
  return true;
}

bool game_speed::hide(bool in_use_tween) {
  // Released before the base hide runs, so the battle goes on whatever that call returns.
  release_battle();
  return popup::hide(in_use_tween);
}

void game_speed::on_destroy() {
  release_battle();
  popup::on_destroy();
}

void game_speed::release_battle() {
  // hide followed by on_destroy gets here twice; the second call must not clear a pause that
  // something else has set since.
  if (!is_holding_battle_) return;
  is_holding_battle_ = false;
  game_info_mgr::instance().set_is_pause_but_time_passed(false);
}

bool game_speed::find_x3_btn() {
  const item_x3* x3 = item_x3_.get();
  const engine::button* btn = x3 != nullptr ? x3->btn_action() : nullptr;
  // A missing item or a missing button both end as a null target, and point_at's answer is passed
  // on.
  return ns_scene_ingame::controls::point_at(btn != nullptr ? btn->owner() : nullptr);
}

void game_speed::onTutoStateChange(tuto::state::value in_state, const std::any&) {
  if (in_state == tuto::state::FIND_SPEED_X3_BTN && is_active_and_enabled()) find_x3_btn();
}

namespace {

// A choice: its previews walking above its button, which reads as its
// speed ("x2"); the figures stand on their feet clear of the button's top.
constexpr engine::vec2 ITEM_SIZE{300.0f, 260.0f};
constexpr engine::vec2 PREVIEW_AREA{300.0f, 200.0f};
// Of the item's 260 units of height the previews take the top 200 and the button the bottom 48,
// leaving a gap of 12.
constexpr engine::vec2 ACTION_SIZE{160.0f, 48.0f};

template <class Item>
void build_item(engine::game_object& in_root, const char* in_name, float in_x, float in_speed) {
  engine::game_object* obj = engine::create_object(in_name, &in_root);
  ns_ui::pin_in_parent(*obj, ns_ui::at::MIDDLE, {in_x, 0.0f}, ITEM_SIZE);
  engine::game_object* units = engine::create_object("unit_obj_transform", obj);
  ns_ui::pin_in_parent(*units, ns_ui::at::TOP, {0.0f, 0.0f}, PREVIEW_AREA);
  engine::game_object* btn = ns_popup::build_label_button(*obj, "btn_action");
  ns_ui::pin_in_parent(*btn, ns_ui::at::BOTTOM, {0.0f, 0.0f}, ACTION_SIZE);
  if (engine::game_object* label = btn->find_child("txt"))
    label->get_component<engine::text>()->set_text(ns_scene_ingame::speed_change::str_speed(in_speed));
  auto* item = obj->add_component<Item>();
  // The parts are set after the component is added, which works because awake, which needs them,
  // waits for the root to wake.
  item->set_parts({units, btn->get_component<engine::button>()});
}

}  // namespace

void build_game_speed(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_text(in_root, "txt_title");
  // The items wake (and make their previews) when the root does.
  build_item<item_x2>(in_root, "item_x2", -200.0f, game_enum::GAME_SPEED_2X);
  // Centred at -200 and 200 and 300 wide, the items span -350 to -50 and 50 to 350.
  build_item<item_x3>(in_root, "item_x3", 200.0f, game_enum::GAME_SPEED_3X);
  in_root.add_component<game_speed>();
}

}  // namespace ns_game_speed

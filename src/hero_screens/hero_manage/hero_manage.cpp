/*
 * Runs the popup where one owned hero is managed for one scene, with an overview, a hero list,
 * four tab parts and a stat panel. scene_index_ and hero_index_ are the state that its widgets are
 * filled from. Opening the popup, a tap in the list and a step to a neighbour each set hero_index_
 * and end in refresh, which passes the hero on to the overview, the managers' listeners and, if
 * asked, the open tab part. The builders at the end create the children under the names init looks
 * up, and add the component after them.
 */
#include "hero_screens/hero_manage/hero_manage.h"

#include "abilities/tactics_manage.h"
#include "abilities/tactics_popup_templates.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/equipment_widgets.h"
#include "hero_screens/hero_manage/hero_list.h"
#include "hero_screens/hero_manage/manage_overview.h"
#include "hero_screens/hero_manage/manage_stat.h"
#include "hero_screens/hero_screen_templates.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_place.h"
#include "hero_screens/soldier/soldier_tab.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_equip_mgr.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/party_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/tab_abstract.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"
#include "units/unit_mgr.h"

namespace ns_hero_ui::manage {

namespace {

using ns_tutorial::tutorial_enum;
using namespace ns_ui::at;

// Ties a tab type to the name of its button under "tab", the key of its label text and the name of
// its part under "right".
struct tab_row {
  hero_manage::type tab_type;
  const char* tab;
  const char* label;
  const char* part;
};

// Read twice: build_tab_row makes the buttons in this order from left to right, and init wires
// them up. The part names must equal those build_hero_manage gives to add_part.
constexpr tab_row TAB_ROWS[] = {
    {hero_manage::ABILITY, "item_ability", "GROWTH", "ability"},
    {hero_manage::EQUIPMENT, "item_equipment", "EQUIPMENT", "equipment"},
    {hero_manage::SOLDIER, "item_soldier", "SOLDIER", "soldier"},
    {hero_manage::TACTICS, "item_tactics", "TACTICS", "tactics"},
};

constexpr float TUTORIAL_INSET = 10.0f;
// The tab parts' area; the tab row stands above it.
constexpr engine::vec2 RIGHT_SIZE = TAB_PART_SIZE;
constexpr engine::vec2 TAB_SIZE{150.0f, 44.0f};
// The tab height of 44 plus a gap of 8 between the tabs and the parts.
constexpr float TAB_ROW_HEIGHT = 52.0f;

// Moves the tutorial on only if it is playing EQUIPMENT_FREE, so it can be called at other times
// without effect. Whether it moved is dropped here, while refresh makes its own call because it
// needs the answer.
void tell_tutorial_free() {
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::EQUIPMENT_FREE});
}

}  // namespace

void hero_manage::init() {
  overview_ = ns_popup::find_widget<overview::overview>(owner(), "overview", TAG);
  stat_ = ns_popup::find_widget<stat::stat>(owner(), "stat", TAG);
  btn_close_ = ns_popup::find_widget<engine::button>(owner(), "btn_close", TAG);
  setting_scene_ = ns_popup::find_widget<ns_card_ui::setting_scene>(owner(), "setting_scene", TAG);
  hero_list_ = ns_popup::find_widget<hero_list::hero_list>(owner(), "hero_list", TAG);
  if (btn_close_) btn_close_->add_on_click([this] { onCloseClick(); });
  // The popup takes its parameters before its widgets wake.
  if (overview_) overview_->init();
  if (stat_) stat_->init();
  if (hero_list_) hero_list_->init();
  engine::game_object* right = owner()->find_child("contents/right");
  engine::game_object* tabs = right ? right->find_child("tab") : nullptr;
  const lang_mgr& lang = lang_mgr::instance();
  for (const tab_row& row : TAB_ROWS) {
    // Copied so that each handler captures the type by value and keeps it after the loop.
    const type t = row.tab_type;
    if (tabs) part_base_.add_tab(t, tabs, row.tab, [this, t] { onClickTab(t); }, lang.get_text(row.label));
    part_base_.add_part(t, right, row.part);
  }
}

bool hero_manage::add_event() {
  if (!popup::add_event()) return false;
  listen(ns_equipment::equipment_mgr::instance().event_select, this, &hero_manage::onEquipmentSelect);
  listen(ns_unit::unit_mgr::instance().event_stat_show, this, &hero_manage::onStatShow);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &hero_manage::onTutoStateChange);
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  listen(heroes.event_select_change, this, &hero_manage::onSelectChange);
  listen(heroes.event_select_root, this, &hero_manage::onSelectRoot);
  return true;
}

bool hero_manage::remove_event() { return popup::remove_event(); }

void hero_manage::dispose() {
  // Listening stops first, so no manager event reaches the popup while its tab parts are being
  // released.
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

// Takes [scene index, hero index or owned hero]. Fewer than two entries, a -1 in either place or a
// hero the player doesn't own is refused.
bool hero_manage::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  scene_index_ = int_at(in_obj_list, 0);
  hero_index_ = hero_at(in_obj_list, 1);
  if (scene_index_ == -1 || hero_index_ == -1 || !owned_hero(hero_index_)) return false;
  set_setting_scene();
  set_part(ABILITY);
  hide_stat();
  // False because set_part has just filled the ability part for this hero; true would fill it a
  // second time.
  return refresh(false);
}

// Brings the screen in line with hero_index_; false, with nothing sent, if that hero isn't owned.
// The stat panel is hidden because it may still hold the previous hero's values.
bool hero_manage::refresh(bool in_is_refresh_current_part) {
  const ns_unit::hero::hero_info* info = owned_hero(hero_index_);
  if (!info) return false;
  set_overview(info);
  ns_soldier_equip::soldier_equip_mgr::instance().dispatch_equip_refresh(scene_index_, hero_index_);
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  const auto hero = static_cast<ns_unit::hero::hero_enum::index>(hero_index_);
  // This is what moves the mark in the hero list, which listens to the manager's event_select.
  heroes.dispatch_select(hero);
  heroes.set_new_false(owned_hero(hero_index_));
  hide_stat();
  if (in_is_refresh_current_part) refresh_current_part();
  // If this refresh completes the tutorial's EQUIPMENT_FREE step, the HERO_ALL popup is hidden as
  // well.
  if (ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::EQUIPMENT_FREE}))
    ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::HERO_ALL, true);
  return true;
}

// Also fills the part when its tab is already open, so it can serve as a reload for the current
// scene and hero.
bool hero_manage::set_part(type in_type) {
  part_base_.set_type(in_type, false);
  return refresh_current_part();
}

bool hero_manage::refresh_current_part() {
  // The tactics part takes three parameters, with -1 between the scene and the hero; the other
  // parts take just those two. A new part must read its parameters in one of these orders.
  if (part_base_.current_type() == TACTICS)
    return part_base_.refresh_current_part_using_params(scene_index_, -1, hero_index_);
  return part_base_.refresh_current_part_using_params(scene_index_, hero_index_);
}

bool hero_manage::set_overview(const ns_unit::hero::hero_info* in_info) {
  return overview_ && overview_->set_info(scene_index_, in_info);
}

bool hero_manage::set_setting_scene() { return setting_scene_ && setting_scene_->set_info(scene_index_) != 0; }

bool hero_manage::show_stat() { return stat_ && stat_->show(); }

bool hero_manage::hide_stat() {
  return stat_ && stat_->hide_if_shown();
}

// The team remake is announced before the base hides the popup, and for the GAME scene whatever
// scene_index_ holds.
bool hero_manage::hide(bool in_use_tween) {
  ns_party::party_mgr::instance().dispatch_my_team_remake(ns_scene::scene_enum::GAME);
  return popup::hide(in_use_tween);
}

void hero_manage::onCloseClick() {
  // Checked before the tutorial is told, so a repeated tap can't move it on again.
  if (did_click()) return;
  tell_tutorial_free();
  popup::onCloseClick();
}

void hero_manage::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (in_type == EQUIPMENT) tell_tutorial_free();
  set_part(in_type);
}

// Ignores type -1 and events that come while the popup isn't active. The equipment tab is opened
// and filled first, so its part already shows this hero when the item refresh is sent.
void hero_manage::onEquipmentSelect(int32_t in_type, int32_t in_inventory_index) {
  if (in_type == -1 || !is_active_and_enabled()) return;
  set_part(EQUIPMENT);
  ns_equipment_equip::equipment_equip_mgr::instance().dispatch_equip_item_refresh(scene_index_, hero_index_, in_type,
                                                                                  in_inventory_index);
}

// The event is shared by all unit types, so toggles for other units are passed over. The panel is
// filled before it is shown, and a failed fill leaves it as it was.
void hero_manage::onStatShow(int32_t in_unit_type, bool in_is_show) {
  if (!is_active_and_enabled() || !stat_ || in_unit_type != ns_unit::unit_enum::HERO) return;
  if (!in_is_show) {
    hide_stat();
    return;
  }
  if (stat_->set_info(scene_index_, hero_index_)) show_stat();
}

void hero_manage::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data) {
  if (!is_active_and_enabled()) return;
  if (in_state == tutorial_enum::state::FIND_MENU_CLOSE_BTN) {
    ns_hero_ui::tutorial_point_or_end(btn_close_.get(), TUTORIAL_INSET);
  } else if (in_state == tutorial_enum::state::FIND_HERO_MANAGE_TAB) {
    // The pointer form of any_cast gives null instead of throwing when the data holds another
    // type; -1 is then passed on as the tab.
    const int32_t* tab = std::any_cast<int32_t>(&in_data);
    tuto_find_tab(static_cast<type>(tab ? *tab : -1));
  }
}

bool hero_manage::tuto_find_tab(type in_type) {
  return ns_hero_ui::tutorial_point_or_end(part_base_.get_tab(in_type), TUTORIAL_INSET);
}

// Steps through the list's rows, so neighbours follow the chosen sort order. With 5 rows, row 4 +
// 1 = 5 wraps to 0 and row 0 - 1 = -1 wraps to 4. A longer step past an end isn't carried over: 3
// + 3 = 6 also gives row 0. A hero not in the list counts as row -1, so an offset of 1 starts at
// row 0.
void hero_manage::onSelectChange(int32_t in_offset) {
  if (!is_active_and_enabled() || !hero_list_) return;
  const int32_t count = hero_list_->list_count();
  if (count <= 0) return;
  int32_t row = hero_list_->get_list_index(hero_index_) + in_offset;
  if (row < 0) row = count - 1;
  if (row >= count) row = 0;
  const int32_t next = hero_list_->get_hero_index(row);
  // In a list of one row the wrap leads back to the same hero, and nothing is refreshed.
  if (next == hero_index_ || !owned_hero(next)) return;
  hero_index_ = next;
  refresh(true);
}

// Answers a tap in the hero list. The hero already shown is ignored, and so is any selection made
// while HERO_REVIEW is open. The refresh then marks the new row through dispatch_select.
void hero_manage::onSelectRoot(ns_unit::hero::hero_enum::index in_hero_index) {
  const auto hero = static_cast<int32_t>(in_hero_index);
  if (hero == -1 || hero == hero_index_) return;
  if (ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::HERO_REVIEW)) return;
  hero_index_ = hero;
  refresh(true);
}

// --- the template --------------------------------------------------------------------------

namespace {

// The screen from left to right: the overview, the hero list, the tab parts
// with their tab row above them; the close button and the scene label above all.
constexpr float MARGIN = 16.0f;
constexpr float GAP = 8.0f;
constexpr float TOP_BAR = 56.0f;
constexpr engine::vec2 OVERVIEW_SIZE{360.0f, 696.0f};
constexpr engine::vec2 LIST_SIZE{120.0f, 696.0f};
constexpr engine::vec2 CLOSE_SIZE{60.0f, 44.0f};
constexpr engine::vec2 STAT_SIZE{380.0f, 640.0f};

// A tab's part covers the parts' area whole, so it is placed in its final
// rectangle; a built one is filled while inactive, so its components wake
// with their children in place.
void add_part(engine::game_object& io_right, const char* in_name, const char* in_template,
              void (*in_fill)(engine::game_object&)) {
  // An instance of a template keeps the rectangle it came with and only takes in_name, by which
  // init finds it. Without a template, in_fill must be given.
  engine::game_object* part = in_template ? engine::instantiate(in_template, &io_right) : nullptr;
  if (part) {
    part->set_name(in_name);
    return;
  }
  part = ns_ui::add_part(io_right, in_name);
  ns_ui::stretch_over_parent(*part);
  part->set_active(false);
  in_fill(*part);
  part->set_active(true);
}

// The row's top edge is 52 above the parts' area, so its 44 high tabs end 8 above it. Each tab
// starts 150 + 8 = 158 after the last: 0, 158, 316, 474.
void build_tab_row(engine::game_object& io_right) {
  engine::game_object* tabs =
      ns_ui::add_pinned(io_right, "tab", TOP_LEFT, {0.0f, TAB_ROW_HEIGHT}, {RIGHT_SIZE.x, TAB_SIZE.y});
  float x = 0.0f;
  for (const tab_row& row : TAB_ROWS) {
    engine::game_object* tab = ns_popup::build_button(*tabs, row.tab);
    ns_ui::pin_in_parent(*tab, LEFT, {x, 0.0f}, TAB_SIZE);
    tab->add_component<tab_abstract>();
    x += TAB_SIZE.x + GAP;
  }
}

void build_hero_manage(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::stretch_over_parent(*in_root.find_child(ns_popup::PANEL_NAME));
  // The close button and the stat toggle stand in the top bar left of the goods bar.
  constexpr float CLOSE_RIGHT = ns_popup::GOODS_BAR_ROOM.x + MARGIN;
  ns_ui::pin_in_parent(*ns_popup::build_button(in_root, "btn_close"), TOP_RIGHT, {-CLOSE_RIGHT, -GAP}, CLOSE_SIZE);
  engine::game_object* label = ns_popup::build_text(in_root, "setting_scene");
  ns_ui::pin_in_parent(*label, TOP_LEFT, {MARGIN, -GAP}, {OVERVIEW_SIZE.x + LIST_SIZE.x, CLOSE_SIZE.y});
  label->add_component<ns_card_ui::setting_scene>();
  engine::game_object* left = ns_ui::add_pinned(in_root, "overview", BOTTOM_LEFT, {MARGIN, MARGIN}, OVERVIEW_SIZE);
  overview::build_overview(*left);
  // The list starts at 16 + 360 + 8 = 384, one GAP right of the overview's edge at 376.
  engine::game_object* list =
      ns_ui::add_pinned(in_root, "hero_list", BOTTOM_LEFT, {MARGIN + OVERVIEW_SIZE.x + GAP, MARGIN}, LIST_SIZE);
  hero_list::build_hero_list(*list);
  engine::game_object* contents = ns_ui::add_part(in_root, "contents");
  ns_ui::stretch_over_parent(*contents);
  engine::game_object* right = ns_ui::add_pinned(*contents, "right", BOTTOM_RIGHT, {-MARGIN, MARGIN}, RIGHT_SIZE);
  build_tab_row(*right);
  add_part(*right, "ability", GROWTH_TAB_TEMPLATE, nullptr);
  add_part(*right, "equipment", EQUIPMENT_TAB_TEMPLATE, nullptr);
  add_part(*right, "soldier", nullptr, soldier::build_soldier_tab);
  add_part(*right, "tactics", nullptr, ns_tactics::build_tactics_part);
  // Laid over the tab parts' right side when shown.
  stat::build_stat_panel(*ns_ui::add_pinned(in_root, "stat", BOTTOM_RIGHT, {-MARGIN, MARGIN}, STAT_SIZE));
  // The toggle of the hero's stat panel, beside the close button.
  engine::game_object* toggle = ns_popup::build_button(in_root, "btn_stat");
  // 60 + 8 = 68 further left than the close button, which leaves one GAP between the two.
  ns_ui::pin_in_parent(*toggle, TOP_RIGHT, {-CLOSE_RIGHT - CLOSE_SIZE.x - GAP, -GAP}, CLOSE_SIZE);
  // Must be the type onStatShow lets through, or the popup would ignore this toggle.
  toggle->add_component<btn_stat>()->set_unit_type(ns_unit::unit_enum::HERO);
  // The root takes background taps, so its parts are quieted one by one.
  for (engine::game_object* each : in_root.children()) ns_ui::make_decoration(*each);
  // Added after the loop above, when the children init searches for are all in place.
  in_root.add_component<hero_manage>();
}

}  // namespace

int register_hero_manage_templates() {
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {ns_popup::popup_enum::index::HERO_MANAGE, build_hero_manage}};
  // The list rows and the soldier tab have templates of their own, registered here with the popup
  // that uses them. The three results are added into one.
  return hero_list::register_hero_list_item_template() + soldier::register_soldier_tab_templates() +
         ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_hero_ui::manage

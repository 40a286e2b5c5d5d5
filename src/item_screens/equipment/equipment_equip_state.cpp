/*
 * Shows in which battle scenes one owned item is worn and lets the player change that row by row.
 * set_info stores the inventory index and calls refresh, which draws the head and has the list
 * rebuild its rows; each row holds its own scene, hero and inventory index. The buttons do not
 * redraw anything themselves: they go through the managers, and the popup is drawn again by the
 * events subscribed in add_event. The builder makes the children before it adds the components
 * that look them up by name.
 */
#include "item_screens/equipment/equipment_equip_state.h"

#include <tuple>
#include <utility>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_mgr.h"
#include "item_screens/equipment/action_popup_parts.h"
#include "item_screens/equipment/equipment_screen_texts.h"
#include "item_screens/equipment/popup_close_button.h"
#include "items/equipment_data.h"
#include "items/equipment_equip_connect_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/pic_enums.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_equipment::equipment_equip_state {
namespace {

constexpr std::string_view ROW_TAG = "ns_equipment.equipment_equip_state.item";

// Const on purpose of use: this popup reads the wear records here and leaves changes to the
// managers.
const ns_equipment_equip::equipment_equip_info_mgr& wear() {
  return ns_equipment_equip::equipment_equip_info_mgr_my::instance();
}

// With no scene manager the cinema check cannot be made, and the scene is then listed. The guild
// monster battle is left out either way.
bool is_listed_scene(int32_t in_scene) {
  if (in_scene == ns_scene::scene_enum::GUILD_BATTLE_MONSTER) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return !scenes || !scenes->is_cinema_battle_scene(in_scene);
}

bool scrolling() { return game_info_mgr::instance().is_scrolling(); }

}  // namespace

// --- a scene row ----------------------------------------------------------------------

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  txt_scene_ = ns_popup::find_widget<engine::text>(owner(), "txt_scene", ROW_TAG);
  txt_hero_ = ns_popup::find_widget<engine::text>(owner(), "txt_hero", ROW_TAG);
  btn_unequip_ = owner()->find_child("btn_unequip");
  btn_equip_ = owner()->find_child("btn_equip");
  // The handlers read data() at the moment of the click, so the binding carries no scene or hero
  // and stays right when the row is given other data.
  action::bind_click(*owner(), "btn_unequip", this, &item::onUnequipClick);
  action::bind_click(*owner(), "btn_equip", this, &item::onEquipClick);
  return true;
}

bool item::refresh() {
  const item_data* row = data().get();
  if (!row) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  ns_popup::set_text_if(txt_scene_.get(), scenes ? scenes->str_name(row->scene_index()) : std::string());
  // A negative hero index means that nobody wears the item in this scene. The name is then left
  // empty without asking hero_mgr, and the next line turns any empty name into "-".
  const std::string hero = row->hero_index() < 0 ? std::string() : ns_unit::hero::hero_mgr::instance().str_name(row->hero_index());
  ns_popup::set_text_if(txt_hero_.get(), hero.empty() ? "-" : hero);
  // The choice of button follows owned_hero and not the sign of the index, so a hero it does not
  // find gets the equip button even if a name is shown. Exactly one of the two is active after
  // this.
  const bool is_worn = ns_hero_ui::owned_hero(row->hero_index()) != nullptr;
  if (btn_unequip_) btn_unequip_->set_active(is_worn);
  if (btn_equip_) btn_equip_->set_active(!is_worn);
  return true;
}

void item::onUnequipClick() {
  const item_data* row = data().get();
  if (scrolling() || !row) return;
  // The row knows the item only by its inventory index; the slot type that the call below needs
  // comes from the held item. An item no longer held ends the click before the sound.
  const auto held = equipment_info_mgr_my::instance().get_info_using_inventory_index(row->inventory_index());
  if (!held) return;
  ns_popup::links::play_click_sound();
  equipment_mgr& equipment = equipment_mgr::instance();
  // The -1 stands where an inventory index would go and means no item, so the hero's slot of this
  // type is emptied in this row's scene only. A refresh goes out only if the call returns true. It
  // may rebuild the list and replace this row's data, so row must not be read after it.
  if (equipment.equip_set_after_check(static_cast<int32_t>(held->type()), row->hero_index(), -1, row->scene_index()))
    equipment.dispatch_refresh();
}

void item::onEquipClick() {
  const item_data* row = data().get();
  if (scrolling() || !row) return;
  ns_popup::links::play_click_sound();
  // Opens the hero chooser for this scene and item. The wear does not change here; the row is
  // redrawn when a later event reaches the popup.
  equipment_mgr::instance().show_equip(row->scene_index(), row->inventory_index());
}

// --- the scene rows ----------------------------------------------------------------------

void list::make_items(int32_t in_inventory_index) {
  // The list can be filled before it has been set up, so the set-up is made good here, ahead of
  // the first call that touches rows.
  if (!did_init()) Init();
  // Old rows go before the index is tested, so a negative index leaves an empty list and not the
  // rows of the previous item.
  RecycleAll();
  // Each listed scene gets a row, worn or not. If hero 5 wears the item in the first of two listed
  // scenes and nobody does in the second, the rows hold heroes 5 and -1.
  if (in_inventory_index >= 0)
    for (int32_t scene : wear().index_list())
      if (is_listed_scene(scene))
        AddDataItem(std::make_shared<item_data>(scene, wear().get_hero_index(scene, in_inventory_index), in_inventory_index));
  ViewUpdate(true);
}

// --- the popup ----------------------------------------------------------------------

void equipment_equip_state::init() {
  // These names must match the children made in build_equipment_equip_state. refresh tests the
  // picture and the list before using them, so one that is missing does not stop the rest from
  // being drawn.
  const engine::game_object* root = owner();
  txt_grade_ = ns_popup::find_widget<engine::text>(root, "txt_grade", TAG);
  txt_name_ = ns_popup::find_widget<engine::text>(root, "txt_name", TAG);
  pic_ = ns_popup::find_widget<ns_pic::pic_equipment>(root, "pic", TAG);
  list_ = ns_popup::find_widget<list>(root, "list", TAG);
}

bool equipment_equip_state::add_event() {
  if (!popup::add_event()) return false;
  // This event redraws whatever changed. The slot event below names an inventory index, so its
  // handler can pass over changes to other items.
  listen(equipment_mgr::instance().event_refresh, this, &equipment_equip_state::onRefresh);
  listen(ns_equipment_equip::equipment_equip_mgr::instance().event_equip_item_refresh, this,
         &equipment_equip_state::onEquipItemRefresh);
  return true;
}

bool equipment_equip_state::remove_event() { return popup::remove_event(); }

bool equipment_equip_state::set_info(const obj_list& in_obj_list) {
  // The checks all come before the assignment, so a refused list leaves the popup on its earlier
  // item. Once the index is taken the answer is true, whatever refresh returns.
  if (!in_obj_list || in_obj_list->empty()) return false;
  const int32_t inventory = ns_hero_ui::int_at(in_obj_list, 0);
  if (inventory < 0) return false;
  inventory_index_ = inventory;
  refresh();
  return true;
}

void equipment_equip_state::onEquipItemRefresh(int32_t, int32_t, int32_t, int32_t in_inventory_index) {
  // Scene, hero and type are not needed, since refresh rebuilds the rows of all scenes at once.
  if (in_inventory_index == inventory_index_) refresh();
}

bool equipment_equip_state::refresh() {
  const auto held = equipment_info_mgr_my::instance().get_info_using_inventory_index(inventory_index_);
  // Tested before any widget is written, so a failed refresh never leaves a new grade beside an
  // old name or list.
  if (!held || !held->data()) return false;
  const int32_t grade = static_cast<int32_t>(held->grade());
  const util_mgr& util = util_mgr::instance();
  // Built from the inside out: the grade's name, then the brackets, then the colour, so the
  // brackets are coloured along with the name.
  ns_popup::set_text_if(txt_grade_.get(),
                        util.str_color(util.str_bracket_hard(equipment_mgr::instance().str_grade(grade, true)),
                                       ns_pic::get_grade_color_str(grade)));
  if (pic_) pic_->set_info(inventory_index_, ns_team::team_enum::MY_TEAM, -1);
  ns_popup::set_text_if(txt_name_.get(), screen_text::name_lv_colored(*held));
  if (list_) list_->make_items(inventory_index_);
  return true;
}

void equipment_equip_state::onInfoClick() {
  equipment_mgr::instance().show_overview_have_equip(inventory_index_, ns_team::team_enum::MY_TEAM);
}

void equipment_equip_state::onUnequipAllClick() {
  if (did_click() || inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback_with_obj ok;
  // Only the question is opened here; the item comes off when ok fires. The callback carries no
  // index, so onUnequipAll uses the inventory_index_ that holds at that moment.
  ok.subscribe(this, &equipment_equip_state::onUnequipAll);
  ns_popup::popup_mgr::instance().show_common_confirm_popup("", lang.get_text("UNEQUIP_ALL_CONFIRM"), ok, nullptr, {},
                                                            nullptr, lang.get_text("UNEQUIP2"), true);
}

void equipment_equip_state::onUnequipAll(const obj_list&) {
  if (did_click()) return;
  // Covers the item in one call instead of going through the rows. Nothing is redrawn here, as
  // that is left to the events.
  ns_equipment_equip::equipment_equip_connect_mgr::instance().unequip_all(inventory_index_);
}

// --- the template ----------------------------------------------------------------------

namespace {

using namespace ns_ui::at;
constexpr engine::vec2 ROW_SIZE{600.0f, 28.0f};
constexpr engine::vec2 ROW_BUTTON_SIZE{110.0f, 24.0f};
constexpr int SHOWN_ROWS = 9;  // in view at once; the later scenes scroll in
constexpr float EDGE = 20.0f;

// A scene row: the scene and the wearer from the left, the row's one shown
// button (take off or put on) at its right end.
void build_row(engine::game_object& io_row) {
  io_row.add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  // The scene text ends at 10 + 250 = 260 and the wearer's at 270 + 170 = 440. The button starts
  // at 600 - 10 - 110 = 480, so a wider text has 40 to grow into before it meets the button.
  for (auto [name, x, width] : {std::tuple{"txt_scene", 10.0f, 250.0f}, std::tuple{"txt_hero", 270.0f, 170.0f}}) {
    engine::game_object* label = ns_popup::build_text(io_row, name);
    ns_ui::pin_in_parent(*label, LEFT, {x, 0.0f}, {width, ROW_SIZE.y});
    ns_ui::make_decoration(*label);
  }
  // Both buttons share one place, which works because item::refresh shows just one of them.
  for (auto [name, key] : {std::pair{"btn_unequip", "UNEQUIP2"}, std::pair{"btn_equip", "EQUIP2"}})
    ns_ui::pin_in_parent(*ns_popup::build_captioned_button(io_row, name, key), RIGHT, {-10.0f, 0.0f}, ROW_BUTTON_SIZE);
  // Added after the children, so that they exist when item::init looks them up.
  io_row.add_component<item>();
}

}  // namespace

// The item's picture, grade and name along the panel's top, the scene rows
// below; the info and take-off-everywhere buttons stand in the bottom row.
void build_equipment_equip_state(engine::game_object& in_root) {
  // The template is shared by name, so it is registered the first time only. It must be there
  // before the list below is told to use it.
  if (!engine::has_template(list::ITEM_TEMPLATE)) engine::register_template(list::ITEM_TEMPLATE, build_row);
  ns_popup::build_popup_root(in_root);
  constexpr float PIC = 100.0f;
  ns_popup::place_on_panel(*action::build_pic(in_root, "pic")->owner(), EDGE, EDGE, {PIC, PIC});
  // The grade starts at 24 and the name at 24 + 36 = 60, each 30 high, so both stay beside the
  // picture, which runs from 20 to 120.
  float top = EDGE + 4.0f;
  for (const char* name : {"txt_grade", "txt_name"}) {
    engine::game_object* label = ns_popup::build_text(in_root, name);
    ns_popup::place_on_panel(*label, 2.0f * EDGE + PIC, top, {400.0f, 30.0f});
    ns_ui::make_decoration(*label);
    top += 36.0f;
  }
  engine::game_object* rows = ns_ui::add_part(in_root, "list");
  // Centred across the panel. The rows start at 2 * 20 + 100 = 140, which is 20 below the picture,
  // and the view is 9 * 28 = 252 high, so it ends at 392.
  ns_popup::place_on_panel(*rows, (ns_popup::PANEL_SIZE.x - ROW_SIZE.x) / 2.0f, 2.0f * EDGE + PIC,
                           {ROW_SIZE.x, SHOWN_ROWS * ROW_SIZE.y});
  rows->add_component<list>()->templates = {std::string(list::ITEM_TEMPLATE)};
  ns_popup::build_captioned_button(in_root, "btn_info", "INFO");
  ns_popup::build_captioned_button(in_root, "btn_unequip_all", "UNEQUIP_ALL");
  // The popup comes after its children, and before the close button and the two bindings, which
  // need a pointer to it.
  auto* popup = in_root.add_component<equipment_equip_state>();
  add_close_button(in_root, *popup);
  action::bind_click(in_root, "btn_info", popup, &equipment_equip_state::onInfoClick);
  action::bind_click(in_root, "btn_unequip_all", popup, &equipment_equip_state::onUnequipAllClick);
}

}  // namespace ns_equipment::equipment_equip_state

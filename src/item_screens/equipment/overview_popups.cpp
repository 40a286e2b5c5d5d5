/*
 * Fills and wires the equipment overview popups. Each set_info unpacks the caller's std::any list,
 * refuses a short or invalid one by returning false, and passes an index on to the content view,
 * which does the drawing. The build functions create the child widgets and bind their clicks by
 * name, and init() looks the same names up again, so a name has to match in both places. Popups
 * with action buttons keep the inventory index for their click handlers, which hand the work to
 * the managers. The two browsing popups share one row list, position and arrow logic through their
 * base class.
 */
#include "item_screens/equipment/overview_popups.h"

#include <any>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "item_screens/equipment/btn_analyze_count.h"
#include "items/blacksmith_mgr.h"
#include "items/equipment_data.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"
#include "ui/part_looks.h"
#include "ui/popup_links.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"

namespace ns_equipment::overview {
namespace {

using ns_team::team_enum;
using ns_tutorial::tutorial_enum;
using ns_tutorial::tutorial_mgr;

constexpr float CLOSE_OFFSET = 10.0f;

// Gives -1 when there is no scene manager. It is asked at the moment of the click, so the popup
// keeps no scene of its own.
int32_t party_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index_for_party() : -1;
}

// The set_info methods call this after their own argument checks, so a list they refuse there
// leaves the tutorial step where it was.
void advance_hidden_tutorial() { tutorial_mgr::instance().next_step_if_playing({tutorial_enum::EQUIPMENT_HIDDEN}); }

// Hands the control to the tutorial's step; without it the tutorial ends.
void report_to_tutorial(const engine::component* in_control, float in_offset) {
  tutorial_mgr& tutorials = tutorial_mgr::instance();
  // The null test comes first, so next_step_using_obj gets only a real control; a null one goes
  // straight to end(false).
  if (!in_control || !tutorials.next_step_using_obj(in_control, in_offset)) tutorials.end(false);
}

// Switches the whole object, children included, and not just the component. A null widget is
// skipped, so callers can pass lookups that found nothing.
void set_shown(engine::component* in_widget, bool in_is_shown) {
  if (in_widget) in_widget->owner()->set_active(in_is_shown);
}

// P is deduced from both the popup pointer and the handler, and the two must agree. A handler
// declared in a base class therefore needs the popup cast to that base first, as the callers below
// do. A missing child, or one without a button, is left unbound without any error.
template <class P>
void bind(engine::game_object& in_root, const char* in_name, P* in_popup, void (P::*in_handler)()) {
  engine::game_object* obj = in_root.find_child(in_name);
  auto* btn = obj ? obj->get_component<engine::button>() : nullptr;
  if (!btn) return;
  // The button keeps this lambda for later clicks, so the popup is held through a ref that is
  // tested on each click, not as a bare pointer.
  btn->add_on_click([self = engine::ref<P>(in_popup), in_handler] {
    if (self) (self.get()->*in_handler)();
  });
}

template <class T>
engine::ref<T> contents_of(const engine::game_object* in_root, std::string_view in_tag) {
  return ns_popup::find_widget<T>(in_root, "contents", in_tag);
}

}  // namespace

// --- a catalogue row (21, 22) ----------------------------------------------------------------------

void equipment_overview::init() { contents_ = contents_of<contents_normal>(owner(), TAG); }

// The size test has to come before entries 0 and 1 are read. An index entry that yields the
// default -1 is refused by the test below it, while a flag that yields its default only leaves the
// set-effect button out.
bool equipment_overview::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2 || !contents_) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t index = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  if (index < 0) return false;
  return contents_->set_info(index, util.convert_to_type<bool>(in_obj_list, 1, false));
}

// --- an owned item with its buttons (47) ----------------------------------------------------------------------

void equipment_overview_have::init() {
  const engine::game_object* root = owner();
  contents_ = contents_of<contents_have>(root, TAG);
  btn_equip_ = ns_popup::find_widget<engine::button>(root, "btn_equip", TAG);
  btn_disassemble_ = ns_popup::find_widget<engine::button>(root, "btn_disassemble", TAG);
  btn_sell_ = ns_popup::find_widget<engine::button>(root, "btn_sell", TAG);
}

// Subscribes only once the base class has accepted. The refresh event keeps the drawn item
// current, the tutorial event lets the popup offer its close button.
bool equipment_overview_have::add_event() {
  if (!popup::add_event()) return false;
  listen(ns_equipment_equip::equipment_equip_mgr::instance().event_equip_item_refresh, this,
         &equipment_overview_have::onEquipItemRefresh);
  listen(tutorial_mgr::instance().event_state_change, this, &equipment_overview_have::onTutoStateChange);
  return true;
}

bool equipment_overview_have::remove_event() { return popup::remove_event(); }

bool equipment_overview_have::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3 || !contents_) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t inventory = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  const int32_t team = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  if (inventory < 0 || team == -1) return false;
  // Checked before any member changes, so a refused call leaves the previous item, its team and
  // the buttons as they were.
  if (!equipment_info_mgr::get_info_mgr(team).get_info_using_inventory_index(inventory)) return false;
  inventory_index_ = inventory;
  team_ = team;
  // Both conditions must hold: {80, ENEMY_TEAM, true} still gives no buttons, because the actions
  // are for the player's own items.
  const bool buttons = util.convert_to_type<bool>(in_obj_list, 2, false) && team == team_enum::MY_TEAM;
  // Set either way on every call, so buttons hidden for an enemy item come back for the next one
  // of the player's.
  for (engine::button* btn : {btn_equip_.get(), btn_disassemble_.get(), btn_sell_.get()}) set_shown(btn, buttons);
  advance_hidden_tutorial();
  return contents_->set_info(inventory, team);
}

// Does nothing before the first successful set_info, while the index is still -1. The click sound
// comes after the guards, so an ignored click stays silent.
void equipment_overview_have::onEquipClick() {
  if (did_click() || inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_equip(party_scene(), inventory_index_);
}

// Only the inventory index is handed over, without a team. That is enough because set_info shows
// this button for MY_TEAM alone.
void equipment_overview_have::onSellClick() {
  if (did_click() || inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_sell(inventory_index_);
}

void equipment_overview_have::onDisassembleClick() {
  if (did_click() || inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_disassemble(inventory_index_);
}

// did_click() is asked before the tutorial is touched, so an ignored click neither advances the
// tutorial nor closes the popup.
void equipment_overview_have::onCloseClick() {
  if (did_click()) return;
  advance_hidden_tutorial();
  popup::onCloseClick();
}

// Both teams can use the same inventory index, so matching the number is not enough: with enemy
// item 80 on show, a refresh for 80 is ignored. The view is redrawn directly and not through this
// class's set_info, which leaves the buttons and the tutorial alone.
void equipment_overview_have::onEquipItemRefresh(int32_t, int32_t, int32_t, int32_t in_inventory_index) {
  if (in_inventory_index != inventory_index_ || team_ != team_enum::MY_TEAM || !contents_) return;
  contents_->set_info(inventory_index_, team_);
}

void equipment_overview_have::onTutoStateChange(tutorial_enum::state::value in_state, const std::any&) {
  // The popup must be active here, because report_to_tutorial ends the tutorial when its control
  // is not taken, and a hidden popup must not cause that.
  if (in_state != tutorial_enum::state::FIND_EQUIPMENT_ANALYZE_CLOSE_BTN || !is_active_and_enabled()) return;
  report_to_tutorial(contents_ ? contents_->btn_close() : nullptr, CLOSE_OFFSET);
}

// --- an owned item alone (48) ----------------------------------------------------------------------

void equipment_overview_have_equip::init() { contents_ = contents_of<contents_have>(owner(), TAG); }

// Whether the store has the item is left to contents_->set_info, whose result is returned.
bool equipment_overview_have_equip::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2 || !contents_) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t inventory = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  const int32_t team = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  if (inventory < 0 || team == -1) return false;
  inventory_index_ = inventory;
  return contents_->set_info(inventory, team);
}

// --- browsing rows (50) ----------------------------------------------------------------------

void equipment_overview_list::init() {
  const engine::game_object* root = owner();
  contents_ = contents_of<contents_normal>(root, TAG);
  btn_arrow_left_ = ns_popup::find_widget<btn_arrow>(root, "btn_arrow_left", TAG);
  btn_arrow_right_ = ns_popup::find_widget<btn_arrow>(root, "btn_arrow_right", TAG);
}

bool equipment_overview_list::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  // The pointer form of any_cast gives null on another type and does not throw. The entry must
  // hold exactly row_list; a vector of another element type is refused.
  const auto* rows = std::any_cast<row_list>(&in_obj_list->front());
  if (!rows || rows->empty()) return false;
  set_rows(*rows, util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 1, 0));
  return true;
}

// Stores the rows first, since max_count() and everything after it read the member. A single row
// needs no arrows.
void equipment_overview_list::set_rows(row_list in_rows, int in_first) {
  equipment_data_list_ = std::move(in_rows);
  const bool arrows = max_count() > 1;
  set_shown(btn_arrow_left_.get(), arrows);
  set_shown(btn_arrow_right_.get(), arrows);
  // Position 99 in a list of five becomes 4. An empty list takes 0 directly, as its range would be
  // 0 to -1.
  current_index_ = max_count() > 0 ? util_mgr::instance().find_value(in_first, 0, max_count() - 1) : 0;
  refresh();
}

// An empty list gives null too: the index is then 0, which is not below a count of 0.
std::shared_ptr<equipment_data> equipment_overview_list::current_equipment_data() const {
  if (current_index_ < 0 || current_index_ >= max_count()) return nullptr;
  return equipment_data_list_[static_cast<size_t>(current_index_)];
}

int equipment_overview_list::wrapped(int in_index) const {
  const int count = max_count();
  // In C++ the remainder keeps the sign of the left operand, so the count is added before a second
  // remainder. With three rows, -1 gives -1, then 2, then 2, and 3 gives 0. The count test avoids
  // a division by zero.
  return count > 0 ? ((in_index % count) + count) % count : 0;
}

// The arrows carry the one-based position of the row they lead to: at index 0 of three rows the
// left one reads 3 and the right one 2.
void equipment_overview_list::refresh() {
  if (btn_arrow_left_) btn_arrow_left_->set_text(std::to_string(wrapped(current_index_ - 1) + 1));
  if (btn_arrow_right_) btn_arrow_right_->set_text(std::to_string(wrapped(current_index_ + 1) + 1));
  // The view takes the row's own catalogue index, not its position in the list. A null row leaves
  // the view as it was.
  if (const auto row = current_equipment_data(); row && contents_)
    contents_->set_info(row->index(), true);
}

void equipment_overview_list::move(int in_step) {
  if (did_click() || max_count() == 0) return;
  ns_popup::links::play_click_sound();
  current_index_ = wrapped(current_index_ + in_step);
  refresh();
}

void equipment_overview_list::onArrowLeftClick() { move(-1); }
void equipment_overview_list::onArrowRightClick() { move(1); }

// --- an unidentified item (51) ----------------------------------------------------------------------

void equipment_overview_hidden::init() {
  equipment_overview_list::init();
  const engine::game_object* root = owner();
  btn_analyze_ = ns_popup::find_widget<btn_analyze_count>(root, "btn_analyze", TAG);
  btn_disassemble_ = ns_popup::find_widget<engine::button>(root, "btn_disassemble", TAG);
  btn_sell_ = ns_popup::find_widget<engine::button>(root, "btn_sell", TAG);
}

bool equipment_overview_hidden::add_event() {
  if (!popup::add_event()) return false;
  listen(tutorial_mgr::instance().event_state_change, this, &equipment_overview_hidden::onTutoStateChange);
  return true;
}

bool equipment_overview_hidden::remove_event() { return popup::remove_event(); }

// Expands one base index into its rows and browses them through the base class. A base without
// rows is refused before the inventory index is stored.
bool equipment_overview_hidden::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t base = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  if (base < 0) return false;
  auto rows = local_data::instance().get_data_list_using_base_index(base);
  if (!rows || rows->empty()) return false;
  // Stored even when it is -1, which replaces the index of an earlier item and makes the three
  // button handlers do nothing.
  inventory_index_ = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  const bool owned = inventory_index_ >= 0;
  set_shown(btn_analyze_.get(), owned);
  set_shown(btn_disassemble_.get(), owned);
  set_shown(btn_sell_.get(), owned);
  // Taken before the move below, after which *rows can no longer be counted. Three rows give 2, so
  // the popup opens on the third and the right arrow leads to 1.
  const int last = static_cast<int>(rows->size()) - 1;
  advance_hidden_tutorial();
  set_rows(std::move(*rows), last);
  return true;
}

void equipment_overview_hidden::onAnalyzeClick() {
  if (did_click() || inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  ns_blacksmith::blacksmith_mgr::instance().analyze_confirm(inventory_index_);
  advance_hidden_tutorial();
}

void equipment_overview_hidden::onSellClick() {
  if (did_click() || inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_sell(inventory_index_);
}

void equipment_overview_hidden::onDisassembleClick() {
  if (did_click() || inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_disassemble(inventory_index_);
}

// Waits for the analyse button's state, whereas the owned-item popup answers the one for its close
// button, so the two do not compete for a step.
void equipment_overview_hidden::onTutoStateChange(tutorial_enum::state::value in_state, const std::any&) {
  if (in_state != tutorial_enum::state::FIND_EQUIPMENT_ANALYZE_BTN || !is_active_and_enabled()) return;
  report_to_tutorial(btn_analyze_.get(), 0.0f);
}

// --- templates ----------------------------------------------------------------------

// The content view's close button is the popup's; the popup's buttons stand
// in the panel's bottom row, the browsing arrows at its left and right edges.
namespace {

constexpr engine::vec2 ARROW_SIZE{60.0f, 60.0f};
// Used with both signs, negative for the left arrow; build_arrow chooses the picture's direction
// from that sign.
constexpr float ARROW_X = ns_popup::PANEL_SIZE.x / 2.0f - 40.0f;

void build_arrow(engine::game_object& in_root, const char* in_name, float in_x) {
  engine::game_object* obj = ns_ui::add_pinned(in_root, in_name, ns_ui::at::MIDDLE, {in_x, 30.0f}, ARROW_SIZE);
  ns_ui::make_arrow(*obj->add_component<engine::image>(),
                    in_x < 0.0f ? ns_ui::arrow::LEFT : ns_ui::arrow::RIGHT);
  obj->add_component<engine::button>();
  auto* mesh = ns_ui::add_part(*obj, "txt")->add_component<engine::text_mesh>();
  ns_ui::stretch_over_parent(*mesh->owner());
  ns_ui::make_decoration(*mesh->owner());
  // Gives the arrow its label, the text that refresh() sets through set_text.
  obj->add_component<btn_arrow>()->set_txt(mesh);
}

template <class C, class P>
C* build_view(engine::game_object& in_root, P* (*in_add_popup)(engine::game_object&)) {
  C* view = build_contents<C>(in_root);
  P* popup = in_add_popup(in_root);
  // The cast makes both arguments name the base class, as bind() requires. The call is still
  // virtual, so a popup that overrides onCloseClick gets its own version.
  bind(*view->owner(), "btn_close", static_cast<ns_popup::popup*>(popup), &ns_popup::popup::onCloseClick);
  return view;
}

// Wraps the member template in a plain function, so that its address can be passed to build_view
// and P deduced from it.
template <class P>
P* add_popup(engine::game_object& in_root) {
  return in_root.add_component<P>();
}

}  // namespace

void build_equipment_overview(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_view<contents_normal>(in_root, &add_popup<equipment_overview>);
}

void build_equipment_overview_have(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  contents_have* view = build_contents<contents_have>(in_root);
  ns_popup::build_captioned_button(in_root, "btn_equip", "EQUIP2");
  ns_popup::build_captioned_button(in_root, "btn_sell", "SELL");
  ns_popup::build_captioned_button(in_root, "btn_disassemble", "DISASSEMBLE");
  auto* popup = in_root.add_component<equipment_overview_have>();
  bind(in_root, "btn_equip", popup, &equipment_overview_have::onEquipClick);
  bind(in_root, "btn_sell", popup, &equipment_overview_have::onSellClick);
  bind(in_root, "btn_disassemble", popup, &equipment_overview_have::onDisassembleClick);
  // The close button is a child of the view, the other three are children of the root, hence the
  // different object to search.
  bind(*view->owner(), "btn_close", popup, &equipment_overview_have::onCloseClick);
}

void build_equipment_overview_have_equip(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_view<contents_have>(in_root, &add_popup<equipment_overview_have_equip>);
}

namespace {

template <class P>
P* build_browser(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_view<contents_normal>(in_root, &add_popup<P>);
  build_arrow(in_root, "btn_arrow_left", -ARROW_X);
  build_arrow(in_root, "btn_arrow_right", ARROW_X);
  // build_view returns the view, so the popup is fetched from the root again. The casts below are
  // needed for the derived popup, as the arrow handlers belong to the list class.
  auto* popup = in_root.get_component<P>();
  bind(in_root, "btn_arrow_left", static_cast<equipment_overview_list*>(popup), &equipment_overview_list::onArrowLeftClick);
  bind(in_root, "btn_arrow_right", static_cast<equipment_overview_list*>(popup),
       &equipment_overview_list::onArrowRightClick);
  return popup;
}

}  // namespace

void build_equipment_overview_list(engine::game_object& in_root) { build_browser<equipment_overview_list>(in_root); }

void build_equipment_overview_hidden(engine::game_object& in_root) {
  auto* popup = build_browser<equipment_overview_hidden>(in_root);
  // One object has to serve two lookups: init() asks this child for a btn_analyze_count, and
  // bind() for an engine::button.
  build_btn_analyze(*ns_popup::build_captioned_button(in_root, "btn_analyze", "ANALYZE"));
  ns_popup::build_captioned_button(in_root, "btn_sell", "SELL");
  ns_popup::build_captioned_button(in_root, "btn_disassemble", "DISASSEMBLE");
  bind(in_root, "btn_analyze", popup, &equipment_overview_hidden::onAnalyzeClick);
  bind(in_root, "btn_sell", popup, &equipment_overview_hidden::onSellClick);
  bind(in_root, "btn_disassemble", popup, &equipment_overview_hidden::onDisassembleClick);
}

}  // namespace ns_equipment::overview

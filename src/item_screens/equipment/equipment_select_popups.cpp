/*
 * Runs the popups that sell, disassemble or analyze several items at once. The ticked filters give
 * the candidates, the inventory grid holds the selection, and each change of it makes
 * show_expected update the forecast. The action button checks the selection, asks for confirmation
 * and passes inventory indexes to onConfirm, which looks the items up again before calling act.
 * The derived popups supply the forecast, the refusal and the deed; the builders create the nodes
 * first, then add the popup and bind its buttons.
 */
#include "item_screens/equipment/equipment_select_popups.h"

#include <any>

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "item_screens/equipment/action_popup_parts.h"
#include "item_screens/equipment/equipment_screen_texts.h"
#include "item_screens/equipment/popup_close_button.h"
#include "items/blacksmith_mgr.h"
#include "goods/counted_stores.h"
#include "items/equipment_analyze_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_equipment::select_popup {
namespace {

constexpr std::string_view TAG = "ns_equipment.select_popup.equipment_select_popup";

// The confirm popup carries indexes instead of items, so that held_items can check on confirmation
// what the player still has. Null entries are left out.
std::vector<int32_t> inventory_indices(const info_list& in_items) {
  std::vector<int32_t> out;
  for (const auto& info : in_items)
    if (info) out.push_back(info->inventory_index());
  return out;
}

// The items the player still holds at the indexes, in order.
info_list held_items(const std::vector<int32_t>& in_indices) {
  info_list out;
  // Of three confirmed indexes with one no longer held, the other two come back in their old
  // order.
  for (int32_t index : in_indices)
    if (auto info = equipment_info_mgr_my::instance().get_info_using_inventory_index(index)) out.push_back(std::move(info));
  return out;
}

// The limit for select-all and the bound in refuse both read this, so the two agree on the number.
int32_t d_tickets() {
  return ns_equipment_analyze::equipment_analyze_info_mgr::instance().get_count(ns_equipment_analyze::equipment_analyze_enum::D);
}

// The title, text and list of the popup builders' nodes, shared by the three.
void build_select_popup(engine::game_object& in_root, bool in_is_analyze, bool in_with_grades) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"txt_title", "txt_help"}) ns_ui::make_decoration(*ns_popup::build_text(in_root, name));
  fill_filters(*ns_ui::add_part(in_root, "select"), in_with_grades);
  select::inven::build_select_inven(in_root, in_is_analyze);
  select::build_select_overview(in_root);
}

// A big panel: the title and help along its top, the filter rows under them,
// the item grid at the left with the touched item and the result at its
// right, the buttons in the bottom row and the close button in the corner.
void place_parts(engine::game_object& io_root) {
  // The numbers interlock: the grid spans 190 to 580 down the panel, above the button row at 600;
  // the title ends at 840 across, short of the close button at 850; the right column runs from 640
  // to 940, leaving EDGE free.
  constexpr engine::vec2 PANEL{960.0f, 660.0f};
  constexpr float EDGE = 20.0f;
  constexpr engine::vec2 BUTTON{160.0f, 40.0f};
  const auto place = [&io_root, PANEL](const char* in_name, float in_x, float in_top, engine::vec2 in_size) {
    // A part that the popup lacks is skipped, as "result" is in the analysis form.
    if (engine::game_object* part = io_root.find_child(in_name))
      ns_popup::place_on_panel(*part, in_x, in_top, in_size, PANEL);
  };
  // The panel is used without a null test, so it must have been built before this runs.
  ns_ui::pin_in_parent(*io_root.find_child(ns_popup::PANEL_NAME), ns_ui::at::MIDDLE, {0.0f, 0.0f}, PANEL);
  place("txt_title", EDGE, EDGE, {PANEL.x - 2.0f * EDGE - 100.0f, 36.0f});
  place("txt_help", EDGE, 60.0f, {PANEL.x - 2.0f * EDGE, 30.0f});
  place("select", EDGE, 96.0f, {720.0f, 84.0f});
  place("inven", EDGE, 190.0f, {600.0f, 390.0f});
  place("overview", 640.0f, 190.0f, {300.0f, 220.0f});
  place("result", 640.0f, 420.0f, {300.0f, 160.0f});
  place("btn_select_all", EDGE, 600.0f, BUTTON);
  place("btn_select_none", 2.0f * EDGE + BUTTON.x, 600.0f, BUTTON);
  place("btn_action", PANEL.x - EDGE - BUTTON.x, 600.0f, BUTTON);
  place("btn_close", PANEL.x - EDGE - 90.0f, 12.0f, {90.0f, 40.0f});
}

// The last step of each builder: it ends by placing the parts by name, so a part added later would
// not be laid out.
template <class P>
void bind_buttons(engine::game_object& in_root, P* in_popup, const char* in_action_key) {
  ns_popup::build_captioned_button(in_root, "btn_action", in_action_key);
  ns_popup::build_captioned_button(in_root, "btn_select_all", "SELECT_ALL");
  ns_popup::build_captioned_button(in_root, "btn_select_none", "SELECT_NONE");
  add_close_button(in_root, *in_popup);
  // The handlers bound below are members of the base class, whereas the close button takes the
  // popup's own type.
  equipment_select_popup* base = in_popup;
  action::bind_click(in_root, "btn_action", base, &equipment_select_popup::onActionClick);
  action::bind_click(in_root, "btn_select_all", base, &equipment_select_popup::onSelectAllClick);
  action::bind_click(in_root, "btn_select_none", base, &equipment_select_popup::onSelectNoneClick);
  place_parts(in_root);
}

}  // namespace

// The rows come before the group component, which works on them as its children. Without grades
// the analysis group is used, which filters by type alone.
void fill_filters(engine::game_object& io_obj, bool in_with_grades) {
  select::build_select_type(io_obj);
  if (in_with_grades) {
    select::build_select_grade(io_obj);
    io_obj.add_component<select::equipment_select_group>();
  } else {
    io_obj.add_component<select::equipment_select_group_analyze>();
  }
}

// Widgets that are not found stay null, and the methods below test for that before use.
void equipment_select_popup::init() {
  const engine::game_object* root = owner();
  txt_title_ = ns_popup::find_widget<engine::text>(root, "txt_title", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(root, "txt_help", TAG);
  inven_ = ns_popup::find_widget<select::inven::equipment_select_inven>(root, "inven", TAG);
  overview_ = ns_popup::find_widget<select::equipment_select_overview>(root, "overview", TAG);
  const util_mgr& util = util_mgr::instance();
  const keys k = texts();
  ns_popup::set_text_if(txt_title_.get(), util.str_bracket_hard(lang_mgr::instance().get_text(k.title)));
  // A popup without a help key hides the text node instead of showing an empty line.
  if (k.help)
    ns_popup::set_text_if(txt_help_.get(), screen_text::return_help(k.help));
  else
    action::set_shown(txt_help_.get(), false);
}

// Three signals drive the popup: a ticked filter box, a clicked grid item and a general equipment
// refresh. None is followed if the base refuses the call.
bool equipment_select_popup::add_event() {
  if (!popup::add_event()) return false;
  equipment_mgr& equipment = equipment_mgr::instance();
  listen(equipment.event_select_changed, this, &equipment_select_popup::onSelectChanged);
  listen(equipment.event_select, this, &equipment_select_popup::onSelect);
  listen(equipment.event_refresh, this, &equipment_select_popup::onRefresh);
  return true;
}

bool equipment_select_popup::remove_event() { return popup::remove_event(); }

bool equipment_select_popup::set_info(const obj_list&) {
  if (!has_filter()) return false;
  // Ticking boxes from code raises no event, so the change handler is called by hand to fill the
  // grid.
  select_all_filters();
  onSelectChanged();
  return true;
}

// No candidates becomes an empty list, which clears the grid rather than leaving the former items
// in it. Each refill also drops the selection.
void equipment_select_popup::refill() {
  if (inven_) inven_->set_info(target_list().value_or(info_list{}));
}

std::optional<info_list> equipment_select_popup::selected() const {
  return inven_ ? inven_->select_info_list() : std::nullopt;
}

// The order matters: the forecast is computed last, from the refilled grid, where nothing is
// selected yet.
void equipment_select_popup::onSelectChanged() {
  if (overview_) overview_->reset();
  refill();
  show_expected();
}

void equipment_select_popup::onSelect(int32_t, int32_t) { show_expected(); }

// Leaves the result panel alone, unlike a filter change, so the outcome that act has put there is
// not replaced by a forecast for an empty selection.
void equipment_select_popup::onRefresh() {
  if (overview_) overview_->reset();
  refill();
}

void equipment_select_popup::onSelectAllClick() {
  if (did_click() || !inven_) return;
  ns_popup::links::play_click_sound();
  // Bulk selection raises no event_select, so the forecast is updated here.
  inven_->select_all(select_all_limit());
  show_expected();
}

void equipment_select_popup::onSelectNoneClick() {
  if (did_click() || !inven_) return;
  ns_popup::links::play_click_sound();
  inven_->select_none();
  show_expected();
}

// An empty selection gets the popup's fail text. Otherwise refuse may stop with its own message,
// and only then is the player asked to confirm.
void equipment_select_popup::onActionClick() {
  if (did_click() || !inven_) return;
  ns_popup::links::play_click_sound();
  const info_list items = selected().value_or(info_list{});
  const lang_mgr& lang = lang_mgr::instance();
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  const keys k = texts();
  if (items.empty()) {
    popups.show_common_popup(lang.get_text(k.title), lang.get_text(k.fail), {}, nullptr, {}, nullptr, true, false);
    return;
  }
  if (refuse(items)) return;
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &equipment_select_popup::onConfirm);
  popups.show_common_confirm_popup(lang.get_text(k.title), lang.get_text(k.confirm), ok,
                                   util_mgr::instance().make_obj_list(std::vector<std::any>{inventory_indices(items)}),
                                   {}, nullptr, "", true);
}

// The tests run from left to right, so nothing is done to the items when the overview or the
// filter is missing. If act fails, the grid keeps its items and selection for another try.
void equipment_select_popup::onConfirm(const obj_list& in_obj_list) {
  const auto indices = util_mgr::instance().convert_to_type<std::vector<int32_t>>(in_obj_list, 0, {});
  if (!overview_ || !has_filter() || !act(held_items(indices))) return;
  // The items acted on may be gone, so the overview lets go of its item and the grid is filled
  // anew. The forecast is not called, which keeps the outcome on show.
  overview_->reset();
  refill();
}

}  // namespace ns_equipment::select_popup

namespace ns_equipment::select_sell {

// Without the result node result_ stays null, and then neither a forecast nor a sale takes place.
void equipment_select_sell::init() {
  result_ = ns_popup::find_widget<result>(owner(), "result", "ns_equipment.select_sell.equipment_select_sell");
  filtered_popup::init();
}

void equipment_select_sell::show_expected() {
  if (!result_) return;
  // With nothing selected the cost is asked for an empty list, so the forecast is refreshed rather
  // than left at its former value.
  const auto items = selected().value_or(select_popup::info_list{});
  result_->set_info_possible(ns_blacksmith::blacksmith_mgr::instance().get_sell_cost(&items));
}

bool equipment_select_sell::act(const select_popup::info_list& in_items) {
  // Tested before the sale, so nothing is sold unless its outcome can be shown.
  if (!result_) return false;
  const auto sold = ns_blacksmith::blacksmith_mgr::instance().sell_using_list(&in_items);
  // A null outcome counts as failure, and onConfirm then leaves the grid as it is.
  if (!sold) return false;
  result_->set_info(sold.get());
  return true;
}

void build_equipment_select_sell(engine::game_object& in_root) {
  select_popup::build_select_popup(in_root, false, true);
  // Built before the popup is added, as init looks for "result" by name.
  build_sell_result(in_root);
  select_popup::bind_buttons(in_root, in_root.add_component<equipment_select_sell>(), "SELL");
}

}  // namespace ns_equipment::select_sell

namespace ns_equipment::select_disassemble {

void equipment_select_disassemble::init() {
  result_ = ns_popup::find_widget<result>(owner(), "result", "ns_equipment.select_disassemble.equipment_select_disassemble");
  filtered_popup::init();
}

void equipment_select_disassemble::show_expected() {
  if (!result_) return;
  const auto items = selected().value_or(select_popup::info_list{});
  // The returned owner is a temporary that lives until the end of this statement, long enough for
  // the call to read the raw pointer.
  result_->set_info_possible(ns_blacksmith::blacksmith_mgr::instance().make_disassemble_expect_data(&items).get());
}

// Follows the same path as selling: the panel is tested first, a null outcome is a failure, and a
// real one replaces the forecast.
bool equipment_select_disassemble::act(const select_popup::info_list& in_items) {
  if (!result_) return false;
  const auto got = ns_blacksmith::blacksmith_mgr::instance().disassemble_using_list(&in_items);
  if (!got) return false;
  result_->set_info(got.get());
  return true;
}

void build_equipment_select_disassemble(engine::game_object& in_root) {
  select_popup::build_select_popup(in_root, false, true);
  fill_disassemble_result(*ns_ui::add_part(in_root, "result"));
  select_popup::bind_buttons(in_root, in_root.add_component<equipment_select_disassemble>(), "DISASSEMBLE");
}

}  // namespace ns_equipment::select_disassemble

namespace ns_equipment::select_analyze {

// Each analysis needs a ticket, so with 3 held select-all flags the first 3 items of the grid.
int32_t equipment_select_analyze::select_all_limit() const { return select_popup::d_tickets(); }

bool equipment_select_analyze::refuse(const select_popup::info_list& in_items) {
  // Five items with 5 tickets pass; five with 4 are refused. Single clicks are not limited in the
  // grid, so the bound is checked here, before the confirmation.
  if (static_cast<int32_t>(in_items.size()) <= select_popup::d_tickets()) return false;
  const lang_mgr& lang = lang_mgr::instance();
  ns_popup::popup_mgr::instance().show_common_popup(lang.get_text("SELECT_ANALYZE"),
                                                     lang.get_text("EQUIPMENT_ANALYZE_SHORTAGE"), {}, nullptr, {},
                                                     nullptr, true, false);
  return true;
}

// There is no result panel to fill, so the outcome of the call goes straight back to onConfirm.
bool equipment_select_analyze::act(const select_popup::info_list& in_items) {
  return ns_blacksmith::blacksmith_mgr::instance().analyze(&in_items);
}

void build_equipment_select_analyze(engine::game_object& in_root) {
  // The analysis form takes the grid with the ticket line and leaves out the grade filter.
  select_popup::build_select_popup(in_root, true, false);
  select_popup::bind_buttons(in_root, in_root.add_component<equipment_select_analyze>(), "ANALYZE");
}

}  // namespace ns_equipment::select_analyze

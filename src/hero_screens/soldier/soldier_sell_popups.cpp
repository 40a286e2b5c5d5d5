/*
 * Builds and runs the two popups that sell owned soldiers, one at a time or as a selected group.
 * Each build function lays out named parts, which the popup's init looks up again by name before
 * set_info fills them. A tap on the sell button leads to onSell, directly or through a confirm
 * popup, and util_sell makes the sale. The gold box belongs to other screens and is reached only
 * through the functions in soldier_sell_links, so while those are empty a sale still runs and just
 * shows no amount.
 */
#include "hero_screens/soldier/soldier_sell_popups.h"

#include <any>
#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_links.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/overview/overview_nodes.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/screen_place.h"
#include "hero_screens/soldier/soldier_sell_links.h"
#include "heroes/sell_result_data.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "heroes/soldier_sell.h"
#include "ui/btn_common.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_soldier_ui {

namespace {

using ns_unit::soldier::soldier_mgr;
using ns_unit::soldier::util_sell;

// This share feeds the help line alone. The prices shown and summed come from util_sell, so
// changing it here alters the text but no price.
constexpr float SELL_SHARE = 0.6f;

void play_click() { ns_sound::sound_helper::instance().play_effect_btn_click(); }

// A missing child is passed to check_null with the caller's tag and still returned as null, so
// whoever uses the result has to test it.
engine::game_object* child_checked(engine::game_object* in_root, const char* in_name, std::string_view in_tag) {
  engine::game_object* found = in_root->find_child(in_name);
  util_mgr::instance().check_null(in_tag, found, in_name);
  return found;
}

// A child that is missing or has no button is passed over and the handler dropped, so a button
// renamed in the build function goes dead without stopping init.
void bind(engine::game_object* in_root, const char* in_name, std::function<void()> in_click) {
  engine::game_object* obj = in_root->find_child(in_name);
  if (auto* btn = obj ? obj->get_component<engine::button>() : nullptr) btn->add_on_click(std::move(in_click));
}

// Gives -1 when there is no soldier or no data row for it; possible_gold raises such values to 0
// before adding them.
int32_t price_of(const ns_unit::soldier::soldier_info* in_soldier) {
  const auto row = in_soldier ? soldier_mgr::instance().get_data(static_cast<int32_t>(in_soldier->soldier_index()))
                              : nullptr;
  return row ? util_sell::get_sell_cost(in_soldier, row.get()) : -1;
}

// The gold result box's steps; skipped while the equipment screens lend none.
bool result_possible(engine::game_object* in_box, int64_t in_gold) {
  // Calling an empty std::function throws, so the function is tested along with the box. It is
  // looked up on each call, so one filled in after the popup was built is still used.
  const auto& show = soldier_sell_links::instance().gold_result_possible;
  return in_box && show && show(*in_box, in_gold);
}

bool result_received(engine::game_object* in_box, const ns_blacksmith::sell_result_data* in_result) {
  const auto& show = soldier_sell_links::instance().gold_result_received;
  return in_box && show && show(*in_box, in_result);
}

// std::any keeps the exact type put in, and a reader must ask for that same type. The multi-sale
// stores a select::info_list here and its onSell reads one back; the single sale stores an
// int32_t.
logic::enums::obj_list one_object(std::any in_obj) {
  const std::any objs[] = {std::move(in_obj)};
  return util_mgr::instance().make_obj_list(objs);
}

}  // namespace

std::string str_sell_help() {
  // The cast drops any fraction, so the help line shows a whole percentage.
  const int percent = static_cast<int>(util_mgr::instance().convert_percent(SELL_SHARE));
  return util_mgr::instance().str_line(ns_hero_ui::str_key("SELL_RETURN_HELP2", {std::to_string(percent)}));
}

}  // namespace ns_soldier_ui

namespace ns_soldier_ui::sell {

// The names must match those used in build_soldier_sell. Only the help text is final here; the
// picture, name, price and button state wait for set_info.
void soldier_sell::init() {
  txt_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_name", TAG);
  result_ = child_checked(owner(), "result", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", TAG);
  pic_ = ns_popup::find_widget<ns_pic::pic_soldier>(owner(), "pic", TAG);
  btn_confirm_ = child_checked(owner(), "btn_confirm", TAG);
  btn_sell_ = child_checked(owner(), "btn_sell", TAG);
  if (txt_help_) txt_help_->set_text(str_sell_help());
  bind(owner(), "pic", [this] { onPicClick(); });
  bind(owner(), "btn_sell", [this] { onSellClick(); });
  bind(owner(), "btn_confirm", [this] { onConfirmClick(); });
  bind(owner(), "btn_close", [this] { onCloseClick(); });
}

// All checks run before any widget changes, so a refused call leaves the display as it was. The
// index is stored before the soldier is looked up, so it may already hold the refused value.
bool soldier_sell::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  inventory_index_ = ns_hero_ui::int_at(in_obj_list, 0, 0);
  if (inventory_index_ < 0) return false;
  const auto soldier = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(inventory_index_);
  const auto row = soldier ? soldier_mgr::instance().get_data(static_cast<int32_t>(soldier->soldier_index())) : nullptr;
  if (!row) return false;
  const int32_t price = util_sell::get_sell_cost(soldier.get(), row.get());
  if (price <= 0) return false;
  if (pic_) pic_->set_info(inventory_index_, ns_team::team_enum::MY_TEAM);
  if (txt_name_) txt_name_->set_text(soldier_mgr::instance().str_name_with_lv(row.get(), soldier->lv()));
  set_result_possible(price);
  // This is the state before a sale: sell shown, confirm hidden. A reused popup needs both lines,
  // because set_result leaves the pair the other way round.
  util_mgr::instance().set_visible_obj(btn_confirm_.get(), false);
  util_mgr::instance().set_visible_obj(btn_sell_.get(), true);
  return true;
}

bool soldier_sell::set_result_possible(int64_t in_gold) { return result_possible(result_.get(), in_gold); }

// The buttons swap even if no gold box took the amount, so a finished sale always leaves the
// confirm button and takes the sell button away.
bool soldier_sell::set_result(const ns_blacksmith::sell_result_data* in_result) {
  if (!in_result) return false;
  result_received(result_.get(), in_result);
  util_mgr::instance().set_visible_obj(btn_sell_.get(), false);
  util_mgr::instance().set_visible_obj(btn_confirm_.get(), true);
  return true;
}

void soldier_sell::onPicClick() {
  if (did_click() || inventory_index_ < 0) return;
  play_click();
  soldier_mgr::instance().show_overview_have(inventory_index_);
}

void soldier_sell::onSellClick() {
  if (did_click()) return;
  play_click();
  // A soldier standing in a slot is asked about first. Otherwise the sale runs at once with a null
  // list, which is fine because onSell works from inventory_index_ and ignores its argument.
  if (ns_soldier_equip::soldier_equip_info_mgr_my::instance().is_equipped(inventory_index_))
    show_equipped_confirm_popup(inventory_index_);
  else
    onSell(nullptr);
}

// The index given here only picks the text and travels with the confirm popup; the sale itself
// uses inventory_index_. Callers must therefore pass that same index, as onSellClick does, or the
// question would name a different soldier from the one sold.
void soldier_sell::show_equipped_confirm_popup(int32_t in_inventory_index) {
  const lang_mgr& lang = lang_mgr::instance();
  const std::string where = lang.get_text("EQUIPPED_NOW") + "\n" +
                            ns_soldier_equip::soldier_equip_info_mgr_my::instance().str_equipped_info(
                                in_inventory_index, "#FF0000");
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &soldier_sell::onSell);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("SOLDIER_SELL"), ns_hero_ui::str_key("SELL_EQUIPPED_CONFIRM", {where}), ok,
      one_object(in_inventory_index), {}, nullptr, lang.get_text("SELL"), true);
}

// Reached straight from onSellClick or from the confirm popup. A null result shows an error notice
// and leaves the sell button in place, since set_result returns before it swaps the buttons.
void soldier_sell::onSell(const logic::enums::obj_list&) {
  if (did_click() || inventory_index_ < 0) return;
  const auto result = util_sell::sell(inventory_index_);
  if (!set_result(result.get())) ns_notice::notice_mgr::instance().show_error_notice("");
}

void soldier_sell::onConfirmClick() {
  if (did_click()) return;
  play_click();
  hide(true);
}

}  // namespace ns_soldier_ui::sell

namespace ns_soldier_ui::select_sell {

// The filter group and the gold box are kept as plain game objects because their widgets are
// defined elsewhere; this popup acts on them only through soldier_sell_links.
void soldier_select_sell::init() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  select_ = child_checked(owner(), "equipment_select", TAG);
  result_ = child_checked(owner(), "result", TAG);
  inven_ = ns_popup::find_widget<select::inven::soldier_select_inven>(owner(), "inven", TAG);
  overview_ = ns_popup::find_widget<select::soldier_select_overview>(owner(), "overview", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", TAG);
  if (txt_title_) txt_title_->set_text(util_mgr::instance().str_bracket_hard(lang_mgr::instance().get_text("SELECT_SELL")));
  if (txt_help_) txt_help_->set_text(str_sell_help());
  bind(owner(), "btn_select_all", [this] { onSelectAllClick(); });
  bind(owner(), "btn_select_none", [this] { onSelectNoneClick(); });
  bind(owner(), "btn_sell", [this] { onSellClick(); });
  bind(owner(), "btn_close", [this] { onCloseClick(); });
}

bool soldier_select_sell::add_event() {
  if (!popup::add_event()) return false;
  // This event covers taps on rows. The select-all and select-none handlers change the selection
  // without it and so call onInvenSelect themselves.
  if (inven_) listen(inven_->event_select_changed, this, &soldier_select_sell::onInvenSelect);
  return true;
}

// Fails before touching the grid or the gold when the filter group or its lent function is
// missing. The ticks set here do not narrow the grid, which set_inven fills from the whole store.
bool soldier_select_sell::set_info(const obj_list&) {
  const auto& select_all = soldier_sell_links::instance().equipment_select_all;
  if (!select_ || !select_all || !select_all(*select_)) return false;
  onSelectChanged();
  set_inven();
  return true;
}

// Clears the overview box and shows a gain of 0, which matches a freshly filled grid where nothing
// is selected yet.
void soldier_select_sell::onSelectChanged() {
  if (!overview_) return;
  overview_->reset();
  set_result_possible(0);
}

// Walking the store's index list keeps the rows in store order. Soldiers that fail is_sell_enable
// never enter the grid, so select-all cannot pick them up. The list holds shared pointers, so a
// listed soldier stays valid even if the store lets go of it.
void soldier_select_sell::set_inven() {
  const auto& store = ns_unit::soldier::soldier_info_mgr_my::instance();
  select::info_list soldiers;
  for (int32_t inventory : store.index_list())
    if (auto soldier = store.get_item(inventory); soldier && util_sell::is_sell_enable(soldier.get()))
      soldiers.push_back(std::move(soldier));
  set_inven(soldiers);
}

void soldier_select_sell::set_inven(const select::info_list& in_soldiers) {
  if (inven_) inven_->set_info(in_soldiers);
}

void soldier_select_sell::onSelectAllClick() {
  if (did_click() || !inven_) return;
  play_click();
  // The count is a limit that applies only above 0, so -1 selects every row.
  inven_->select_all(-1);
  onInvenSelect();
}

void soldier_select_sell::onSelectNoneClick() {
  if (did_click() || !inven_) return;
  play_click();
  inven_->select_none();
  onInvenSelect();
}

// The total is worked out afresh from the whole selection instead of being adjusted per tap, so it
// cannot drift from what is selected.
void soldier_select_sell::onInvenSelect() { set_result_possible(possible_gold()); }

// No grid or no rows gives 0. Prices of 300, -1 (no data row) and 120 add up to 420, not 419,
// because the -1 counts as 0. The sum is 64-bit so that many 32-bit prices fit.
int64_t soldier_select_sell::possible_gold() const {
  const auto selected = inven_ ? inven_->select_info_list() : std::nullopt;
  int64_t total = 0;
  if (selected)
    for (const auto& soldier : *selected) total += std::max(price_of(soldier.get()), 0);
  return total;
}

bool soldier_select_sell::set_result_possible(int64_t in_gold) { return result_possible(result_.get(), in_gold); }

void soldier_select_sell::onSellClick() {
  if (did_click() || !inven_) return;
  play_click();
  // The selection is read once and copied into the confirm popup's object, so the sale covers what
  // was selected at this tap. An empty selection gets its own message and no question.
  const auto selected = inven_->select_info_list();
  if (!selected || selected->empty()) {
    show_fail_popup();
    return;
  }
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &soldier_select_sell::onSell);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(lang.get_text("SELECT_SELL"),
                                                            lang.get_text("SELECT_SELL_CONFIRM_SOLDIER"), ok,
                                                            one_object(*selected), {}, nullptr, std::string(), true);
}

void soldier_select_sell::onSell(const logic::enums::obj_list& in_obj_list) {
  // The pointer form of any_cast gives null for another type instead of throwing, so a missing,
  // empty or differently typed list ends the call without a sale.
  const auto* selected =
      in_obj_list && !in_obj_list->empty() ? std::any_cast<select::info_list>(&in_obj_list->front()) : nullptr;
  if (!selected || selected->empty()) return;
  // The sold soldiers leave their slots only once the sale is queued: a refused one keeps them placed.
  const int64_t total = util_sell::sell(selected, true);
  // The gold box reads its amount from a result object, so the total is wrapped in one, with a
  // negative total shown as 0. The object lives only until this function returns, so the lent
  // function must not keep the pointer.
  ns_blacksmith::sell_result_data result;
  result.gold = std::max<int64_t>(total, 0);
  result_received(result_.get(), &result);
  // Refilling gives new rows, which start unselected. The gold box is not redrawn here, so the
  // received amount stays until the selection next changes.
  set_inven();
}

void soldier_select_sell::show_fail_popup() {
  const lang_mgr& lang = lang_mgr::instance();
  ns_popup::popup_mgr::instance().show_common_popup(lang.get_text("SELECT_SELL"),
                                                    lang.get_text("SELECT_SELL_FAIL_SOLDIER"));
}

}  // namespace ns_soldier_ui::select_sell

namespace ns_soldier_ui {

namespace {

namespace at = ns_ui::at;

// A part at a point of the panel the popup's parts stand on, which is centred in the root.
engine::game_object* place_in_panel(engine::game_object* in_obj, engine::vec2 in_anchor, engine::vec2 in_offset,
                                    engine::vec2 in_size) {
  ns_hero_ui::pin_in_box(*in_obj, ns_popup::PANEL_SIZE, in_anchor, in_offset, in_size);
  return in_obj;
}

// The child "txt" comes from build_captioned_button and is used without a test, so that builder
// has to keep the name.
engine::game_object* labelled_button(engine::game_object& in_root, const char* in_name, const char* in_key) {
  engine::game_object* btn = ns_popup::build_captioned_button(in_root, in_name, in_key);
  auto* common = btn->add_component<btn_common>();
  common->set_txt(btn->find_child("txt")->get_component<engine::text>());
  common->set_str_lang(in_key);
  return btn;
}

// The gold box, filled once placed: its texts are spanned over its final size.
void fill_gold_result(engine::game_object* io_box) {
  ns_hero_ui::build_with(soldier_sell_links::instance().build_gold_result, *io_box);
}

}  // namespace

void build_soldier_sell(engine::game_object& in_root) {
  constexpr float PAD = 20.0f;
  ns_popup::build_popup_root(in_root);
  place_in_panel(ns_popup::build_text(in_root, "txt_name"), at::TOP, {0.0f, -PAD}, {400.0f, 34.0f});
  // The portrait builder has to leave a child named "pic", which the next line uses untested. The
  // button added to it is what init binds onPicClick to.
  ns_hero_ui::overview::build_soldier_portrait(in_root);
  engine::game_object* pic = place_in_panel(in_root.find_child("pic"), at::TOP, {0.0f, -62.0f}, {120.0f, 120.0f});
  pic->add_component<engine::button>();
  fill_gold_result(place_in_panel(ns_ui::add_part(in_root, "result"), at::MIDDLE, {0.0f, -40.0f}, {400.0f, 80.0f}));
  place_in_panel(ns_popup::build_text(in_root, "txt_help"), at::MIDDLE, {0.0f, -100.0f}, {500.0f, 30.0f});
  // Selling and confirming never show together, so they share a place.
  place_in_panel(labelled_button(in_root, "btn_sell", "SELL"), at::BOTTOM, {0.0f, PAD}, {160.0f, 50.0f});
  place_in_panel(labelled_button(in_root, "btn_confirm", "CONFIRM"), at::BOTTOM, {0.0f, PAD}, {160.0f, 50.0f});
  place_in_panel(ns_popup::build_button(in_root, "btn_close"), at::TOP_RIGHT, {-8.0f, -8.0f}, {60.0f, 60.0f});
  for (const char* name : {"txt_name", "result", "txt_help"})
    if (engine::game_object* each = in_root.find_child(name)) ns_ui::make_decoration(*each);
  // The popup component goes on after all the parts, since its init finds them and their buttons
  // by name.
  in_root.add_component<sell::soldier_sell>();
}

// A big panel: the title and help along its top, the filter rows under them,
// the soldier grid at the left with the touched soldier and the gold at its
// right, the buttons in the bottom row and the close button in the corner.
// Each part is placed before it is filled, so what it pins to its own edges
// stands where its final size puts them.
void build_soldier_select_sell(engine::game_object& in_root) {
  // Positions run from the panel's top left. The grid covers x 20 to 620 and y 190 to 580; the
  // right column starts 20 further on at 640 and ends at 940, EDGE short of 960. The overview ends
  // at 410 and the gold box runs from 420 to 580, level with the grid's foot and 20 above the
  // buttons at 600.
  constexpr engine::vec2 PANEL{960.0f, 660.0f};
  constexpr float EDGE = 20.0f;
  constexpr engine::vec2 BUTTON{160.0f, 40.0f};
  const auto place = [PANEL](engine::game_object* io_part, float in_x, float in_top, engine::vec2 in_size) {
    ns_popup::place_on_panel(*io_part, in_x, in_top, in_size, PANEL);
    return io_part;
  };
  ns_popup::build_popup_root(in_root);
  // The common panel is resized to this popup's own size. The place helper computes with the same
  // PANEL, so the two must agree or the parts would miss the panel.
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), at::MIDDLE, {0.0f, 0.0f}, PANEL);
  // Registered before the grid is built, because its rows are made from these templates.
  select::register_soldier_select_templates();
  // The 100 taken off leaves room for the close button: the title ends at 20 + 820 = 840 and the
  // button starts at 850.
  place(ns_popup::build_text(in_root, "txt_title"), EDGE, EDGE, {PANEL.x - 2.0f * EDGE - 100.0f, 36.0f});
  place(ns_popup::build_text(in_root, "txt_help"), EDGE, 60.0f, {PANEL.x - 2.0f * EDGE, 30.0f});
  ns_hero_ui::build_with(soldier_sell_links::instance().build_equipment_select,
                         *place(ns_ui::add_part(in_root, "equipment_select"), EDGE, 96.0f, {720.0f, 84.0f}));
  select::build_select_inven(*place(ns_ui::add_part(in_root, "inven"), EDGE, 190.0f, {600.0f, 390.0f}));
  place(select::build_select_overview(in_root), 640.0f, 190.0f, {300.0f, 220.0f});
  fill_gold_result(place(ns_ui::add_part(in_root, "result"), 640.0f, 420.0f, {300.0f, 160.0f}));
  place(labelled_button(in_root, "btn_select_all", "ALL"), EDGE, 600.0f, BUTTON);
  // Starts at 2 * 20 + 160 = 200, a gap of 20 after the first button, which ends at 180.
  place(labelled_button(in_root, "btn_select_none", "NONE"), 2.0f * EDGE + BUTTON.x, 600.0f, BUTTON);
  place(labelled_button(in_root, "btn_sell", "SELL"), PANEL.x - EDGE - BUTTON.x, 600.0f, BUTTON);
  place(ns_popup::build_button(in_root, "btn_close"), PANEL.x - EDGE - 90.0f, 12.0f, {90.0f, 40.0f});
  for (const char* name : {"txt_title", "txt_help", "result"}) ns_ui::make_decoration(*in_root.find_child(name));
  in_root.add_component<select_sell::soldier_select_sell>();
}

}  // namespace ns_soldier_ui

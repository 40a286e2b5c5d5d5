/*
 * Runs the compose tab, from the hero grid through the card selection to the compose request. A
 * tap on a cell opens the count chooser, and its answer arrives in onSelect, which stores it in
 * card_list_ and redraws the overview. The compose button asks for confirmation; onCompose then
 * checks the selection, sends it as a string, and on success takes the cards from the local heroes
 * and starts over with an empty selection. card_list_ is the shared state: the check, the string
 * and the subtraction all read it, so it may be cleared only after them.
 */
#include "hero_screens/hero_all_compose.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "hero_screens/hero_compose_popups.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_connect_mgr.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/part_looks.h"
#include "ui/popup_mgr.h"
#include "ui/sort_enum.h"
#include "ui/ui_place.h"
#include "ui/popup_templates.h"

namespace ns_hero_ui::all::compose {

namespace {

using namespace ns_ui::at;
constexpr const char* RED = "#FF0000";

// Switches the whole object the widget sits on, not just the widget; false when there is no
// widget.
bool set_shown(engine::component* in_widget, bool in_is_shown) {
  if (!in_widget) return false;
  in_widget->owner()->set_active(in_is_shown);
  return true;
}

void show_error(std::string_view in_text) {
  ns_notice::notice_mgr::instance().show_error_notice_using_str(std::string(in_text));
}

}  // namespace

// --- a cell --------------------------------------------------------------------------------

bool item::init() {
  // When the base init returns false, the lookups are skipped and no click handler is added.
  if (!ListView::ListViewItem<item_data>::init()) return false;
  if (engine::game_object* obj = owner()->find_child("pic")) pic_ = obj->get_component<ns_pic::pic_hero>();
  if (engine::game_object* obj = owner()->find_child("txt_card")) txt_card_ = obj->get_component<engine::text>();
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  return true;
}

bool item::refresh() {
  const int32_t index = hero_index();
  if (index < 0) return false;
  const ns_unit::hero::hero_info* owned = owned_hero(index);
  // An unowned hero goes through the same path with 0 cards, which hides the count, and level -1.
  set_card(owned ? owned->card() : 0);
  return set_pic(index, owned != nullptr, owned ? owned->lv() : -1);
}

bool item::set_pic(int32_t in_hero_index, bool in_has_hero, int32_t in_lv) {
  return set_hero_cell_pic(pic_.get(), in_hero_index, in_lv, ns_team::team_enum::MY_TEAM, in_has_hero);
}

bool item::set_card(int32_t in_count) {
  if (!txt_card_) return false;
  // Set in both directions because cells are recycled: one that showed a count may next be given a
  // hero without cards.
  set_shown(txt_card_.get(), in_count >= 1);
  if (in_count >= 1) txt_card_->set_text(str_key("HERO_CARD_HAVE", {std::to_string(in_count)}));
  return true;
}

void item::onClick() {
  const int32_t index = hero_index();
  // The scrolling check keeps a drag that ends on a cell from counting as a tap.
  if (index < 0 || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Checked after the sound, so a tap on an unowned hero is heard but opens nothing.
  if (!owned_hero(index)) return;
  // The any holds an int32_t, and the reader has to cast to exactly that type.
  const std::any params[] = {index};
  ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::HERO_COMPOSE_SELECT, params);
}

// --- the grid ------------------------------------------------------------------------------

list::row_list list::make_hero_list() {
  row_list rows;
  const auto table = ns_unit::hero::hero_mgr::instance().make_hero_data_list(ns_sort::sort_enum::NONE);
  // Without a table the grid is simply empty.
  if (!table) return rows;
  for (const auto& row : *table)
    if (row && row->hero_index() >= 0) rows.push_back(row);
  return rows;
}

void list::sort_hero_list(row_list& io_rows) {
  // Two unowned heroes compare as equal, so the stable sort leaves them in table order. For
  // example A (unowned), B (3 cards), C (12 cards), D (unowned) becomes C, B, A, D.
  std::stable_sort(io_rows.begin(), io_rows.end(), [](const auto& in_left, const auto& in_right) {
    const ns_unit::hero::hero_info* left = owned_hero(in_left->hero_index());
    const ns_unit::hero::hero_info* right = owned_hero(in_right->hero_index());
    if ((left != nullptr) != (right != nullptr)) return left != nullptr;
    return left && left->card() > right->card();
  });
}

bool list::make_items() {
  // The view may not have been initialised yet when the tab is first filled, and the calls below
  // work on it.
  if (!did_init()) Init();
  RecycleAll();
  row_list rows = make_hero_list();
  sort_hero_list(rows);
  // Heroes that cannot be picked are dropped only here, so make_hero_list and sort_hero_list still
  // handle them. Null rows were already removed by make_hero_list.
  for (const auto& row : rows)
    if (row->pick_enable()) AddDataItem(std::make_shared<item_data>(row));
  ViewUpdate(true);
  return true;
}

// Redraws the hero's cell in place and does not sort again, so a changed card count moves the hero
// only at the next make_items. Returns false when the hero is not listed or its row has no cell at
// the moment.
bool list::refresh_item(int32_t in_hero_index) {
  for (int i = 0; i < data_count(); ++i) {
    const auto data = GetDataType(i);
    if (!data || data->hero_index() != in_hero_index) continue;
    item* cell = get_item_using_data(data.get());
    return cell && cell->refresh();
  }
  return false;
}

// --- the overview --------------------------------------------------------------------------

void overview::awake() {
  // Must come first: reset and set_cost write through the references it finds and would otherwise
  // do nothing.
  init();
  reset();
  set_cost();
}

void overview::init() {
  if (engine::game_object* obj = owner()->find_child("txt_select")) txt_select_ = obj->get_component<engine::text>();
  if (engine::game_object* obj = owner()->find_child("txt_detail")) txt_detail_ = obj->get_component<engine::text>();
  if (engine::game_object* obj = owner()->find_child("btn_compose")) btn_compose_ = obj->get_component<btn_type3>();
}

// Relies on the clickable button sitting on the same object as the goods button. Null until init
// has found that object.
engine::button* overview::btn_compose() const {
  return btn_compose_ ? btn_compose_->owner()->get_component<engine::button>() : nullptr;
}

void overview::reset() {
  set_select_text(0);
  if (txt_detail_) txt_detail_->set_text("");
}

bool overview::set_cost() { return btn_compose_ && btn_compose_->set_info(ns_goods::goods_enum::RUBY, COST_RUBY); }

bool overview::set_select_text(int32_t in_count) {
  if (!txt_select_) return false;
  // A negative count is shown as 0.
  const int32_t count = std::max(in_count, 0);
  const util_mgr& util = util_mgr::instance();
  const std::string shown = util.str_num(count);
  // The total is passed twice, plain and then coloured, followed by the number needed. At 49 the
  // second value is red, at 50 it is plain.
  txt_select_->set_text(
      str_key("COMPOSE_SELECT_TOTAL",
              {shown, count <= CARD_NEED - 1 ? util.str_color(shown, RED) : shown, util.str_num(CARD_NEED)}));
  return true;
}

bool overview::refresh(const card_list& in_list) {
  const ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  std::string lines;
  int32_t total = 0;
  for (const card_entry& entry : in_list) {
    // Entries of 0 do occur, since set_card_list keeps a hero whose count was set back to 0. With
    // 20, 0 and 30 cards the text has two lines and the total is 50.
    if (entry.type() < 0 || entry.count() <= 0) continue;
    if (!lines.empty()) lines += "\n";
    lines += str_key("COMPOSE_SELECT", {heroes.str_name(entry.type()), util_mgr::instance().str_num(entry.count())});
    total += entry.count();
  }
  if (total <= 0) {
    // Clears the lines of an earlier selection, which would otherwise stay on screen.
    reset();
    return false;
  }
  if (txt_detail_) txt_detail_->set_text(lines);
  return set_select_text(total);
}

// --- the tab -------------------------------------------------------------------------------

void part_compose::init() {
  if (engine::game_object* obj = owner()->find_child("list")) list_ = obj->get_component<list>();
  if (engine::game_object* obj = owner()->find_child("overview")) overview_ = obj->get_component<overview>();
  // The overview must have run its own init before this, or btn_compose returns null and the click
  // is never attached.
  if (overview_)
    if (engine::button* btn = overview_->btn_compose()) btn->add_on_click([this] { onComposeClick(); });
}

bool part_compose::add_event() {
  if (!part_abstract::add_event()) return false;
  ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  listen(heroes.event_refresh, this, &part_compose::onRefresh);
  listen(heroes.event_compose_select, this, &part_compose::onSelect);
  return true;
}

bool part_compose::refresh(const logic::enums::obj_list&) {
  // A skip keeps the grid and the current selection and counts as success. Clearing the flag with
  // reset_did_refresh, as onRefresh and onCompose do, makes the next call rebuild.
  if (begin_refresh() == refresh_kind::SKIP) return true;
  reset_card_list();
  const bool built = refresh_list();
  refresh_overview();
  return built;
}

bool part_compose::refresh_list() { return list_ && list_->make_items(); }

bool part_compose::refresh_item(int32_t in_hero_index) { return list_ && list_->refresh_item(in_hero_index); }

void part_compose::onRefresh(int32_t in_hero_index) {
  if (!is_active_and_enabled()) {
    // A hidden tab does no work now; it only clears the flag, so the next refresh rebuilds the
    // grid and also empties the selection.
    reset_did_refresh();
    return;
  }
  // -1 stands for all heroes and rebuilds the grid; another index redraws one cell. Neither
  // touches the selection.
  if (in_hero_index == -1)
    refresh_list();
  else
    refresh_item(in_hero_index);
}

void part_compose::onSelect(int32_t in_hero_index, int32_t in_count) {
  // A count of 0 is let through, as that is how a hero's cards are taken out of the selection.
  if (in_hero_index == -1 || in_count < 0) return;
  set_card_list(in_hero_index, in_count);
  refresh_overview();
}

bool part_compose::set_card_list(int32_t in_hero_index, int32_t in_count) {
  const int32_t total = get_total_card();
  for (card_entry& entry : card_list_) {
    if (entry.type() != in_hero_index) continue;
    // The hero's old count is given back before the limit is taken. With hero 3 at 20 and hero 7
    // at 25 the total is 45; asking 40 for hero 3 allows 20 + 50 - 45 = 25, so 25 is stored and
    // the total becomes 50. The inner max keeps the upper bound from falling below 0, which
    // std::clamp requires.
    entry.set_count(std::clamp(in_count, 0, std::max(0, entry.count() + CARD_NEED - total)));
    return true;
  }
  // A new hero gets only what is left: at a total of 45, asking for 10 stores 5. An entry is added
  // even when nothing is left, with count 0.
  card_list_.emplace_back(in_hero_index, std::clamp(in_count, 0, std::max(0, CARD_NEED - total)));
  return true;
}

// The pointer leads into card_list_, so it must not be kept across set_card_list or
// reset_card_list, which can invalidate it.
const card_entry* part_compose::get_card_item(int32_t in_hero_index) const {
  for (const card_entry& entry : card_list_)
    if (entry.type() == in_hero_index) return &entry;
  return nullptr;
}

int32_t part_compose::get_total_card() const {
  int32_t total = 0;
  for (const card_entry& entry : card_list_) total += entry.count();
  return total;
}

void part_compose::refresh_overview() {
  if (overview_) overview_->refresh(card_list_);
}

// Opens the confirmation whatever the selection is; the count is checked in onCompose, after the
// player agrees.
void part_compose::onComposeClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const lang_mgr& lang = lang_mgr::instance();
  // Only {1} is the cost; any other placeholder stays as the text has it.
  const std::string cost = ns_goods::goods_mgr::instance().str_cost(ns_reward::reward_enum::GOODS,
                                                                    ns_goods::goods_enum::RUBY, COST_RUBY, false);
  const std::string desc = str_fill(lang.get_text("COMPOSE_CONFIRM"), {"{0}", cost});
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &part_compose::onCompose);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(lang.get_text("HERO_COMPOSE"), desc, ok, nullptr, {},
                                                            nullptr, lang.get_text("COMPOSE"), true);
}

void part_compose::onCompose(const logic::enums::obj_list&) {
  // A failed check or request returns before anything is changed, so the player keeps the
  // selection and can correct it.
  if (!check_exception_card_list()) {
    show_error(str_key("COMPOSE_ERROR_COUNT", {std::to_string(CARD_NEED)}));
    return;
  }
  const std::string cards = make_str_card_list();
  if (cards.empty() || !ns_unit::hero::hero_connect_mgr::instance().compose(cards)) {
    ns_notice::notice_mgr::instance().show_error_notice("ERROR_NONE");
    return;
  }
  // The order of these three calls matters. With the flag still set, refresh would skip; and
  // refresh empties card_list_, which sub_card_client needs to read. Subtracting first also lets
  // the rebuilt grid sort by the new counts.
  reset_did_refresh();
  sub_card_client();
  refresh(nullptr);
}

bool part_compose::check_exception_card_list() const {
  if (card_list_.empty()) return false;
  int32_t total = 0;
  for (const card_entry& entry : card_list_) {
    if (entry.count() <= 0) continue;
    const ns_unit::hero::hero_info* owned = owned_hero(entry.type());
    // Unowned entries are passed over rather than refused, the same filter make_str_card_list and
    // sub_card_client use, so all three work on the same cards. Counts of 20 and 29 fail with 49;
    // 20 and 30 pass if each hero has that many.
    if (!owned) continue;
    if (owned->card() < entry.count()) return false;
    total += entry.count();
  }
  return total == CARD_NEED;
}

std::string part_compose::make_str_card_list() const {
  std::string out;
  for (const card_entry& entry : card_list_) {
    if (entry.count() <= 0 || !owned_hero(entry.type())) continue;
    out += std::to_string(entry.type()) + "|" + std::to_string(entry.count()) + ",";
  }
  // Drops the comma after the last entry. With no usable entry the string stays empty, which
  // onCompose reports as an error.
  if (!out.empty()) out.pop_back();
  return out;
}

bool part_compose::sub_card_client() const {
  bool any = false;
  for (const card_entry& entry : card_list_) {
    if (entry.count() <= 0) continue;
    ns_unit::hero::hero_info* owned = owned_hero(entry.type());
    if (!owned) continue;
    // Cannot go below 0 after check_exception_card_list has passed, because that compared each
    // count with the hero's cards and set_card_list keeps one entry per hero.
    owned->set_card(owned->card() - entry.count());
    any = true;
  }
  return any;
}

// --- templates -----------------------------------------------------------------------------

void build_compose_part(engine::game_object& in_part) {
  engine::game_object* grid = node(in_part, "list");
  // Six whole columns of 110-wide cells: a view a part of a column short cuts the last one.
  ns_ui::pin_in_parent(*grid, TOP_LEFT, {0.0f, 0.0f}, {660.0f, 540.0f});
  auto* cells = grid->add_component<list>();
  cells->templates = {std::string(list::ITEM_TEMPLATE)};
  engine::game_object* summary = node(in_part, "overview");
  // 660 for the grid and 330 here leave a gap of 10 in the 1000-wide part.
  ns_ui::pin_in_parent(*summary, TOP_RIGHT, {0.0f, 0.0f}, {330.0f, 540.0f});
  ns_ui::pin_in_parent(*text_of(*summary, "txt_select")->owner(), TOP, {0.0f, -8.0f}, {320.0f, 40.0f});
  // Reaches from 56 to 436 below the top, while the button starts at 540 - 8 - 56 = 476, so long
  // lists have some room before they meet it.
  ns_ui::pin_in_parent(*text_of(*summary, "txt_detail")->owner(), TOP, {0.0f, -56.0f}, {320.0f, 380.0f});
  engine::game_object* button = ns_popup::build_picture_button(*summary, "btn_compose");
  ns_ui::pin_in_parent(*button, BOTTOM, {0.0f, 8.0f}, {220.0f, 56.0f});
  ns_ui::make_goods_button<btn_type3>(*button);
  summary->add_component<overview>();
  // Added after the list and the overview, since its init finds both by name.
  in_part.add_component<part_compose>();
}

int register_compose_templates() {
  const int cells = engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({110.0f, 130.0f});
    ns_ui::make_cell(*in_root.add_component<engine::image>());
    in_root.add_component<engine::button>();
    ns_ui::pin_in_parent(*build_hero_pic(in_root, true)->owner(), TOP, {0.0f, 0.0f}, {100.0f, 100.0f});
    ns_ui::pin_in_parent(*text_of(in_root, "txt_card")->owner(), BOTTOM, {0.0f, 0.0f}, {110.0f, 26.0f});
    // Added last, because init looks for the picture, the text and the button on this object.
    in_root.add_component<item>();
  });
  return cells + register_compose_popup_templates();
}

}  // namespace ns_hero_ui::all::compose

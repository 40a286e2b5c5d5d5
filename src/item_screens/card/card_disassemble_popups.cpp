/*
 * Runs two popups that show what disassembling owned cards should return, have the blacksmith
 * manager do it, and then show what came back. The single popup stores one inventory index in
 * set_info and uses it for the later clicks. The multi popup takes its cards from the ticks in the
 * inventory list and passes a copy of them through the confirm dialog. Card manager events drive
 * the multi popup: a changed filter refills the list and clears the expected sum, a tick
 * recomputes that sum, and a refresh only refills the list.
 */
#include "item_screens/card/card_disassemble_popups.h"

#include <any>
#include <array>

#include "engine/templates.h"
#include "frame/lang_mgr.h"
#include "frame/log_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_slot.h"
#include "guild/defence/guild_card_equip_info_mgr.h"
#include "item_screens/card/card_texts.h"
#include "items/blacksmith_data.h"
#include "items/card_blacksmith_mgr.h"
#include "items/card_enum.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_card_ui {
namespace {

std::string text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
const ns_card_blacksmith::card_blacksmith_mgr& smith() { return ns_card_blacksmith::card_blacksmith_mgr::instance(); }

// "- " and the share of the cost a disassembly returns, then the second help line.
std::string str_return_help() {
  return util_mgr::instance().str_line(
             texts::fill(text_of("DISASSEMBLE_RETURN_HELP3"),
                         {texts::str_percent(ns_card::card_enum::DISASSEMBLE_RATIO)})) +
         text_of("DISASSEMBLE_RETURN_HELP2");
}

// Looks up a named child's component and passes the result to check_null under the popup's tag. A
// missing one still comes back as null, so the methods below test a ref before calling through it.
template <class C>
C* field(const engine::game_object* in_owner, const char* in_name, std::string_view in_tag) {
  C* found = util_mgr::instance().find_obj<C>(in_owner, in_name);
  util_mgr::instance().check_null(in_tag, found, in_name);
  return found;
}

}  // namespace

namespace disassemble {

// --- the return row ---

void card_ingredient_group::init() {
  // set_info may run before awake, and clear then does this setup early. Without the flag, the
  // later awake would empty items_ and the slots already made could no longer be found and
  // destroyed.
  if (did_init_) return;
  did_init_ = true;
  items_.clear();
}

void card_ingredient_group::clear() {
  init();
  for (const auto& obj : items_)
    if (engine::game_object* o = obj.get()) engine::destroy(o);
  items_.clear();
}

bool card_ingredient_group::set_info(const ns_card::card_info* in_card) {
  // Clearing comes before the lookup, so a card without expected returns leaves an empty row, not
  // the previous card's slots.
  clear();
  const auto expect = smith().make_disassemble_expect_data(in_card);
  if (!expect) return false;
  for (const auto& entry : expect->items()) {
    if (!entry || !entry->is_valid()) continue;
    engine::game_object* obj = engine::instantiate(SLOT_TEMPLATE, owner());
    auto* slot = obj ? obj->get_component<ns_goods::slot2>() : nullptr;
    // Only slots that accepted their data are tracked. A rejected object is destroyed at once,
    // since clear would never find it in items_. The method still returns true if no slot was
    // made.
    if (slot && slot->set_info(entry->type(), entry->index(), entry->value_min(), entry->value_max()))
      items_.emplace_back(obj);
    else if (obj)
      engine::destroy(obj);
  }
  return true;
}

// Works like set_info but shows one exact value per entry: where the row showed a range such as 2
// to 5, it may now show 3. A null result leaves the row empty.
bool card_ingredient_group::set_info_using_data(const ns_blacksmith::disassemble_result_data* in_result) {
  clear();
  if (!in_result) return false;
  for (const auto& entry : in_result->items()) {
    if (!entry || !entry->is_valid()) continue;
    engine::game_object* obj = engine::instantiate(SLOT_TEMPLATE, owner());
    auto* slot = obj ? obj->get_component<ns_goods::slot2>() : nullptr;
    if (slot && slot->set_info(entry->type(), entry->index(), entry->value()))
      items_.emplace_back(obj);
    else if (obj)
      engine::destroy(obj);
  }
  return true;
}

// --- the single-card popup ---

void card_disassemble::init() {
  card_ = field<overview::contents_abstract>(owner(), "contents", TAG);
  txt_name_ = field<engine::text>(owner(), "txt_name", TAG);
  txt_ingredient_title_ = field<engine::text>(owner(), "txt_ingredient_title", TAG);
  ingredient_ = field<card_ingredient_group>(owner(), "ingredient", TAG);
  btn_confirm_ = field<btn_common>(owner(), "btn_confirm", TAG);
  btn_disassemble_ = field<btn_common>(owner(), "btn_disassemble", TAG);
  txt_help_ = field<engine::text>(owner(), "txt_help", TAG);
}

bool card_disassemble::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const util_mgr& util = util_mgr::instance();
  inventory_index_ = util.convert_to_type<int32_t>(in_obj_list, 0, 0);
  if (inventory_index_ < 0) return false;
  const auto card = ns_card::card_info_mgr_my::instance().get_item(inventory_index_);
  // The card must still be held and have its data row; both are checked before any widget is
  // changed.
  if (!card || !card->card_data_row()) return false;
  if (overview::contents_abstract* view = card_.get()) view->set_info(card.get(), ns_team::team_enum::MY_TEAM, true);
  util.set_text(txt_name_.get(), ns_card::card_mgr::str_name_with_lv(card.get()));
  util.set_text(txt_ingredient_title_.get(), text_of("INGREDIENT_TAKE_ENABLE"));
  if (card_ingredient_group* row = ingredient_.get()) row->set_info(card.get());
  // The help line about returned cost appears from level 1 up: a level 0 card hides it, a level 1
  // card shows it.
  const bool help = card->level() >= 1;
  if (help) util.set_text(txt_help_.get(), str_return_help());
  util.set_visible_obj(txt_help_.get(), help);
  // The two buttons are never shown together: disassemble is offered now, and onDisassemble swaps
  // it for confirm once the work is done.
  util.set_visible_obj(btn_confirm_.get(), false);
  util.set_visible_obj(btn_disassemble_.get(), true);
  return true;
}

void card_disassemble::onDisassembleClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  const util_mgr& util = util_mgr::instance();
  // A guild stage deck is named before any other deck.
  const int32_t stage = ns_guild_card_equip::guild_card_equip_info_mgr::instance().get_stage_index(inventory_index_);
  const ns_card_equip::card_equip_info_mgr& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  std::string place;
  // Only one place is named. A card in guild stage 2 and also in a normal deck gets the stage
  // name; a card in neither skips the dialog and is disassembled directly.
  if (stage >= 0)
    place = map::map_mgr::instance().str_stage_name(stage);
  else if (decks.is_equipped(inventory_index_))
    place = decks.str_equipped_info(inventory_index_, "");
  else {
    onDisassemble(nullptr);
    return;
  }
  const std::string where = util.str_color(texts::fill("{0}\n{1}", {text_of("EQUIPPED_NOW"), place}), "#FF0000");
  logic::enums::callback_with_obj ok;
  // The dialog carries no list, because onDisassemble works from inventory_index_ and ignores its
  // argument.
  ok.subscribe(this, &card_disassemble::onDisassemble);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      text_of("CARD_DISASSEMBLE"), texts::fill(text_of("DISASSEMBLE_EQUIPPED_CONFIRM"), {where}), ok, nullptr, {}, nullptr,
      text_of("DISASSEMBLE"), true);
}

void card_disassemble::onDisassemble(const obj_list&) {
  if (did_click()) return;
  const auto received = smith().disassemble(inventory_index_);
  card_ingredient_group* row = ingredient_.get();
  // With no result, or no row to show it in, there is nothing to display, so the popup closes
  // without switching to its received state.
  if (!received || !row) {
    onCloseClick();
    return;
  }
  // From here the popup shows what was received: exact values replace the ranges, and the title
  // and button change with them.
  row->set_info_using_data(received.get());
  const util_mgr& util = util_mgr::instance();
  util.set_visible_obj(btn_disassemble_.get(), false);
  util.set_visible_obj(btn_confirm_.get(), true);
  util.set_text(txt_ingredient_title_.get(), text_of("INGREDIENT_TAKE"));
}

void card_disassemble::onConfirmClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  hide(true);
}

}  // namespace disassemble

namespace select_disassemble {

void card_select_disassemble::init() {
  txt_title_ = field<engine::text>(owner(), "txt_title", TAG);
  txt_help_ = field<engine::text>(owner(), "txt_help", TAG);
  select_ = field<select::card_select_group>(owner(), "select", TAG);
  result_ = field<ns_equipment::select_disassemble::result>(owner(), "result", TAG);
  inven_ = field<select::inven::card_select_inven>(owner(), "inven", TAG);
  overview_ = field<select::card_select_overview>(owner(), "overview", TAG);
  const util_mgr& util = util_mgr::instance();
  util.set_text(txt_title_.get(), util.str_bracket_hard(text_of("SELECT_DISASSEMBLE")));
  util.set_text(txt_help_.get(), str_return_help());
}

bool card_select_disassemble::add_event() {
  // The listeners are added only if the base class accepts, so a refused call registers nothing
  // here.
  if (!popup::add_event()) return false;
  ns_card::card_mgr& cards = ns_card::card_mgr::instance();
  listen(cards.event_select_changed, this, &card_select_disassemble::onSelectChanged);
  listen(cards.event_select, this, &card_select_disassemble::onSelect);
  listen(cards.event_refresh, this, &card_select_disassemble::onInvenRefresh);
  return true;
}

bool card_select_disassemble::set_info(const obj_list&) {
  select::card_select_group* group = select_.get();
  if (!group) return false;
  group->select_all();
  // Called directly so that the first fill does not depend on select_all raising an event.
  onSelectChanged();
  return true;
}

void card_select_disassemble::refill() {
  if (select::card_select_overview* panel = overview_.get()) panel->reset();
  if (select::inven::card_select_inven* list = inven_.get()) {
    // The targets live in this local, so the pointer given to the list is valid only during the
    // call. Without a filter, or without targets from it, the list gets null.
    const auto targets = select_ ? select_->target_list() : std::nullopt;
    list->set_info(targets ? &*targets : nullptr);
  }
}

void card_select_disassemble::onSelectChanged() {
  refill();
  // The refilled list may no longer match the old expected sum, so the panel is cleared until the
  // next tick.
  if (auto* panel = result_.get()) panel->set_info_possible(nullptr);
}

// The index is ignored: the sum is rebuilt from all ticked cards each time, so nothing is added or
// subtracted per tick. No ticked list gives the panel null.
void card_select_disassemble::onSelect(int32_t) {
  auto* panel = result_.get();
  select::inven::card_select_inven* list = inven_.get();
  if (!panel || !list) return;
  const auto ticked = list->select_info_list();
  const auto expect = ticked ? smith().make_disassemble_expect_data(&*ticked) : nullptr;
  panel->set_info_possible(expect.get());
}

// Leaves the result panel alone, so a refresh of the cards does not wipe the returns on display.
void card_select_disassemble::onInvenRefresh() { refill(); }

void card_select_disassemble::onSelectAllClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  if (select::inven::card_select_inven* list = inven_.get()) list->select_all(-1);
  // The sum is updated here once for the whole change; -1 merely fills the unused argument.
  onSelect(-1);
}

void card_select_disassemble::onSelectNoneClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  if (select::inven::card_select_inven* list = inven_.get()) list->select_none();
  onSelect(-1);
}

void card_select_disassemble::onDisassembleClick() {
  select::inven::card_select_inven* list = inven_.get();
  if (did_click() || !list) return;
  ns_popup::links::play_click_sound();
  const auto ticked = list->select_info_list();
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  // An empty tick list gets a notice and stops here, so the confirm dialog always carries at least
  // one card.
  if (!ticked || ticked->empty()) {
    popups.show_common_popup(text_of("SELECT_DISASSEMBLE"), text_of("SELECT_DISASSEMBLE_FAIL"), {}, nullptr, {},
                             nullptr, true, false);
    return;
  }
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &card_select_disassemble::onDisassemble);
  popups.show_common_confirm_popup(text_of("SELECT_DISASSEMBLE"), text_of("SELECT_DISASSEMBLE_CONFIRM"), ok,
                                   util_mgr::instance().make_obj_list(std::array<std::any, 1>{*ticked}), {}, nullptr,
                                   "", true);
}

void card_select_disassemble::onDisassemble(const obj_list& in_obj_list) {
  auto* panel = result_.get();
  // Checked before the blacksmith is called, so no card is used up when a widget needed afterwards
  // is missing.
  if (!panel || !overview_ || !select_) {
    log_mgr::instance().log_error(TAG, "no result panel: nothing is disassembled");
    return;
  }
  const auto ticked = util_mgr::instance().convert_to_type<select::card_list>(in_obj_list, 0, {});
  const auto received = smith().disassemble_using_list(&ticked);
  overview_->reset();
  panel->set_info(received.get());
  // refill is used instead of onSelectChanged, which would also call set_info_possible(nullptr) on
  // the panel that has just been given the received returns.
  refill();
}

}  // namespace select_disassemble
}  // namespace ns_card_ui

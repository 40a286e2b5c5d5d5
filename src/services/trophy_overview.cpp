/*
 * Drives three popups: one for a trophy not yet owned, with a buy button, one for an owned trophy,
 * with a level-up button, and one listing the trophies of a random reward. They find their widgets
 * in init() and are filled by set_info() from the index in the first parameter. Spending runs from
 * the click through a confirm popup to a callback, which hands the index to trophy_mgr. An entry
 * of the random list leads to whichever of the other two popups fits.
 */
#include "services/trophy_overview.h"

#include <string>

#include "abilities/ability_mgr.h"
#include "abilities/util_str.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "services/trophy_info.h"
#include "services/trophy_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_trophy {
namespace {

constexpr std::string_view ABILITY_COLOR = "#00FFFF";

int32_t first_index(const logic::enums::obj_list& in_obj_list) {
  return util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, 0);
}

// The list pointer may be null as well as empty; set_info() checks this before first_index() reads
// element 0.
bool has_params(const logic::enums::obj_list& in_obj_list) { return in_obj_list && !in_obj_list->empty(); }

std::string str_ability(const ns_ability::ability_stat_data* in_ability) {
  // An empty string makes the caller clear the text, so an ability shown earlier does not remain.
  if (!in_ability) return {};
  return ns_ability::ability_mgr::instance().str_ability_using_data(in_ability, -1, -1, ABILITY_COLOR, false, false);
}

// This and the helpers below accept a null widget, so a layout that lacks one still shows the
// rest.
void set_text(engine::text* in_txt, const std::string& in_value) {
  if (in_txt) in_txt->set_text(in_value);
}

void set_active(engine::component* in_component, bool in_is_active) {
  // Switches the whole object that holds the component, and with it the object's children.
  if (in_component) in_component->owner()->set_active(in_is_active);
}

// The cost button with the trophy's goods and that amount.
void show_cost(btn_type2* in_btn, const trophy_data& in_row, int64_t in_cost, bool in_is_shown) {
  // The amount is passed separately because it differs by popup: the purchase price from the row,
  // or the reinforcement cost of the current level.
  if (!in_btn) return;
  in_btn->owner()->set_active(in_is_shown);
  if (!in_is_shown) return;
  const ns_ui::reward_value cost{in_row.cost_type(), in_row.cost_index(), in_cost};
  in_btn->set_info(&cost);
}

void hook_click(engine::component* in_widget, std::function<void()> in_click) {
  if (!in_widget) return;
  // The button is looked up on the object that holds the widget, not among its children.
  if (auto* btn = in_widget->owner()->get_component<engine::button>()) btn->add_on_click(std::move(in_click));
}

void hook_close(ns_popup::popup& in_popup) {
  // The handler keeps a reference to the popup, which must therefore exist for as long as the
  // button can be clicked.
  if (auto* close = in_popup.owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([&in_popup] { in_popup.onCloseClick(); });
}

// The confirm popup of a buy or a level-up: {0} the name, {1} the cost on two lines.
bool show_confirm(const trophy_data& in_row, int64_t in_cost, const char* in_desc_key, const char* in_confirm_key,
                  const logic::enums::callback_with_obj& in_ok) {
  const lang_mgr& lang = lang_mgr::instance();
  std::string desc = lang.get_text(in_desc_key);
  ns_ability::util_str::replace_all(desc, "{0}", in_row.name());
  ns_ability::util_str::replace_all(
      desc, "{1}",
      ns_goods::goods_mgr::instance().str_cost(in_row.cost_type(), in_row.cost_index(), static_cast<int32_t>(in_cost),
                                               true));
  // Nothing is spent here. The purchase or level-up happens in in_ok, which is handed to the
  // confirm popup.
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(lang.get_text("TROPHY"), desc, in_ok, nullptr, {},
                                                                   nullptr, lang.get_text(in_confirm_key), true);
}

}  // namespace

namespace overview {

// Finds the three widgets that both overviews have under the same names.
void overview_widgets::find(engine::game_object* in_root, std::string_view in_tag) {
  txt_name = ns_popup::find_widget<engine::text>(in_root, "txt_name", in_tag);
  pic = ns_popup::find_widget<ns_pic::pic_trophy>(in_root, "pic", in_tag);
  txt_desc = ns_popup::find_widget<engine::text>(in_root, "txt_desc", in_tag);
}

void trophy_overview::init() {
  hook_close(*this);
  widgets_.find(owner(), TAG);
  txt_ability_ = ns_popup::find_widget<engine::text>(owner(), "txt_ability", TAG);
  btn_buy_ = ns_popup::find_widget<btn_type2>(owner(), "btn_buy", TAG);
  hook_click(btn_buy_.get(), [this] { onBuyClick(); });
}

bool trophy_overview::set_info(const obj_list& in_obj_list) {
  if (!has_params(in_obj_list)) return false;
  // Stored before refresh(), which takes the index from the member. For an index without a table
  // row refresh() leaves the widgets as they are.
  trophy_index_ = first_index(in_obj_list);
  refresh();
  return true;
}

void trophy_overview::refresh() {
  const auto row = trophy_mgr::instance().get_data(trophy_index_);
  if (trophy_index_ < 0 || !row) return;
  // The trophy is shown as not owned, so -1 is passed instead of a level.
  if (ns_pic::pic_trophy* pic = widgets_.pic.get()) pic->set_info(trophy_index_, -1);
  set_text(widgets_.txt_name.get(), row->name());
  const lang_mgr& lang = lang_mgr::instance();
  // The maximum level is put into its own text first, and the result becomes the first line of the
  // description. The second line says whether the trophy can be bought.
  std::string max_lv = lang.get_text("MAX_LV_VALUE2");
  ns_ability::util_str::replace_all(max_lv, "{0}", std::to_string(row->max_lv()));
  std::string desc = "- {0}\n- {1}";
  ns_ability::util_str::replace_all(desc, "{0}", max_lv);
  ns_ability::util_str::replace_all(desc, "{1}", lang.get_text(row->is_buy_enable() ? "BUY_ENABLE" : "ITEM_POS_UNKNOWN"));
  set_text(widgets_.txt_desc.get(), desc);
  // Uses the table's ability without any growth, which is what a newly bought trophy has at level
  // 1.
  set_text(txt_ability_.get(), row->ability_data() ? str_ability(&row->ability_data()->ability_data()) : std::string());
  // The same ownership and buy-flag conditions that trophy_mgr::buy() checks, so the button is
  // hidden when a purchase would be refused on those grounds.
  const bool can_buy = row->is_buy_enable() && !trophy_info_mgr_my::instance().has_item(trophy_index_);
  show_cost(btn_buy_.get(), *row, row->cost(), can_buy);
}

void trophy_overview::onBuyClick() {
  if (did_click() || trophy_index_ < 0) return;
  const auto row = trophy_mgr::instance().get_data(trophy_index_);
  if (!row) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  logic::enums::callback_with_obj ok;
  // The purchase waits for the confirmation; this click only prepares the callback.
  ok.subscribe(this, &trophy_overview::onBuy);
  show_confirm(*row, row->cost(), "BUY_CONFIRM2", "BUY", ok);
}

void trophy_overview::onBuy(const logic::enums::obj_list&) {
  // Time has passed since the click, so the index and row are checked again. Ownership and payment
  // are left to trophy_mgr::buy().
  if (did_click() || trophy_index_ < 0 || !trophy_mgr::instance().get_data(trophy_index_)) return;
  trophy_mgr::instance().buy(trophy_index_);
}

void trophy_overview_have::init() {
  hook_close(*this);
  widgets_.find(owner(), TAG);
  txt_ability_current_ = ns_popup::find_widget<engine::text>(owner(), "txt_ability_current", TAG);
  txt_ability_next_ = ns_popup::find_widget<engine::text>(owner(), "txt_ability_next", TAG);
  obj_ability_arrow_ = owner()->find_child("obj_ability_arrow");
  btn_level_up_ = ns_popup::find_widget<btn_type2>(owner(), "btn_level_up", TAG);
  hook_click(btn_level_up_.get(), [this] { onReinforcementClick(); });
}

bool trophy_overview_have::add_event() {
  if (!popup::add_event()) return false;
  // Brings the popup up to date after a level-up, since onReinforcement() does not redraw anything
  // itself.
  listen(trophy_mgr::instance().event_item_refresh, this, &trophy_overview_have::onItemRefresh);
  return true;
}

bool trophy_overview_have::set_info(const obj_list& in_obj_list) {
  if (!has_params(in_obj_list)) return false;
  trophy_index_ = first_index(in_obj_list);
  refresh();
  return true;
}

bool trophy_overview_have::refresh() {
  const trophy_info_ptr owned = trophy_info_mgr_my::instance().get_item(trophy_index_);
  const auto row = trophy_mgr::instance().get_data(trophy_index_);
  // The trophy must be owned and have a table row; otherwise no widget is touched.
  if (trophy_index_ < 0 || !owned || !row) return false;
  const int32_t lv = owned->lv();
  if (ns_pic::pic_trophy* pic = widgets_.pic.get()) pic->set_info(trophy_index_, lv);
  set_text(widgets_.txt_name.get(), row->name());
  const lang_mgr& lang = lang_mgr::instance();
  // Two texts are nested: at level 3 of 10, the 10 goes into the maximum-level text, and that text
  // then fills {1} beside the 3 in {0}.
  std::string max_lv = lang.get_text("MAX_LV_VALUE");
  ns_ability::util_str::replace_all(max_lv, "{0}", std::to_string(row->max_lv()));
  std::string info = lang.get_text("TROPHY_LV_INFO");
  ns_ability::util_str::replace_all(info, "{0}", std::to_string(lv));
  ns_ability::util_str::replace_all(info, "{1}", max_lv);
  set_text(widgets_.txt_desc.get(), "- " + info);
  set_text(txt_ability_current_.get(), str_ability(owned->ability()));
  // At level 9 of 10 the next ability and the arrow are shown; at 10 both are hidden.
  const bool has_next = lv < row->max_lv();
  set_active(txt_ability_next_.get(), has_next);
  if (engine::game_object* arrow = obj_ability_arrow_.get()) arrow->set_active(has_next);
  // Growth steps are the level minus one, so passing lv unchanged gives the next level: at level
  // 4, 4 steps describe level 5. The temporary result lives until the end of this statement, so
  // its raw pointer must not be kept.
  if (has_next && row->ability_data())
    set_text(txt_ability_next_.get(),
             str_ability(ns_ability::ability_mgr::instance().calc_ability_stat(row->ability_data(), lv).get()));
  const int64_t cost = trophy_mgr::instance().get_reinforcement_cost(trophy_index_);
  // A cost of 0 or less means no level-up is on offer and hides the button; onReinforcementClick()
  // applies the same limit.
  show_cost(btn_level_up_.get(), *row, cost, cost > 0);
  return true;
}

void trophy_overview_have::onItemRefresh(int32_t in_index) {
  // The event is sent for any trophy, so other indexes are ignored.
  if (in_index == trophy_index_) refresh();
}

void trophy_overview_have::onReinforcementClick() {
  if (did_click() || trophy_index_ < 0) return;
  const auto row = trophy_mgr::instance().get_data(trophy_index_);
  // Worked out again at the click, so the confirm popup shows the present cost and not the one
  // from the last redraw.
  const int64_t cost = trophy_mgr::instance().get_reinforcement_cost(trophy_index_);
  if (!row || cost < 1) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &trophy_overview_have::onReinforcement);
  show_confirm(*row, cost, "REINFORCEMENT_CONFIRM3", "REINFORCEMENT2", ok);
}

void trophy_overview_have::onReinforcement(const logic::enums::obj_list&) {
  if (did_click() || trophy_index_ < 0) return;
  // Only the index is handed on; the cost quoted in the confirm popup is not passed along.
  trophy_mgr::instance().reinforcement(trophy_index_);
}

}  // namespace overview

namespace overview_random {

bool item::set_info(int32_t in_trophy_index) {
  auto* pic = owner()->get_component<ns_pic::pic_trophy>();
  if (in_trophy_index < 0 || !pic) return false;
  trophy_index_ = in_trophy_index;
  pic->set_info(in_trophy_index, trophy_info_mgr_my::instance().get_level(in_trophy_index));
  // Each call adds another click handler, so call this once per entry. The random popup does so by
  // creating new entries for each list.
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  return true;
}

void item::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Whether the trophy is owned is decided at the click, not when the entry was made.
  trophy_mgr::instance().show_overview(trophy_index_);
}

void trophy_overview_random::init() {
  hook_close(*this);
  list_ = owner()->find_child("list");
}

void trophy_overview_random::clear_items() {
  for (const engine::ref<item>& made : items_)
    if (item* shown = made.get()) {
      // Inactive at once, so the row lays out only the new items.
      shown->owner()->set_active(false);
      engine::destroy(shown->owner());
    }
  items_.clear();
}

bool trophy_overview_random::set_info(const obj_list& in_obj_list) {
  if (!has_params(in_obj_list)) return false;
  const auto list = trophy_mgr::instance().get_reward_list_data(first_index(in_obj_list));
  // Cleared before the list is checked, so an unknown list leaves the popup empty instead of
  // showing the previous trophies.
  clear_items();
  engine::game_object* parent = list_.get();
  if (!list || !parent) return true;
  for (int32_t trophy : list->trophy_index_list()) {
    // Negative entries name no trophy and get no object.
    if (trophy < 0) continue;
    engine::game_object* obj = engine::instantiate(ITEM_TEMPLATE, parent);
    item* made = obj ? obj->get_component<item>() : nullptr;
    // Only entries that accepted their trophy are kept in items_. An object without an item
    // component, or one whose set_info() fails, is destroyed at once so that no blank entry
    // remains.
    if (made && made->set_info(trophy))
      items_.emplace_back(made);
    else if (obj)
      engine::destroy(obj);
  }
  // Done once after the loop, when all the new entries are in place.
  ns_ui::rebuild_filled(*parent);
  return true;
}

}  // namespace overview_random

}  // namespace ns_trophy

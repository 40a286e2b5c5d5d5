/*
 * Runs the popup that fills one soldier slot of a hero, from the soldiers the player owns or from
 * a shop. set_info stores scene, hero, slot and cell, shows the shop tab that goes with the slot
 * and hands the four values to the open part, which rebuilds its list from them. A tap on an owned
 * row goes through the list to the slot store; a tap on a shop row goes through one or two
 * confirms to buy_offer. The parts keep their values, so a soldier refresh or a completed buy can
 * rebuild the list without new parameters. The build functions at the end create the objects under
 * the names that the init methods look up, so a name has to change in both places.
 */
#include "hero_screens/soldier/soldier_replace.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/soldier/soldier_buy_offer.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/overview/overview_nodes.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/screen_place.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_buy.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/tab_abstract.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"
#include "units/unit_stat.h"

namespace ns_soldier_ui::soldier_replace {

namespace {

using ns_soldier_equip::soldier_equip_enum;
using ns_tutorial::tutorial_enum;
using ns_unit::soldier::soldier_mgr;
// Bound of the shop's loop over kinds: it tries 0 to 48 and skips a kind that has no table row.
constexpr int32_t KIND_COUNT = 49;

// Maps scene, hero and slot to an inventory index; a negative index means the slot is empty.
// soldier_store then turns the index into the soldier itself.
ns_soldier_equip::soldier_equip_info_mgr& slot_store() {
  return ns_soldier_equip::soldier_equip_info_mgr::get_info_mgr(ns_team::team_enum::MY_TEAM);
}
ns_unit::soldier::soldier_info_mgr& soldier_store() {
  return ns_unit::soldier::soldier_info_mgr::get_info_mgr(ns_team::team_enum::MY_TEAM);
}
void play_click() { ns_sound::sound_helper::instance().play_effect_btn_click(); }
bool is_scrolling() { return game_info_mgr::instance().is_scrolling(); }
// Moves the tutorial on if the SOLDIER_BUY one is playing. Called when the popup has opened, after
// a placement went through and on a close tap.
void tell_tutorial() { ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::SOLDIER_BUY}); }
// Folds the reasons for a refusal into one false; SUCC alone counts as a fit. Both lists filter
// with it, so a row on offer suits the hero and the slot at the time the list is built.
bool takes(const ns_unit::hero::hero_data* in_hero, const ns_unit::soldier::soldier_data* in_soldier, int32_t in_slot) {
  return ns_soldier_equip::soldier_equip_mgr::is_enable_equip(in_hero, in_soldier, in_slot) == soldier_equip_enum::SUCC;
}
template <class Widget>
bool set_shown(Widget* in_widget, bool in_is_shown) {
  return util_mgr::instance().set_visible_obj(in_widget, in_is_shown) != 0;
}
// in_name may be a path below the row, as in "btn_replace/txt_btn_replace". The result can be
// empty, so users of the refs test them first.
template <class T>
engine::ref<T> child(engine::component* in_self, const char* in_name) {
  return engine::ref<T>(ns_popup::find_widget<T>(in_self->owner(), in_name, "ns_soldier_ui.soldier_replace"));
}
}  // namespace

// --- the owned list ------------------------------------------------------------------------

namespace replace {

// When the base init returns false, nothing is looked up and no click handler is added. The child
// names are those build_replace_row gives.
bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  pic_ = child<ns_pic::pic_soldier>(this, "pic");
  txt_name_ = child<engine::text>(this, "txt_name");
  stat_atk_ = child<ns_stat::stat_item_diff>(this, "stat_atk");
  stat_def_ = child<ns_stat::stat_item_diff>(this, "stat_def");
  stat_hp_ = child<ns_stat::stat_item_diff>(this, "stat_hp");
  btn_replace_ = child<engine::button>(this, "btn_replace");
  btn_info_ = child<engine::button>(this, "btn_info");
  txt_btn_replace_ = child<engine::text>(this, "btn_replace/txt_btn_replace");
  txt_equipped_ = child<engine::text>(this, "txt_equipped");
  // on_replace is read at the tap, not here, because list::MakeItem sets it after the row has been
  // made.
  if (btn_replace_) btn_replace_->add_on_click([this] {
      if (on_replace) on_replace(this);
    });
  if (btn_info_) btn_info_->add_on_click([this] { onInfoClick(); });
  return true;
}

// 0 is attack, 1 defence, 2 HP; any other value gives null. set_none uses it to hide the three
// lines in one loop.
ns_stat::stat_item_diff* item::stat_line(int32_t in_at) const {
  const engine::ref<ns_stat::stat_item_diff>* lines[] = {&stat_atk_, &stat_def_, &stat_hp_};
  return in_at >= 0 && in_at < 3 ? lines[in_at]->get() : nullptr;
}

// A row whose soldier is missing, or whose kind has no table row, falls back to set_none. Past
// that check the soldier is known to exist, which set_stat relies on.
bool item::refresh() {
  if (!data()) return false;
  const soldier_ptr& soldier = data()->soldier_info();
  const auto row = soldier ? soldier_mgr::instance().get_data(static_cast<int32_t>(soldier->soldier_index())) : nullptr;
  if (!row) return set_none();
  if (pic_) pic_->set_info(static_cast<int32_t>(soldier->soldier_index()), soldier->lv());
  ns_popup::set_text_if(txt_name_.get(), soldier_mgr::instance().str_name(static_cast<int32_t>(soldier->soldier_index())));
  set_stat(stat_atk_.get(), ns_unit::stat_enum::ATTACK);
  set_stat(stat_def_.get(), ns_unit::stat_enum::DEFENSE);
  set_stat(stat_hp_.get(), ns_unit::stat_enum::HP);
  // Three cases: an empty slot gives DEPLOY2, the row of the soldier now in the slot gives
  // UNEQUIP2, and another soldier's row gives REPLACE2.
  const char* label = !data()->equipped_soldier_info() ? "DEPLOY2" : data()->is_equipped_soldier() ? "UNEQUIP2" : "REPLACE2";
  ns_popup::set_text_if(txt_btn_replace_.get(), lang_mgr::instance().get_text(label));
  // Shown again on purpose: an earlier refresh of this row may have ended in set_none, which hides
  // it.
  set_shown(btn_info_.get(), true);
  set_shown(txt_equipped_.get(), data()->is_equipped_soldier());
  return true;
}

// Needs data with a soldier, as refresh has checked. The difference is this soldier's value minus
// that of the one in the slot: 120 against 100 gives 20, and 80 against 100 gives -20. With nobody
// in the slot, or no stats to compare with, it is 0 rather than the full value.
bool item::set_stat(ns_stat::stat_item_diff* io_line, int32_t in_stat) {
  if (!io_line) return false;
  const auto index = static_cast<ns_unit::stat_enum::index>(in_stat);
  const ns_unit::unit_stat* stat = data()->soldier_info()->stat();
  const float value = stat ? stat->get_stat_value_for_viewing(index) : 0.0f;
  const soldier_ptr& equipped = data()->equipped_soldier_info();
  const ns_unit::unit_stat* equipped_stat = equipped ? equipped->stat() : nullptr;
  const float diff = equipped_stat ? value - equipped_stat->get_stat_value_for_viewing(index) : 0.0f;
  // Undoes the hiding done by set_none.
  io_line->owner()->set_active(true);
  return io_line->set_info_using_diff(in_stat, value, diff, true, false);
}

bool item::set_none() {
  if (pic_) pic_->reset();
  ns_popup::set_text_if(txt_name_.get(), "");
  for (int32_t at = 0; at < 3; ++at) set_shown(stat_line(at), false);
  set_shown(btn_info_.get(), false);
  set_shown(txt_equipped_.get(), false);
  return ns_popup::set_text_if(txt_btn_replace_.get(), lang_mgr::instance().get_text("UNEQUIP2"));
}

// Taps during a scroll are dropped, as in the other row handlers, so that dragging the list does
// not open anything.
void item::onInfoClick() {
  if (is_scrolling()) return;
  play_click();
  if (inventory_index() >= 0) soldier_mgr::instance().show_overview_have(inventory_index());
}

// The handler is assigned, not added, so a row has one at a time and a tap reaches
// onItemReplaceClick once.
item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* row = ListViewControllerUI_V::MakeItem(in_template);
  if (row) row->on_replace = [this](item* in_row) { onItemReplaceClick(in_row); };
  return row;
}

// Listens for tutorial state changes on top of the base events; remove_event clears the
// subscriptions again. Both stop early when the base call returns false.
bool list::add_event() {
  if (!ListViewControllerUI_V::add_event()) return false;
  subscriptions_.push_back(ns_tutorial::tutorial_mgr::instance().event_state_change.connect(this, &list::onTutoStateChange));
  return true;
}

bool list::remove_event() {
  if (!ListViewControllerUI_V::remove_event()) return false;
  subscriptions_.clear();
  return true;
}

// Rebuilds the rows: first the soldier in the slot, then the owned ones that fit. The old rows are
// recycled before the scene and hero are checked, so a bad call returns 0 with them already gone.
// The four fields must be set before add_item, which reads scene, hero and slot from them. Returns
// 1 if there is at least one row.
int list::remake_items(int32_t in_scene, int32_t in_hero, int32_t in_slot, int32_t in_pos) {
  if (!did_init()) Init();
  if (!data_items_) return 0;
  RecycleAll();
  const auto hero_row = ns_unit::hero::hero_mgr::instance().get_data(in_hero);
  if (in_scene == -1 || !hero_row) return 0;
  scene_index_ = in_scene;
  hero_index_ = in_hero;
  slot_index_ = in_slot;
  pos_type_ = in_pos;
  const int32_t party_scene = ns_hero_ui::party_scene();
  // Null for an empty slot; the rows then show no difference and the DEPLOY2 label.
  const soldier_ptr equipped = soldier_store().get_item(slot_store().get_inventory_index(in_scene, in_hero, in_slot));
  if (equipped) {
    // The stats are brought up to date for the party's scene before any row compares itself with
    // them; add_item does the same for each soldier it lists.
    equipped->refresh_stat(false, party_scene);
    add_item_none(equipped);
  }
  // Puts the newest soldier ahead of the other owned ones while the tutorial plays. If its index
  // is 7, the loop below meets 7 again, and add_item turns it down as already listed.
  if (ns_tutorial::tutorial_mgr::instance().is_playing({tutorial_enum::SOLDIER_BUY}))
    add_item(soldier_store().last_add_inventory_index(), equipped);
  for (int32_t index : soldier_store().index_list()) add_item(index, equipped);
  ViewUpdate(true);
  return data_count() > 0 ? 1 : 0;
}

// Turns down a negative index, one already listed, the soldier in the slot (add_item_none has made
// its row), one equipped elsewhere in the scene, and a kind the hero or slot does not take. False
// means no row was added and is no error; remake_items ignores it.
bool list::add_item(int32_t in_inventory_index, const soldier_ptr& in_equipped) {
  if (in_inventory_index < 0 || get_item_data(in_inventory_index)) return false;
  const soldier_ptr soldier = soldier_store().get_item(in_inventory_index);
  if (!soldier || soldier == in_equipped || slot_store().is_equipped(scene_index_, in_inventory_index)) return false;
  const auto row = soldier_mgr::instance().get_data(static_cast<int32_t>(soldier->soldier_index()));
  if (!row || !takes(ns_unit::hero::hero_mgr::instance().get_data(hero_index_).get(), row.get(), slot_index_)) return false;
  soldier->refresh_stat(false, ns_hero_ui::party_scene());
  return AddDataItem(std::make_shared<item_data>(soldier, in_equipped));
}

// The row for taking the soldier off. The same soldier is passed as the row's own and as the one
// in the slot, so its stat differences come out as 0.
bool list::add_item_none(const soldier_ptr& in_equipped) {
  return AddDataItem(std::make_shared<item_data>(in_equipped, in_equipped));
}

// A plain search over the rows, null when the index is not listed. It serves both as the duplicate
// check of add_item and as the tutorial's way to a row.
std::shared_ptr<item_data> list::get_item_data(int32_t in_inventory_index) const {
  for (int i = 0; i < data_count(); ++i)
    if (auto data = GetDataType(i); data && data->inventory_index() == in_inventory_index) return data;
  return nullptr;
}

// Either empties the slot or places the row's soldier in it, and closes the popup when the store
// accepts. The popup may be null; the slot is changed all the same.
void list::onItemReplaceClick(item* in_item) {
  if (!in_item || !in_item->data() || is_scrolling()) return;
  play_click();
  auto& store = slot_store();
  auto* popup = ns_popup::popup_mgr::instance().get_item(ns_popup::popup_enum::index::SOLDIER_REPLACE);
  if (in_item->data()->is_equipped_soldier()) {
    // Inventory index -1 takes the soldier out of the slot. This path returns without a tutorial
    // step.
    if (store.equip_set(scene_index_, hero_index_, slot_index_, -1, true, true, true) && popup) popup->hide(true);
    return;
  }
  // -1 means the caller named no cell, and the slot's position is then left as it is. A named cell
  // is stored before the soldier goes in.
  if (pos_type_ != -1)
    store.pos_set(scene_index_, hero_index_, slot_index_, static_cast<soldier_equip_enum::pos_type>(pos_type_), true);
  // A refused placement keeps the popup open; the store has told why.
  if (!store.equip_set(scene_index_, hero_index_, slot_index_, in_item->inventory_index(), true, true, true)) return;
  if (popup) popup->hide(true);
  tell_tutorial();
}

// Ignored while the list is not active. The pointer form of any_cast gives null for data of
// another type instead of throwing; the index then becomes -1, which matches no owned row, and the
// tutorial ends.
void list::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data) {
  if (in_state != tutorial_enum::state::FIND_SOLDIER_REPLACE_SELECT_BTN || !is_active_and_enabled()) return;
  const int32_t* index = std::any_cast<int32_t>(&in_data);
  tuto_find_replace_btn(index ? *index : -1);
}

// Points the tutorial at the replace button of one soldier. If the data, its row, the button or
// the step itself fails, the tutorial is ended, so the player is not left waiting for a button
// that cannot be shown.
bool list::tuto_find_replace_btn(int32_t in_inventory_index) {
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  const auto data = get_item_data(in_inventory_index);
  item* row = data ? get_item_using_data(data.get()) : nullptr;
  if (!row || !row->btn_replace() || !tutorial.next_step_using_obj(row->btn_replace(), 0.0f)) {
    tutorial.end(false);
    return false;
  }
  return true;
}

void replace::init() { list_ = engine::ref<list>(ns_popup::find_widget<list>(owner(), "list", "ns_soldier_ui.replace.replace")); }

// event_refresh brings no parameters, so onRefresh rebuilds the list from the values the last
// refresh saved.
bool replace::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(soldier_mgr::instance().event_refresh, this, &replace::onRefresh);
  return true;
}

// Expects scene, hero, slot and cell in this order, as refresh_current_part sends them. A shorter
// list changes nothing and returns false.
bool replace::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 4) return false;
  scene_index_ = ns_hero_ui::int_at(in_obj_list, 0);
  hero_index_ = ns_hero_ui::int_at(in_obj_list, 1);
  slot_index_ = ns_hero_ui::int_at(in_obj_list, 2);
  pos_type_ = ns_hero_ui::int_at(in_obj_list, 3);
  onRefresh();
  return true;
}

void replace::onRefresh() {
  if (list_) list_->remake_items(scene_index_, hero_index_, slot_index_, pos_type_);
}

}  // namespace replace

// --- the shops -----------------------------------------------------------------------------

namespace shop {

// btn_buy holds two components: btn_type1 draws the price, while the click comes from the engine
// button on the same object.
bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  pic_ = child<ns_pic::pic_soldier>(this, "pic");
  txt_name_ = child<engine::text>(this, "txt_name");
  txt_desc_ = child<engine::text>(this, "txt_desc");
  btn_buy_ = child<btn_type1>(this, "btn_buy");
  if (auto* btn = btn_buy_ ? btn_buy_->owner()->get_component<engine::button>() : nullptr)
    btn->add_on_click([this] { onBuyClick(); });
  if (auto* btn = child<engine::button>(this, "btn_info").get()) btn->add_on_click([this] { onInfoClick(); });
  return true;
}

// Shows the kind as a level 1 soldier, since nothing is owned yet. False means no data, no table
// row, or a buy button that is missing or refused the price.
bool item::refresh() {
  const auto row = data() ? soldier_mgr::instance().get_data(data()->soldier_index()) : nullptr;
  if (!row) return false;
  if (pic_) pic_->set_info(data()->soldier_index(), 1);
  const soldier_mgr& soldiers = soldier_mgr::instance();
  ns_popup::set_text_if(txt_name_.get(), soldiers.str_name(data()->soldier_index()));
  ns_popup::set_text_if(txt_desc_.get(), buy_offer::str_desc(*row));
  return btn_buy_ && btn_buy_->set_info(row->buy_goods_type(), row->buy_cost());
}

void item::onInfoClick() {
  if (!data() || is_scrolling()) return;
  soldier_mgr::instance().show_overview(data()->soldier_index(), 1, -1, true);
}

// First step of a purchase: asks for confirmation and leaves the rest to onBuy. No soldier is
// bought here.
void item::onBuyClick() {
  if (!data() || is_scrolling()) return;
  play_click();
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &item::onBuy);
  buy_offer::show_buy_confirm(data()->soldier_index(), ok);
}

// Runs after the confirm, so the row's data is looked up afresh. If a hero for this kind's
// position type exists, the purchase goes through; otherwise a second confirm warns the player,
// and onBuyHeroNone buys if that is accepted too.
void item::onBuy(const logic::enums::obj_list&) {
  const auto row = data() ? soldier_mgr::instance().get_data(data()->soldier_index()) : nullptr;
  if (!row) return;
  if (buy_offer::is_exist_hero(row->pos_type())) {
    buy_offer::buy(data()->soldier_index());
    return;
  }
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &item::onBuyHeroNone);
  buy_offer::show_hero_none_confirm(row->pos_type(), ok);
}

void item::onBuyHeroNone(const logic::enums::obj_list&) {
  if (data()) buy_offer::buy(data()->soldier_index());
}

// Lists kinds from the table, not owned soldiers: those on sale that the hero and slot take.
// Returns 1 for a known hero even when no kind passes, unlike remake_items. With a negative slot
// the loop does not run, and the view is updated without new rows.
int list::make_items(int32_t in_slot, int32_t in_hero) {
  if (!did_init()) Init();
  if (!data_items_) return 0;
  RecycleAll();
  const auto hero_row = ns_unit::hero::hero_mgr::instance().get_data(in_hero);
  if (!hero_row) return 0;
  for (int32_t kind = 0; kind < KIND_COUNT && in_slot >= 0; ++kind) {
    const auto row = soldier_mgr::instance().get_data(kind);
    if (row && !get_item_data(kind) && buy_offer::is_buy_enable(*row) && takes(hero_row.get(), row.get(), in_slot))
      AddDataItem(std::make_shared<item_data>(kind));
  }
  ViewUpdate(true);
  return 1;
}

std::shared_ptr<item_data> list::get_item_data(int32_t in_soldier_index) const {
  for (int i = 0; i < data_count(); ++i)
    if (auto data = GetDataType(i); data && data->soldier_index() == in_soldier_index) return data;
  return nullptr;
}

void part_shop::init() { list_ = engine::ref<list>(ns_popup::find_widget<list>(owner(), "list", "ns_soldier_ui.soldier_replace.shop")); }

bool part_shop::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(soldier_mgr::instance().event_buy_complete, this, &part_shop::onBuyComplete);
  return true;
}

// Shares its parameter list with the replace part, so four values are required although only hero
// and slot are read.
bool part_shop::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 4) return false;
  hero_index_ = ns_hero_ui::int_at(in_obj_list, 1);
  slot_index_ = ns_hero_ui::int_at(in_obj_list, 2);
  return list_ && list_->make_items(slot_index_, hero_index_) == 1;
}

// Both shop parts listen, but just the active one rebuilds. The rebuild asks is_buy_enable again,
// so a kind that can no longer be bought drops out.
void part_shop::onBuyComplete(int32_t) {
  if (is_active_and_enabled() && list_) list_->make_items(slot_index_, hero_index_);
}

}  // namespace shop

// --- the popup -----------------------------------------------------------------------------

namespace {

// Ties a part type to the name of its tab object, the language key of the tab's label and the name
// of its part object.
struct tab_row {
  soldier_replace::type kind;
  const char* tab;
  const char* label;
  const char* part;
};

// Read by init to look up tabs and parts, and by build_soldier_replace to make the tabs. The part
// names are written out again in the build_part calls there and must agree.
constexpr tab_row TABS[] = {
    {soldier_replace::REPLACE, "item_replace", "SOLDIER_REPLACE", "replace"},
    {soldier_replace::SHOP_NORMAL, "item_shop_normal", "SOLDIER_BUY", "shop_normal"},
    {soldier_replace::SHOP_SPECIAL, "item_shop_special", "SOLDIER_BUY", "shop_special"},
};

}  // namespace

// Registers each tab and part under its type. Without a "tab" object the tabs are skipped but the
// parts are still added. Each click handler holds its own copy of kind, as it runs long after the
// loop.
void soldier_replace::init() {
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  const lang_mgr& lang = lang_mgr::instance();
  for (const tab_row& row : TABS) {
    const type kind = row.kind;
    if (tabs) part_base_.add_tab(kind, tabs, row.tab, [this, kind] { onClickTab(kind); }, lang.get_text(row.label));
    part_base_.add_part(kind, contents, row.part);
  }
}

// Expects scene, hero, slot, cell and the tab to open. Returns false for fewer than five values or
// a negative slot, in which case no part is filled.
bool soldier_replace::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 5) return false;
  scene_index_ = ns_hero_ui::int_at(in_obj_list, 0, 0);
  hero_index_ = ns_hero_ui::int_at(in_obj_list, 1, 0);
  slot_index_ = ns_hero_ui::int_at(in_obj_list, 2, 0);
  pos_type_ = ns_hero_ui::int_at(in_obj_list, 3, 0);
  const auto tab = static_cast<type>(ns_hero_ui::int_at(in_obj_list, 4, REPLACE));
  if (slot_index_ < 0) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // A scene that is not a battle scene is replaced by GAME before the slot is looked up, so the
  // label, the lists and the store calls all use the same scene.
  if (!scenes || !scenes->is_battle_scene(scene_index_)) scene_index_ = ns_scene::scene_enum::GAME;
  const bool empty = slot_store().get_inventory_index(scene_index_, hero_index_, slot_index_) < 0;
  // Replaces the label init gave the tab: an empty slot is deployed to, a filled one replaced.
  if (tab_abstract* label = part_base_.get_tab(REPLACE))
    label->set_text(lang_mgr::instance().get_text(empty ? "SOLDIER_DEPLOY" : "SOLDIER_REPLACE"));
  // One shop tab is visible at a time: the special one for SPECIAL_SLOT, the normal one for other
  // slots.
  const bool special = slot_index_ == soldier_equip_enum::SPECIAL_SLOT;
  part_base_.set_tab_visible(SHOP_NORMAL, !special);
  part_base_.set_tab_visible(SHOP_SPECIAL, special);
  set_part(tab);
  // Comes after set_part because a tutorial step may look for a row's button, and the list must be
  // filled by then.
  tell_tutorial();
  return true;
}

// The sound is played here and not in set_part, so opening the popup through set_info does not
// make a click.
void soldier_replace::onClickTab(type in_type) {
  play_click();
  set_part(in_type);
}

// The type is switched first, since the refresh acts on whichever part is current.
bool soldier_replace::set_part(type in_type) {
  part_base_.set_type(in_type, false);
  return refresh_current_part();
}

// The order is a contract with the parts, which read scene, hero, slot and cell at 0 to 3.
bool soldier_replace::refresh_current_part() {
  return part_base_.refresh_current_part_using_params(scene_index_, hero_index_, slot_index_, pos_type_);
}

// The check comes first so that a further tap, once one has been taken, does not move the tutorial
// on again.
void soldier_replace::onCloseClick() {
  if (did_click()) return;
  tell_tutorial();
  popup::onCloseClick();
}

// The popup's own events and parts go before the base is disposed.
void soldier_replace::dispose() {
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

// --- the templates -------------------------------------------------------------------------

namespace {

using ns_hero_ui::button_of;
using ns_hero_ui::node;
using ns_hero_ui::text_of;

using ns_ui::pin_in_parent;
using namespace ns_ui::at;
constexpr engine::vec2 ROW_SIZE{640.0f, 110.0f};
constexpr engine::vec2 LINE_SIZE{280.0f, 22.0f};
constexpr engine::vec2 ROW_BUTTON_SIZE{120.0f, 44.0f};
constexpr engine::vec2 TAB_SIZE{200.0f, 44.0f};
// Leaves 8 over the 44 high tabs. The contents are 560 high, so 508 remain below the row for the
// 480 high parts.
constexpr float TAB_ROW_HEIGHT = 52.0f;

// Picture and texts on the left, the two buttons apart on the right: a
// button made later that lies over another takes its taps.
void build_replace_row(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  ns_hero_ui::overview::build_soldier_portrait(in_root);
  pin_in_parent(*in_root.find_child("pic"), TOP_LEFT, {10.0f, -10.0f}, {90.0f, 90.0f});
  pin_in_parent(*text_of(in_root, "txt_name")->owner(), TOP_LEFT, {110.0f, -6.0f}, {LINE_SIZE.x, 26.0f});
  // Each line starts 22 below the one before: -34, -56 and -78. The last ends at -100, inside the
  // 110 high row.
  float top = -34.0f;
  for (const char* name : {"stat_atk", "stat_def", "stat_hp"}) {
    engine::game_object* line = node(in_root, name);
    pin_in_parent(*line, TOP_LEFT, {110.0f, top}, LINE_SIZE);
    ns_hero_ui::stat_line_diff(*line);
    top -= LINE_SIZE.y;
  }
  engine::game_object* replace_btn = button_of(in_root, "btn_replace");
  pin_in_parent(*replace_btn, RIGHT, {-10.0f, 0.0f}, ROW_BUTTON_SIZE);
  // The button's own label is the one the row words (replace or remove).
  replace_btn->find_child("txt")->set_name("txt_btn_replace");
  // The replace button takes 10 to 130 from the right edge. An offset of -20 - 120 = -140 puts
  // this one at 140 to 260, with a gap of 10 between them.
  pin_in_parent(*button_of(in_root, "btn_info"), RIGHT, {-20.0f - ROW_BUTTON_SIZE.x, 0.0f}, ROW_BUTTON_SIZE);
  engine::text* equipped = text_of(in_root, "txt_equipped");
  // 2 * 120 + 10 = 250 wide, the width of both buttons and the gap between them.
  pin_in_parent(*equipped->owner(), TOP_RIGHT, {-10.0f, -4.0f}, {2.0f * ROW_BUTTON_SIZE.x + 10.0f, 24.0f});
  equipped->set_text(lang_mgr::instance().get_text("EQUIPPED"));
  // Added last, when the children that item::init looks up by name are in place.
  in_root.add_component<replace::item>();
}

void build_shop_row(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta({640.0f, 110.0f});
  ns_hero_ui::overview::build_soldier_portrait(in_root);
  pin_in_parent(*in_root.find_child("pic"), TOP_LEFT, {10.0f, -10.0f}, {90.0f, 90.0f});
  pin_in_parent(*text_of(in_root, "txt_name")->owner(), TOP_LEFT, {110.0f, -6.0f}, {LINE_SIZE.x, 26.0f});
  // Stands where the owned row has its stat lines: 66 high is three lines of 22.
  pin_in_parent(*text_of(in_root, "txt_desc")->owner(), TOP_LEFT, {110.0f, -34.0f}, {LINE_SIZE.x, 66.0f});
  pin_in_parent(*button_of(in_root, "btn_info"), RIGHT, {-20.0f - ROW_BUTTON_SIZE.x, 0.0f}, ROW_BUTTON_SIZE);
  engine::game_object* buy = ns_popup::build_picture_button(in_root, "btn_buy");
  pin_in_parent(*buy, RIGHT, {-10.0f, 0.0f}, ROW_BUTTON_SIZE);
  ns_ui::make_goods_button<btn_type1>(*buy);
  in_root.add_component<shop::item>();
}

// Part is the component that receives the parameters, List the one that holds the rows; the two
// shops differ just in the object's name. The part is kept inactive until the list has its
// template name and the part its component, so neither becomes active half built.
template <class Part, class List>
void build_part(engine::game_object& io_contents, const char* in_name) {
  engine::game_object* part = node(io_contents, in_name);
  pin_in_parent(*part, BOTTOM, {0.0f, 0.0f}, {680.0f, 480.0f});
  part->set_active(false);
  auto* rows = node(*part, "list", {660.0f, 460.0f})->add_component<List>();
  rows->templates = {std::string(List::ITEM_TEMPLATE)};
  part->add_component<Part>();
  part->set_active(true);
}

// The close button at the tab row's right end, made last so it stands in
// front of the parts.
void build_soldier_replace(engine::game_object& in_root) {
  constexpr engine::vec2 CONTENTS_SIZE{700.0f, 560.0f};
  constexpr engine::vec2 CLOSE_SIZE{90.0f, 44.0f};
  ns_popup::build_popup_root(in_root);
  // The panel under the tab row and the parts alike.
  pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f},
                {CONTENTS_SIZE.x + 40.0f, CONTENTS_SIZE.y + 20.0f});
  engine::game_object* contents = node(in_root, "contents", CONTENTS_SIZE);
  engine::game_object* tabs = node(*contents, "tab");
  pin_in_parent(*tabs, TOP, {0.0f, 0.0f}, {700.0f, TAB_ROW_HEIGHT});
  // The replace tab first, then the shop the slot takes: the two shops never show together.
  for (const tab_row& row : TABS) {
    engine::game_object* tab = button_of(*tabs, row.tab);
    // Both shop tabs stand at 200 + 8 = 208, so the visible one sits next to the replace tab
    // without being moved.
    const float x = row.kind == soldier_replace::REPLACE ? 0.0f : TAB_SIZE.x + 8.0f;
    pin_in_parent(*tab, LEFT, {x, 0.0f}, TAB_SIZE);
    tab->add_component<tab_abstract>();
  }
  build_part<replace::replace, replace::list>(*contents, "replace");
  build_part<shop::part_shop, shop::list>(*contents, "shop_normal");
  build_part<shop::part_shop, shop::list>(*contents, "shop_special");
  // -(52 - 44) / 2 = -4 from the top centres the button in the height of the tab row.
  ns_hero_ui::pin_in_box(*button_of(in_root, "btn_close"), CONTENTS_SIZE, TOP_RIGHT,
                         {0.0f, -(TAB_ROW_HEIGHT - CLOSE_SIZE.y) / 2.0f}, CLOSE_SIZE);
  // Added after the tabs and parts, which soldier_replace::init finds by name.
  auto* popup = in_root.add_component<soldier_replace>();
  if (auto* close = in_root.find_child("btn_close")->get_component<engine::button>())
    close->add_on_click([popup] { popup->onCloseClick(); });
}

}  // namespace

// Registers the two row templates the lists name, and the popup's builder. A row template that
// exists already is left alone and not counted, so a repeated call does not register it twice.
int register_soldier_replace_templates() {
  int count = 0;
  if (!engine::has_template(replace::list::ITEM_TEMPLATE))
    count += engine::register_template(replace::list::ITEM_TEMPLATE, build_replace_row);
  if (!engine::has_template(shop::list::ITEM_TEMPLATE))
    count += engine::register_template(shop::list::ITEM_TEMPLATE, build_shop_row);
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {ns_popup::popup_enum::index::SOLDIER_REPLACE, build_soldier_replace}};
  return count + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_soldier_ui::soldier_replace

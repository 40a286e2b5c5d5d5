/*
 * Runs three popups for free picks: one hosts an entry instantiated from a template, one lists the
 * card rows that may be chosen, and one shows a single row and asks for confirmation. A choice
 * travels from a cell's click through the list to card_mgr, which opens the overview with the
 * card, the pick type and the free flag; the confirmed pick is dispatched through card_mgr and
 * both popups close. The hosted entry is reached only through the item_pick_links hooks, so
 * nothing here depends on its class. The builders near the end create the children that the init
 * methods find by name.
 */
#include "item_screens/card/card_pick_popups.h"

#include <string>
#include <vector>

#include "engine/templates.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "hero_screens/hero_screen_texts.h"
#include "item_screens/card/card_manage.h"
#include "item_screens/card/card_tree.h"
#include "item_screens/card/card_view_template.h"
#include "item_screens/item_pick_links.h"
#include "items/card_data.h"
#include "items/card_info_mgr.h"
#include "items/card_local_data.h"
#include "items/card_mgr.h"
#include "ui/list_view_scroller.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tutorial_mgr.h"

namespace ns_card_ui {
namespace {

using card_pick_type = ns_card::card_enum::pick_type;
using ns_tutorial::tutorial_enum;
using popup_index = ns_popup::popup_enum::index;

bool is_scrolling() { return game_info_mgr::instance().is_scrolling() || ListView::ListViewScroller::is_scrolling(); }

// Takes a plain integer because the type comes out of an argument list, where it need not match an
// enumerator.
bool is_choosing(int32_t in_type) {
  return in_type == static_cast<int32_t>(card_pick_type::SELECT) || in_type == static_cast<int32_t>(card_pick_type::SELECT_NOT_HAVE);
}

// A negative index gives null without a table lookup, so callers need a single null check for both
// a bad index and a missing row.
ns_card::card_mgr::data_ptr card_row(int32_t in_card_index) {
  return in_card_index < 0 ? nullptr : ns_card::local_data::instance().get_data_using_index(in_card_index);
}

}  // namespace

// --- CARD_PICK_FREE ---

void card_pick_free::init() {
  parent_ = owner()->find_child("contents");
  manage::bind_close_button(*this);
}

// Listeners are added only after the base has accepted the call, so a refused call leaves none
// behind from here.
bool card_pick_free::add_event() {
  if (!popup::add_event()) return false;
  listen(ns_card::card_mgr::instance().event_refresh_free, this, &card_pick_free::onRefreshFree);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &card_pick_free::onTutoStateChange);
  return true;
}

// Events are removed first, so no refresh or tutorial change can reach the popup while its entry
// is being destroyed; the base cleans up last.
void card_pick_free::dispose() {
  remove_event();
  dispose_contents();
  popup::dispose();
}

// Before set_info has stored a type the answer is 0, and the ticket store is never asked about a
// negative type.
int32_t card_pick_free::pick_count() const {
  return pick_type_ < 0 ? 0 : ns_card::card_free_info_mgr::instance().get_count(pick_type_);
}

// Switches the hosted entry to the requested type. The template and the refresh hook are checked
// before the old entry is destroyed, so a type without an entry is refused while the shown entry
// and pick_type_ stay as they were.
bool card_pick_free::set_info(const obj_list& in_obj_list) {
  if (!parent_ || !in_obj_list || in_obj_list->empty()) return false;
  const int32_t type =
      util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, static_cast<int32_t>(card_pick_type::NORMAL));
  if (type == -1) return false;
  // Asking again for the shown type keeps the same entry object and returns before the button and
  // the tutorial are touched.
  if (contents_ && type == pick_type_) return true;
  const ns_item_ui::item_pick_links& links = ns_item_ui::item_pick_links::instance();
  // An unset hook yields an empty path, the same outcome as a type that has no template.
  const std::string path = links.card_free_contents_template ? links.card_free_contents_template(type) : "";
  if (path.empty() || !engine::has_template(path) || !links.refresh_card_free_contents) return false;
  dispose_contents();
  pick_type_ = type;
  engine::game_object* made = engine::instantiate(path, parent_.get());
  if (!made) return false;
  contents_ = made;
  // First child: the popup's own widgets draw over the entry.
  made->set_sibling_index(0);
  if (!links.refresh_card_free_contents(*made)) return false;
  // Hidden at a count of 0, shown from 1 upward. pick_count() reads pick_type_, so the type has to
  // be stored before this point.
  if (engine::game_object* button = pick_button()) button->set_active(pick_count() > 0);
  // The tutorial moves on only after the entry was built and refreshed, since each failure above
  // returns earlier.
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::CARD_FREE});
  return true;
}

// Clearing the ref after the destroy keeps contents() and the same-type test in set_info from
// seeing the old entry.
void card_pick_free::dispose_contents() {
  engine::destroy(contents_.get());
  contents_ = nullptr;
}

// Null stands for no entry, for an unset hook and for a hook that finds no button, so callers test
// the result before use.
engine::game_object* card_pick_free::pick_button() const {
  const auto& button_of = ns_item_ui::item_pick_links::instance().card_free_contents_pick_button;
  engine::game_object* made = contents_.get();
  return made && button_of ? button_of(*made) : nullptr;
}

// The entry is not redrawn when its count changes: the popup closes instead. Changes to other
// types are ignored, as is an event that arrives before an entry exists.
void card_pick_free::onRefreshFree(card_pick_type in_type) {
  if (contents_ && static_cast<int32_t>(in_type) == pick_type_) hide(true);
}

// Points the tutorial at this popup's pick button. An inactive popup or another type leaves the
// tutorial alone, while a matching type whose button is missing or not accepted ends it.
void card_pick_free::onTutoStateChange(tutorial_enum::state::value in_state, const std::any& in_extra) {
  if (in_state != tutorial_enum::state::FIND_CARD_PICK_BTN || !is_active_and_enabled()) return;
  const int32_t* named = std::any_cast<int32_t>(&in_extra);
  const card_pick_type* typed = std::any_cast<card_pick_type>(&in_extra);
  // any_cast matches the stored type exactly, so the integer and the enum form are tried
  // separately. The fallback is -2 and not -1, because -1 is the starting value of pick_type_ and
  // would match a popup that has no type yet.
  const int32_t type = named ? *named : typed ? static_cast<int32_t>(*typed) : -2;
  if (type != pick_type_) return;
  ns_tutorial::tutorial_mgr& tutorial = ns_tutorial::tutorial_mgr::instance();
  engine::game_object* button = pick_button();
  if (!button || !tutorial.next_step_using_obj(button, 0.0f)) tutorial.end(false);
}

}  // namespace ns_card_ui

namespace ns_card_ui::select_list {

// A missing row gives -1, the same value a cell without data reports.
int32_t item_data::card_index() const { return card_data_ ? static_cast<int32_t>(card_data_->index()) : -1; }

bool item::init() {
  if (!ListViewItem::init()) return false;
  contents_click_ = overview::hook_card_view(*this, contents_, [this] { onContentsClick(); });
  return true;
}

bool item::refresh() {
  overview::contents_abstract* view = contents_.get();
  if (!view) return false;
  // A cell without data passes -1 on, and the view's result decides whether the refresh counts as
  // successful.
  return view->set_info(static_cast<ns_card::card_enum::index>(card_index()), true);
}

// The listeners go before the base cleanup, so the list cannot be called for a cell that is being
// torn down.
void item::dispose() {
  event_click.clear();
  ListViewItem::dispose();
}

void item::onContentsClick() {
  if (is_scrolling() || !data()) return;
  // The cell sends itself, since it knows its card but not the pick type or the free flag, which
  // the list holds.
  event_click.dispatch(this);
}

// Subscribes once for each cell made, not for each row. A cell can be reused for another row, so
// onItemClick reads the card index at the time of the click.
item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* made = ListViewControllerUI_HV::MakeItem(in_template);
  if (!made) return nullptr;
  made->init();
  item_clicks_.push_back(made->event_click.connect(this, &list::onItemClick));
  return made;
}

// The type and the free flag are those of the latest make_items call, so the overview opens under
// the same terms as the list.
void list::onItemClick(item* in_item) {
  if (!in_item) return;
  ns_card::card_mgr::instance().show_select_overview(static_cast<ns_card::card_enum::index>(in_item->card_index()),
                                                     pick_type_, is_free_);
}

// Refills the grid in the order of the table's key list and remembers the type and the free flag
// for later clicks.
bool list::make_items(card_pick_type in_type, bool in_is_free) {
  if (!did_init()) Init();
  RecycleAll();
  pick_type_ = in_type;
  is_free_ = in_is_free;
  const ns_card::local_data& table = ns_card::local_data::instance();
  const std::vector<int32_t>* keys = table.index_list();
  // The old rows have been recycled by now, so a table without a key list leaves the grid empty.
  if (!keys) return false;
  const ns_card::card_info_mgr_my& held = ns_card::card_info_mgr_my::instance();
  for (const int32_t key : *keys) {
    auto row = table.get_data_using_index(key);
    if (!row || !row->pick_enable()) continue;
    // Every type but SELECT leaves out kinds the player holds. With rows 0, 1 and 2 pickable and 0
    // held, SELECT lists all three and SELECT_NOT_HAVE lists 1 and 2.
    if (in_type != card_pick_type::SELECT && held.get_item_using_card_index(row->index())) continue;
    // The row is moved into the item data, so it must not be used after this line.
    AddDataItem(std::make_shared<item_data>(std::move(row)));
  }
  ViewUpdate(true);
  return true;
}

void card_select_list::init() {
  if (engine::game_object* obj = owner()->find_child("txt_title")) txt_title_ = obj->get_component<engine::text>();
  if (engine::game_object* obj = owner()->find_child("list")) list_ = obj->get_component<list>();
  manage::bind_close_button(*this);
}

bool card_select_list::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  const auto type = static_cast<card_pick_type>(
      util.convert_to_type<int32_t>(in_obj_list, 0, static_cast<int32_t>(card_pick_type::NORMAL)));
  const bool is_free = util.convert_to_type<bool>(in_obj_list, 1, false);
  // Only the two choosing types have a title, so the missing key doubles as the type check:
  // NORMAL, also the fallback above, is refused before the title or the grid changes.
  const char* key = type == card_pick_type::SELECT_NOT_HAVE ? "CARD_PICK_SELECT_NOT_HAVE"
                    : type == card_pick_type::SELECT        ? "CARD_PICK_SELECT"
                                                       : nullptr;
  if (!key) return false;
  if (engine::text* title = txt_title_.get()) title->set_text(lang_mgr::instance().get_text(key));
  if (list* grid = list_.get()) grid->make_items(type, is_free);
  return true;
}

}  // namespace ns_card_ui::select_list

namespace ns_card_ui::select_overview {

void card_select_overview::init() {
  if (engine::game_object* obj = owner()->find_child("contents"))
    contents_ = obj->get_component<overview::contents_normal>();
  txt_help_ = owner()->find_child("txt_help");
  tree::bind_click(owner()->find_child("btn_pick"), this, &card_select_overview::onPickClick);
  manage::bind_close_button(*this);
}

bool card_select_overview::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t index = util.convert_to_type<int32_t>(in_obj_list, 0, ns_card::card_enum::TYPE0);
  const int32_t type = util.convert_to_type<int32_t>(in_obj_list, 1, static_cast<int32_t>(card_pick_type::NORMAL));
  const bool is_free = util.convert_to_type<bool>(in_obj_list, 2, false);
  // The fallbacks for the type and the flag, NORMAL and false, both fail this test, so an argument
  // that falls back cannot open a choice.
  if (index == -1 || !is_free || !is_choosing(type)) return false;
  const auto row = card_row(index);
  if (!row) return false;
  // Fields are written only after every check has passed, so a refused call keeps the earlier
  // card, type and flag together.
  card_index_ = index;
  pick_type_ = type;
  is_free_ = is_free;
  if (overview::contents_normal* view = contents_.get())
    view->set_info(static_cast<ns_card::card_enum::index>(index), true);
  // The help text is hidden for a monster card and shown for the other card types.
  if (engine::game_object* help = txt_help_.get()) help->set_active(row->type() != ns_card::card_enum::type::MONSTER);
  return true;
}

namespace {

// The confirmation's OK reaches the overview only while it exists.
struct confirm_target {
  engine::ref<card_select_overview> overview;
  void on_ok(const logic::enums::obj_list&) {
    if (card_select_overview* shown = overview.get()) shown->onPick();
  }
};

// The callback subscribes with this object's address, so it has to outlive the popup that asks.
// One static target serves all confirmations, and each new press replaces the overview it points
// to.
confirm_target& pending_confirm() {
  static confirm_target target;
  return target;
}

}  // namespace

void card_select_overview::onPickClick() {
  if (did_click() || card_index_ < 0 || !is_free_) return;
  ns_popup::links::play_click_sound();
  const lang_mgr& lang = lang_mgr::instance();
  const auto index = static_cast<ns_card::card_enum::index>(card_index_);
  const std::string name = util_mgr::instance().str_color(ns_card::card_mgr::str_name(index), "#FF0000");
  confirm_target& target = pending_confirm();
  // Set before the confirmation is shown, so that OK cannot reach the overview of an earlier
  // press.
  target.overview = this;
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(&target, &confirm_target::on_ok);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("CARD_PICK"), ns_hero_ui::str_key("PICK_FREE_CONFIRM", {name}), on_ok, nullptr, {}, nullptr,
      lang.get_text("PICK"), true);
}

// Hands the choice on before closing anything, while the fields still describe the shown card,
// then closes this popup and the list it was chosen from. A negative index means no card was set,
// and nothing is dispatched.
void card_select_overview::onPick() {
  if (card_index_ < 0) return;
  ns_card::card_mgr::instance().dispatch_pick(static_cast<ns_card::card_enum::index>(card_index_),
                                              static_cast<card_pick_type>(pick_type_), is_free_);
  hide(true);
  ns_popup::popup_mgr::instance().hide(popup_index::CARD_SELECT_LIST, true);
}

}  // namespace ns_card_ui::select_overview

// --- templates ---

namespace ns_card_ui {
namespace {

using namespace ns_ui::at;
using tree::pinned;
constexpr engine::vec2 PANEL_SIZE{900.0f, 600.0f};
constexpr engine::vec2 CELL_CARD{100.0f, 136.0f};
constexpr engine::vec2 BIG_CARD{220.0f, 300.0f};
// A card plus 10 in each direction, 110 x 146; seven columns then take 770 of the panel's 900
// width.
constexpr engine::vec2 CELL{CELL_CARD.x + 10.0f, CELL_CARD.y + 10.0f};
// Whole cells across the grid: a column cut by its edge would hide a card.
constexpr float COLUMNS = 7.0f;

// Builds what the three popups share: the root, the centred panel and the close button, whose
// centre at (410, 270) lies 40 in from the panel's right edge and 30 below its top.
engine::game_object* popup_frame(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, PANEL_SIZE);
  engine::game_object* close = ns_popup::build_button(in_root, "btn_close");
  ns_ui::pin_in_parent(*close, MIDDLE, {PANEL_SIZE.x * 0.5f - 40.0f, PANEL_SIZE.y * 0.5f - 30.0f}, {60.0f, 40.0f});
  close->find_child("txt")->get_component<engine::text>()->set_text("X");
  return in_root.find_child(ns_popup::PANEL_NAME);
}

engine::text* title(engine::game_object& in_root, const char* in_name, engine::vec2 in_offset) {
  engine::game_object* obj = pinned(in_root, in_name, TOP, in_offset, {600.0f, 36.0f});
  return obj->add_component<engine::text>();
}

void build_pick_free(engine::game_object& in_root) {
  popup_frame(in_root);
  // The host area is 860 x 520, which keeps 20 free at the sides and 40 above and below within the
  // panel.
  pinned(in_root, "contents", MIDDLE, {0.0f, 0.0f}, {PANEL_SIZE.x - 40.0f, PANEL_SIZE.y - 80.0f});
  in_root.add_component<card_pick_free>();
}

void build_select_list_item(engine::game_object& io_cell) {
  io_cell.add_component<engine::rect_transform>()->set_size_delta(CELL);
  engine::game_object* contents = pinned(io_cell, "contents", MIDDLE, {0.0f, 0.0f}, CELL_CARD);
  // These are catalogue rows and not held cards, hence is_owned = false; clicks are on because the
  // cell's init hooks the view's click.
  overview::build_card_view(*contents, CELL_CARD, {.is_owned = false, .use_click = true});
  io_cell.add_component<select_list::item>();
}

void build_select_list(engine::game_object& in_root) {
  popup_frame(in_root);
  // The offset from the top is -(768 - 600) / 2 - 10 = -94. Under a root 768 high that is 10 below
  // the panel's top edge, and it follows a change of PANEL_SIZE.
  title(in_root, "txt_title", {0.0f, -(768.0f - PANEL_SIZE.y) * 0.5f - 10.0f});
  engine::game_object* grid = pinned(in_root, "list", MIDDLE, {0.0f, -20.0f}, {COLUMNS * CELL.x, PANEL_SIZE.y - 100.0f});
  grid->add_component<engine::image>()->set_color({0.1f, 0.1f, 0.14f, 1.0f});
  // The name must be the one register_card_pick_templates registers, or the list has no template
  // to make its cells from.
  grid->add_component<select_list::list>()->templates = {std::string(select_list::list::ITEM_TEMPLATE)};
  in_root.add_component<select_list::card_select_list>();
}

void build_select_overview(engine::game_object& in_root) {
  popup_frame(in_root);
  engine::game_object* contents = pinned(in_root, "contents", MIDDLE, {-150.0f, 0.0f}, BIG_CARD);
  overview::build_card_view(*contents, BIG_CARD, {.is_owned = false, .use_click = true});
  engine::game_object* help = pinned(in_root, "txt_help", MIDDLE, {180.0f, 60.0f}, {360.0f, 120.0f});
  // The text is fixed when the popup is built; set_info later only switches its visibility.
  help->add_component<engine::text>()->set_text(lang_mgr::instance().get_text("CARD_PICK_SELECT_HELP"));
  engine::game_object* pick = ns_popup::build_button(in_root, "btn_pick");
  ns_ui::pin_in_parent(*pick, MIDDLE, {180.0f, -120.0f}, {160.0f, 40.0f});
  pick->find_child("txt")->get_component<engine::text>()->set_text(lang_mgr::instance().get_text("PICK"));
  in_root.add_component<select_overview::card_select_overview>();
}

// Pairs each popup index with its builder; a further popup in this group needs its row here to be
// registered with the others.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {popup_index::CARD_PICK_FREE, build_pick_free},
    {popup_index::CARD_SELECT_LIST, build_select_list},
    {popup_index::CARD_SELECT_OVERVIEW, build_select_overview},
};

}  // namespace

int register_card_pick_templates() {
  int made = ns_popup::register_popup_builders(BUILDERS);
  // The cell's template is added only if it is not there yet, so a repeated call neither replaces
  // nor counts it.
  if (!engine::has_template(select_list::list::ITEM_TEMPLATE))
    made += engine::register_template(select_list::list::ITEM_TEMPLATE, build_select_list_item);
  return made;
}

}  // namespace ns_card_ui

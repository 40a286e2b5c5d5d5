/*
 * Lets the player choose a hero in two steps. The list popup takes a pick kind and a free flag,
 * asks the hero data which heroes that kind may give and fills a grid; a tapped cell raises an
 * event, and the list answers by opening the overview with the same kind and flag. The overview
 * asks for confirmation, sends the pick out through the hero manager and closes both popups. The
 * init methods find their children by name, so those names must match the ones the builders use.
 */
#include "hero_screens/hero_select_popups.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_links.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_info.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_mgr.h"
#include "ui/part_looks.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_hero_ui {

namespace {

using pick_type = ns_unit::hero::hero_enum::pick_type;

// Both popups refuse a kind that fails this test. NONE, the fallback pick_type_at passes on, fails
// it as NORMAL does.
bool is_choosing(pick_type in_type) { return in_type == pick_type::SELECT_NOT_HAVE || in_type == pick_type::SELECT; }

pick_type pick_type_at(const logic::enums::obj_list& in_obj_list, int in_at) {
  return util_mgr::instance().convert_to_type<pick_type>(in_obj_list, in_at, pick_type::NONE);
}

// If the name matches no child with a button, the action is dropped silently, so a name changed in
// a builder alone leaves a dead button.
void bind(ns_popup::popup* in_popup, const char* in_name, std::function<void()> in_action) {
  engine::game_object* obj = in_popup->owner()->find_child(in_name);
  if (auto* btn = obj ? obj->get_component<engine::button>() : nullptr) btn->add_on_click(std::move(in_action));
}

// The reference is empty when the child or its component is missing; the setters test it before
// use.
template <class T>
engine::ref<T> child_of(ns_popup::popup* in_popup, const char* in_name) {
  engine::game_object* obj = in_popup->owner()->find_child(in_name);
  return engine::ref<T>(obj ? obj->get_component<T>() : nullptr);
}

}  // namespace

namespace select_list {

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  if (engine::game_object* obj = owner()->find_child("pic")) pic_ = obj->get_component<ns_pic::pic_hero>();
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  return true;
}

bool item::refresh() { return set_pic(hero_index()); }

// Ownership is looked up at each refresh and not kept in the row, so a cell follows the store when
// it is drawn again.
bool item::set_pic(int32_t in_hero_index) {
  return set_hero_cell_pic(pic_.get(), in_hero_index, -1, ns_team::team_enum::NONE, owned_hero(in_hero_index) != nullptr);
}

void item::onClick() {
  // A press during scrolling belongs to the scroll, and a cell without a row has no hero to
  // report.
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  event_click.dispatch(this);
}

// The handler belongs to the cell and not to a row: onItemClick reads the hero from the row the
// cell holds at the moment of the tap.
item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* cell = ListViewControllerUI_HV::MakeItem(in_template);
  if (cell) cell->event_click.subscribe(this, &list::onItemClick);
  return cell;
}

// The old cells are recycled before the query. An empty answer therefore returns false with the
// grid already cleared, while the kind and free flag keep their former values.
bool list::make_items(pick_type in_pick_type, bool in_is_free) {
  if (!did_init()) Init();
  RecycleAll();
  // The last argument is true just for SELECT and lets owned heroes in; with hero 3 owned,
  // SELECT_NOT_HAVE leaves 3 out and SELECT lists it.
  const auto rows =
      ns_unit::hero::local_data::instance().get_pick_enable_hero_list(-1, false, in_pick_type == pick_type::SELECT);
  if (!rows || rows->empty()) return false;
  pick_type_ = in_pick_type;
  is_free_ = in_is_free;
  for (const auto& row : *rows) AddDataItem(std::make_shared<item_data>(row));
  ViewUpdate(true);
  return true;
}

// The hero may not be owned and then has no record in the store; hero_to_show supplies one that
// lives long enough for the overview to load.
void list::onItemClick(item* in_item) {
  if (!in_item) return;
  ns_unit::hero::hero_mgr::instance().show_select_overview(hero_to_show(in_item->hero_index()), pick_type_, is_free_);
}

void hero_select_list::init() {
  txt_title_ = child_of<engine::text>(this, "txt_title");
  list_ = child_of<list>(this, "list");
  bind(this, "btn_close", [this] { onCloseClick(); });
}

// A bad kind is refused before the title is touched. An empty hero list is noticed last, so that
// refusal comes after the title has changed.
bool hero_select_list::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const pick_type kind = pick_type_at(in_obj_list, 0);
  if (!is_choosing(kind)) return false;
  const bool is_free = util_mgr::instance().convert_to_type<bool>(in_obj_list, 1, false);
  set_title(
      lang_mgr::instance().get_text(kind == pick_type::SELECT ? "HERO_PICK_SELECT" : "HERO_PICK_SELECT_NOT_HAVE"));
  return set_list(kind, is_free);
}

void hero_select_list::set_title(const std::string& in_text) {
  if (txt_title_) txt_title_->set_text(in_text);
}

bool hero_select_list::set_list(pick_type in_pick_type, bool in_is_free) {
  return list_ && list_->make_items(in_pick_type, in_is_free);
}

// The popup component is added last, when the children its init looks for are in place.
void build_hero_select_list(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  text_of(in_root, "txt_title");
  node(in_root, "list", {720.0f, 360.0f})->add_component<list>()->templates = {std::string(list::ITEM_TEMPLATE)};
  button_of(in_root, "btn_close");
  in_root.add_component<hero_select_list>();
}

// The path is the one build_hero_select_list hands to the list, so the list can make its cells
// only once this is registered. The button and picture are added before item, whose init looks
// them up.
int register_item_template() {
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({110.0f, 110.0f});
    ns_ui::make_cell(*in_root.add_component<engine::image>());
    in_root.add_component<engine::button>();
    build_hero_pic(in_root, false);
    in_root.add_component<item>();
  });
}

}  // namespace select_list

namespace select_overview {

void hero_select_overview::init() {
  contents_ = child_of<overview::contents>(this, "contents");
  btn_review_ = child_of<obj_review::review>(this, "btn_review");
  bind(this, "btn_close", [this] { onCloseClick(); });
  bind(this, "btn_pick", [this] { onPickClick(); });
}

// The fields are written after all checks have passed, so a refused call leaves the former hero,
// kind and flag in place.
bool hero_select_overview::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const int32_t hero = hero_at(in_obj_list, 0);
  const pick_type kind = pick_type_at(in_obj_list, 1);
  if (hero < 0 || !is_choosing(kind)) return false;
  hero_index_ = hero;
  pick_type_ = kind;
  is_free_ = util_mgr::instance().convert_to_type<bool>(in_obj_list, 2, false);
  // The results of both setters are ignored: without contents or a review part the popup still
  // opens and can pick.
  set_contents();
  set_btn_review();
  return true;
}

bool hero_select_overview::set_contents() {
  return contents_ && contents_->set_info(hero_index_, 1, ns_team::team_enum::MY_TEAM, 0);
}

bool hero_select_overview::set_btn_review() { return btn_review_ && btn_review_->set_info(hero_index_, true); }

// There are two ways to confirm. A pick of SELECT_NOT_HAVE that is not free uses the hero
// manager's own confirmation; a free one, and SELECT in either case, uses the common popup. Both
// end in onPick.
void hero_select_overview::onPickClick() {
  if (did_click() || hero_index_ < 0) return;
  ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  if (!is_free_ && pick_type_ == pick_type::SELECT_NOT_HAVE) {
    heroes.pick_select_not_have_confirm(static_cast<ns_unit::hero::hero_enum::index>(hero_index_),
                                        [this] { onPick(nullptr); });
    return;
  }
  const lang_mgr& lang = lang_mgr::instance();
  // The name is coloured before it is filled into the question, so the colour tags become part of
  // the text: Matilda gives "<color=#FF0000>Matilda</color>".
  const std::string name =
      util_mgr::instance().str_color(heroes.str_name_with_job(heroes.get_data(hero_index_).get()), "#FF0000");
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &hero_select_overview::onPick);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(lang.get_text("HERO_PICK"),
                                                            str_key("PICK_FREE_CONFIRM", {name}), ok, nullptr, {},
                                                            nullptr, lang.get_text("PICK"), true);
}

// The pick goes out first, while the fields still hold what was confirmed. After hide nothing of
// this object is read; the list is closed through the local reference.
void hero_select_overview::onPick(const obj_list&) {
  if (hero_index_ < 0) return;
  ns_unit::hero::hero_mgr::instance().dispatch_pick(static_cast<ns_unit::hero::hero_enum::index>(hero_index_),
                                                    pick_type_, is_free_);
  auto& popups = ns_popup::popup_mgr::instance();
  hide(true);
  popups.hide(ns_popup::popup_enum::index::HERO_SELECT_LIST, true);
}

// The hero overview's panel and places: its contents are laid out for it.
void build_hero_select_overview(engine::game_object& in_root) {
  constexpr engine::vec2 PANEL{1000.0f, 600.0f};
  constexpr engine::vec2 BOTTOM_BUTTON{160.0f, 44.0f};
  constexpr float PAD = 20.0f;
  constexpr float TOP = 60.0f;
  // The top of the bottom row: 600 - 10 - 44 = 546. The contents between TOP and this row get 546
  // - 60 - 10 = 476 in height and 1000 - 40 = 960 in width.
  constexpr float FOOT = PANEL.y - 10.0f - BOTTOM_BUTTON.y;
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), {0.5f, 0.5f}, {0.0f, 0.0f}, PANEL);
  engine::game_object* contents = node(in_root, "contents");
  ns_popup::place_on_panel(*contents, PAD, TOP, {PANEL.x - 2.0f * PAD, FOOT - TOP - 10.0f}, PANEL);
  // The hook is read when the popup is built, so replacing it later does not change a popup that
  // already exists.
  build_with(hero_screen_links::instance().build_contents, *contents);
  engine::game_object* review = node(in_root, "btn_review");
  ns_popup::place_on_panel(*review, PAD, FOOT, {180.0f, BOTTOM_BUTTON.y}, PANEL);
  build_with(hero_screen_links::instance().build_review, *review);
  // Measured from the right edge: the pick button starts at 1000 - 20 - 160 = 820 and the close
  // button at 1000 - 8 - 60 = 932.
  ns_popup::place_on_panel(*button_of(in_root, "btn_pick"), PANEL.x - PAD - BOTTOM_BUTTON.x, FOOT, BOTTOM_BUTTON, PANEL);
  ns_popup::place_on_panel(*button_of(in_root, "btn_close"), PANEL.x - 8.0f - 60.0f, 8.0f, {60.0f, 44.0f}, PANEL);
  in_root.add_component<hero_select_overview>();
}

}  // namespace select_overview

int register_hero_select_templates() {
  // Static storage keeps the rows valid after this function has returned.
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {ns_popup::popup_enum::index::HERO_SELECT_LIST, select_list::build_hero_select_list},
      {ns_popup::popup_enum::index::HERO_SELECT_OVERVIEW, select_overview::build_hero_select_overview}};
  return select_list::register_item_template() + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_hero_ui

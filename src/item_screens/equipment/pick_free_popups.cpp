/*
 * Runs three popups for free equipment tickets. The first builds its contents from a template
 * chosen by ticket kind and hides once that kind's count changes. The other two form a chain: the
 * list filters the equipment table by grade and type, a row click opens the overview with the
 * equipment index, kind and free flag, and a confirmed pick is handed to equipment_mgr before both
 * popups hide. Arguments arrive as untyped object lists, so set_info converts them with fallback
 * values and returns false when the needed ones are unusable.
 */
#include "item_screens/equipment/pick_free_popups.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "hero_screens/hero_screen_texts.h"
#include "item_screens/equipment/overview_contents.h"
#include "item_screens/item_pick_links.h"
#include "items/equipment_base_data.h"
#include "items/equipment_data.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"
#include "ui/pic_enums.h"
#include "ui/pic_items.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_equipment {

namespace {

using ns_tutorial::tutorial_enum;
using popup_index = ns_popup::popup_enum::index;

// A negative kind counts as zero tickets without asking the store, so the -1 that stands for no
// kind is a valid argument.
int32_t tickets(int32_t in_pick_type) {
  return in_pick_type < 0 ? 0 : equipment_free_info_mgr::instance().get_count(in_pick_type);
}

// Both bounds are inclusive: kinds 15 and 24 pass, 14 and 25 do not.
bool is_select_kind(int32_t in_pick_type) { return in_pick_type >= SELECT_B_FIRST && in_pick_type <= SELECT_LAST; }

}  // namespace

void equipment_pick_free::init() {
  contents_transform_ = owner()->find_child("contents");
  if (engine::game_object* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
}

bool equipment_pick_free::add_event() {
  if (!popup::add_event()) return false;
  listen(equipment_mgr::instance().event_refresh_free, this, &equipment_pick_free::onRefreshFree);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &equipment_pick_free::onTutoStateChange);
  return true;
}

// The listeners go first, so that a refresh or tutorial event does not reach a popup whose
// contents are already destroyed. The base class is torn down last.
void equipment_pick_free::dispose() {
  remove_event();
  dispose_contents();
  popup::dispose();
}

bool equipment_pick_free::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty() || !contents_transform_) return false;
  const int32_t kind = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
  // -1 is the fallback of the conversion above, so an unusable kind is refused before the current
  // contents are touched.
  if (kind == -1) return false;
  // A repeated call for the kind on show keeps what is built: no new object and no further
  // tutorial step.
  if (contents_ && kind == pick_type_) return true;
  dispose_contents();
  pick_type_ = kind;
  const ns_item_ui::item_pick_links& links = ns_item_ui::item_pick_links::instance();
  const std::string path = links.equipment_free_contents_template ? links.equipment_free_contents_template(kind) : "";
  // The template and the refresh hook are both checked before anything is instantiated. By now the
  // old contents are gone and pick_type_ holds the new kind, even when this refuses.
  if (path.empty() || !engine::has_template(path) || !links.refresh_equipment_free_contents) return false;
  engine::game_object* made = engine::instantiate(path, contents_transform_.get());
  if (!made) return false;
  contents_ = made;
  // First child: the popup's own widgets draw over the entry.
  made->set_sibling_index(0);
  // A failed refresh destroys the new object again, so a refused popup keeps no half-filled entry.
  if (!links.refresh_equipment_free_contents(*made, equipment_mgr::get_equipment_type(kind))) {
    dispose_contents();
    return false;
  }
  // pick_button() searches contents_, so this must follow the assignment above. The button is set
  // once per build; a later count change hides the popup instead of updating it.
  if (engine::game_object* button = pick_button()) button->set_active(tickets(kind) >= 1);
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::EQUIPMENT_FREE});
  return true;
}

// Clearing the reference tells pick_button() and onRefreshFree() that nothing is shown. It also
// runs on the first set_info, when there is nothing to destroy yet.
void equipment_pick_free::dispose_contents() {
  engine::destroy(contents_.get());
  contents_ = nullptr;
}

engine::game_object* equipment_pick_free::pick_button() const {
  const auto& button_of = ns_item_ui::item_pick_links::instance().equipment_free_contents_pick_button;
  engine::game_object* made = contents_.get();
  return made && button_of ? button_of(*made) : nullptr;
}

void equipment_pick_free::onRefreshFree(int32_t in_pick_type) {
  // Any change of the shown kind's count closes, even with tickets left.
  if (contents_ && in_pick_type == pick_type_) hide(true);
}

void equipment_pick_free::onTutoStateChange(tutorial_enum::state::value in_state, const std::any& in_data) {
  if (in_state != tutorial_enum::state::FIND_EQUIPMENT_PICK_BTN || !is_active_and_enabled()) return;
  // The scripts name the ticket kind as a number.
  const int32_t* named = std::any_cast<int32_t>(&in_data);
  // The pointer form of any_cast gives null for another type instead of throwing, so an event
  // without an int32_t is ignored.
  if (named && *named == pick_type_) tuto_find_btn();
}

bool equipment_pick_free::tuto_find_btn() {
  ns_tutorial::tutorial_mgr& tutorial = ns_tutorial::tutorial_mgr::instance();
  engine::game_object* button = pick_button();
  // The null test comes first, so the tutorial is never handed a missing button. Either failure
  // ends the tutorial.
  if (!button || !tutorial.next_step_using_obj(button, 0.0f)) {
    tutorial.end(false);
    return false;
  }
  return true;
}

}  // namespace ns_equipment

namespace ns_equipment::select_list {

namespace {

using grade = equipment_grade_enum;

// The grades a select ticket kind gives; empty for other kinds.
std::vector<int32_t> allowed_grades(int32_t in_pick_type) {
  // The B range stops just before the first A kind: 19 gives B only, while 20 gives A and SET.
  if (in_pick_type >= SELECT_B_FIRST && in_pick_type < SELECT_A_FIRST) return {grade::B};
  if (in_pick_type >= SELECT_A_FIRST && in_pick_type <= SELECT_LAST) return {grade::A, grade::SET};
  return {};
}

}  // namespace

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  if (engine::game_object* obj = owner()->find_child("pic")) pic_ = obj->get_component<ns_pic::pic_equipment>();
  return true;
}

bool item::refresh() { return data() && pic_ && pic_->set_info(data()->equipment_index()); }

item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* made = ListViewControllerUI_HV::MakeItem(in_template);
  auto* btn = made ? made->owner()->get_component<engine::button>() : nullptr;
  if (!btn) return made;
  // The handler holds references and tests them at click time. It also reads the row's data then,
  // because a recycled row may show another item than the one it was made for.
  const engine::ref<list> self(this);
  const engine::ref<item> row(made);
  btn->add_on_click([self, row] {
    if (self && row && row->data()) self->onItemClick(*row->data());
  });
  return made;
}

void list::onItemClick(const item_data& in_data) const {
  // A click that arrives while the list is scrolling is dropped, so dragging across a row does not
  // open its overview.
  if (game_info_mgr::instance().is_scrolling()) return;
  equipment_mgr::instance().show_select_overview(in_data.equipment_index(), pick_type_, is_free_);
}

bool list::make_items(int32_t in_pick_type, bool in_is_free) {
  // Initialises on first use; the second test catches an Init() that did not succeed before any
  // row is touched.
  if (!did_init()) Init();
  if (!did_init()) return false;
  RecycleAll();
  const local_data& table = local_data::instance();
  const std::vector<int32_t>* keys = table.index_list();
  if (!keys || keys->empty()) return false;
  const std::vector<int32_t> grades = allowed_grades(in_pick_type);
  // The old rows are already recycled, so the view is updated even on this refusal to show the
  // list as empty.
  if (grades.empty()) {
    ViewUpdate(true);
    return false;
  }
  // onItemClick() passes both values on to the overview, so they are stored only once the kind is
  // known to give grades.
  pick_type_ = in_pick_type;
  is_free_ = in_is_free;
  const int32_t type = equipment_mgr::get_equipment_type(in_pick_type);
  for (int32_t key : *keys) {
    const auto row = table.get_data_using_index(key);
    if (!row || !row->pick_enable2()) continue;
    if (std::find(grades.begin(), grades.end(), static_cast<int32_t>(row->grade())) == grades.end()) continue;
    const auto base = row->base_data();
    // A type of -1 accepts every equipment type. A row without base data is dropped in either
    // case.
    if (!base || (type != -1 && static_cast<int32_t>(base->type()) != type)) continue;
    AddDataItem(std::make_shared<item_data>(row->index()));
  }
  ViewUpdate(true);
  return true;
}

void equipment_select_list::init() {
  if (engine::game_object* obj = owner()->find_child("txt_title")) txt_title_ = obj->get_component<engine::text>();
  if (engine::game_object* obj = owner()->find_child("list")) list_ = obj->get_component<list>();
  if (engine::game_object* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
}

bool equipment_select_list::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2 || !list_) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t kind = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  if (kind == -1) return false;
  if (txt_title_) txt_title_->set_text(equipment_mgr::instance().str_pick_type(kind));
  list_->make_items(kind, util.convert_to_type<bool>(in_obj_list, 1, false));
  return true;
}

}  // namespace ns_equipment::select_list

namespace ns_equipment::select_overview {

void equipment_select_overview::init() {
  if (engine::game_object* obj = owner()->find_child("contents")) contents_ = obj->get_component<overview::contents_normal>();
  const engine::ref<equipment_select_overview> self(this);
  if (engine::game_object* pick = owner()->find_child("btn_pick"))
    if (auto* btn = pick->get_component<engine::button>())
      btn->add_on_click([self] {
        if (self) self->onPickClick();
      });
  if (engine::game_object* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
}

bool equipment_select_overview::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3 || !contents_) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t index = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  const int32_t kind = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  const bool is_free = util.convert_to_type<bool>(in_obj_list, 2, false);
  // All checks come before the members change. For example [7, 16, true] passes, while [7, 12,
  // true] fails because 12 lies below the select kinds, and [7, 16, false] fails because the pick
  // is not free.
  if (index < 0 || !is_free || !is_select_kind(kind)) return false;
  equipment_index_ = index;
  pick_type_ = kind;
  is_free_ = is_free;
  return contents_->set_info(index, true);
}

namespace {

// The confirmation's OK reaches the overview only while it exists.
struct confirm_target {
  engine::ref<equipment_select_overview> overview;
  void on_ok(const logic::enums::obj_list&) {
    if (equipment_select_overview* shown = overview.get()) shown->onPickConfirm();
  }
};

// The callback is subscribed with the plain address of this target, so the target must outlive the
// confirmation. Static storage gives it that lifetime, and the reference inside tells whether the
// overview is still there.
confirm_target& pending_confirm() {
  static confirm_target target;
  return target;
}

}  // namespace

void equipment_select_overview::onPickClick() {
  if (did_click() || equipment_index_ < 0 || !is_free_) return;
  ns_popup::links::play_click_sound();
  const lang_mgr& lang = lang_mgr::instance();
  const std::string name =
      util_mgr::instance().str_color(equipment_mgr::instance().str_name(equipment_index_), "#FF0000");
  confirm_target& target = pending_confirm();
  // The single target is pointed at this overview on each accepted click, so OK goes to the
  // overview that asked last.
  target.overview = this;
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(&target, &confirm_target::on_ok);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("EQUIPMENT_PICK"), ns_hero_ui::str_key("PICK_FREE_CONFIRM", {name}), on_ok, nullptr, {}, nullptr,
      lang.get_text("PICK"), true);
}

void equipment_select_overview::onPickConfirm() {
  if (equipment_index_ < 0) return;
  // The choice is dispatched before anything closes, while the members can still be read. After
  // hide() only the local popups reference is used.
  equipment_mgr::instance().dispatch_pick(equipment_index_, pick_type_, is_free_);
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  hide(true);
  popups.hide(popup_index::EQUIPMENT_SELECT_LIST, true);
}

}  // namespace ns_equipment::select_overview

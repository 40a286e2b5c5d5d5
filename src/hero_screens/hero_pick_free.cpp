/*
 * Runs the popup for a free hero pick, whose contents depend on the kind of pick named in the
 * first entry of the opening data. The contents come from a template chosen through a table of
 * link functions, which also refresh them and find their pick button. The ticket count of that
 * kind decides whether the button shows, and a change of that count closes the popup. During a
 * tutorial the popup also points the script at its button.
 */
#include "hero_screens/hero_pick_free.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "hero_screens/hero_pick_links.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tutorial_mgr.h"

namespace ns_hero_ui {

namespace {

using ns_tutorial::tutorial_enum;
using pick_type = hero_pick_free::pick_type;

// Kinds outside these three get an empty template path, which makes set_info fail.
bool has_contents_kind(pick_type in_type) {
  return in_type == pick_type::NORMAL || in_type == pick_type::SELECT || in_type == pick_type::SELECT_NOT_HAVE;
}

}  // namespace

void hero_pick_free::init() {
  contents_transform_ = owner()->find_child("contents");
  if (engine::game_object* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
}

bool hero_pick_free::add_event() {
  if (!popup::add_event()) return false;
  listen(ns_unit::hero::hero_mgr::instance().event_refresh_free, this, &hero_pick_free::onRefreshFree);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &hero_pick_free::onTutoStateChange);
  return true;
}

// Listeners go first, so no event can reach the popup while its contents are being taken down.
void hero_pick_free::dispose() {
  remove_event();
  dispose_contents();
  popup::dispose();
}

bool hero_pick_free::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty() || !contents_transform_.get()) return false;
  const pick_type kind = util_mgr::instance().convert_to_type<pick_type>(in_obj_list, 0, pick_type::NONE);
  if (kind == pick_type::NONE) return false;
  // The same kind with live contents is kept as it stands: nothing is rebuilt and the button is
  // not refreshed.
  if (contents_.get() && kind == pick_type_) return true;
  dispose_contents();
  // Stored before get_prefab, which reads it to choose the template. If a later step fails, the
  // new kind stays stored but contents_ is null, and the handlers test for that.
  pick_type_ = kind;
  const std::string path = get_prefab();
  const hero_pick_links& links = hero_pick_links::instance();
  if (path.empty() || !engine::has_template(path) || !links.refresh_free_contents) return false;
  contents_ = engine::instantiate(path, contents_transform_.get());
  engine::game_object* made = contents_.get();
  if (!made) return false;
  // First child: the popup's own widgets draw over the contents.
  made->set_sibling_index(0);
  // Contents that cannot be refreshed are removed at once. Left in place, they would make the next
  // call for the same kind return true at the check above.
  if (!links.refresh_free_contents(*made)) {
    dispose_contents();
    return false;
  }
  // Needs both the new contents and the new kind, so it comes after they are set; its false for a
  // missing button does not fail the popup.
  refresh_btn();
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::HERO_FREE});
  return true;
}

std::string hero_pick_free::get_prefab() const {
  const auto& path_of = hero_pick_links::instance().free_contents_template;
  if (!has_contents_kind(pick_type_) || !path_of) return std::string();
  return path_of(static_cast<int32_t>(pick_type_));
}

// Clearing the reference matters as much as the destroy, because the other methods take a non-null
// contents_ to mean that contents are shown.
void hero_pick_free::dispose_contents() {
  engine::destroy(contents_.get());
  contents_ = nullptr;
}

// Null without contents or without a registered lookup, and also when the lookup itself finds
// nothing.
engine::game_object* hero_pick_free::pick_button() const {
  const auto& button_of = hero_pick_links::instance().free_contents_pick_button;
  engine::game_object* made = contents_.get();
  return made && button_of ? button_of(*made) : nullptr;
}

int32_t hero_pick_free::pick_count() const {
  if (pick_type_ == pick_type::NONE) return 0;
  return ns_unit::hero::hero_free_info_mgr::instance().get_count(static_cast<int32_t>(pick_type_));
}

// The button is hidden at a count of 0 and shown from 1 upward. False means there was no button to
// set.
bool hero_pick_free::refresh_btn() {
  engine::game_object* button = pick_button();
  if (!button) return false;
  button->set_active(pick_count() >= 1);
  return true;
}

void hero_pick_free::onRefreshFree(pick_type in_pick_type) {
  // Any change of the shown kind's count closes, even with tickets left.
  if (contents_.get() && in_pick_type == pick_type_) onCloseClick();
}

// A popup that is not active ignores the request, so it cannot end the tutorial through
// tuto_find_btn.
void hero_pick_free::onTutoStateChange(tutorial_enum::state::value in_state, const std::any& in_data) {
  if (in_state != tutorial_enum::state::FIND_HERO_PICK_BTN || !is_active_and_enabled()) return;
  // The scripts name the kind as a number.
  const int32_t* named = std::any_cast<int32_t>(&in_data);
  if (named && *named == static_cast<int32_t>(pick_type_)) tuto_find_btn();
}

// Without a button, or when the tutorial refuses it, the tutorial is ended rather than left
// waiting for a tap that cannot come.
bool hero_pick_free::tuto_find_btn() {
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  engine::game_object* button = contents_.get() ? pick_button() : nullptr;
  if (!button || !tutorial.next_step_using_obj(button, 0.0f)) {
    tutorial.end(false);
    return false;
  }
  return true;
}

namespace {

// The "contents" node is built empty; init looks it up by this name, and set_info fails without
// it.
void build_hero_pick_free(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  node(in_root, "contents", {900.0f, 520.0f});
  // In the panel's corner: the row along its foot is where the contents' pick button stands.
  ns_popup::build_close_button(in_root);
  in_root.add_component<hero_pick_free>();
}

}  // namespace

// Has to run before the popup is first opened, since it ties the popup's index to its builder.
int register_hero_pick_free_templates() {
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {ns_popup::popup_enum::index::HERO_PICK_FREE, build_hero_pick_free}};
  return ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_hero_ui

/*
 * Runs the world map's filter panel: a button that shows the current filter's name and a drop-down
 * whose entries pick another. A pick stores the type in game_info_mgr and closes the list; the
 * caption then changes when map_mgr raises event_filter_select, so it follows the setting and not
 * the click. The list is rebuilt on event_filter_make, and both parts answer tutorial states by
 * handing over the object to point at.
 */
#include "world_map/map_filter.h"

#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/log_mgr.h"
#include "frame/sound_helper.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "goods/text_fill.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"
#include "ui/popup_place.h"
#include "ui/ui_place.h"
#include "world_map/map_mgr.h"

namespace ns_scene_map {

namespace {

using filter = map::map_enum::filter_type;
using tuto = ns_tutorial::tutorial_enum;

// A missing child is logged under the caller's tag and comes back as null; the awake methods then
// leave that reference empty.
engine::game_object* find_ref(const engine::game_object* in_root, std::string_view in_name, std::string_view in_tag) {
  engine::game_object* found = in_root->find_child(in_name);
  if (!found) log_mgr::instance().log_error(in_tag, in_name);
  return found;
}

// Serves both steps, the click on the button and the pick of an entry, so a tutorial that uses the
// filter has to be listed here once.
void next_step_if_filter_tuto() {
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tuto::NEXT_LV_2, tuto::CROSSROADS2, tuto::GUILD_BATTLE});
}

// Hands the object to the tutorial with no inset; ends the tutorial when it cannot.
bool point_at(const engine::game_object* in_obj) {
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  if (in_obj && tutorials.next_step_using_obj(in_obj, 0.0f)) return true;
  tutorials.end(false);
  return false;
}

void click_sound() { ns_sound::sound_helper::instance().play_effect_btn_click(); }

// The chosen filter's entry, lighter than the others' cells.
constexpr engine::color ENTRY_CHOSEN_COLOR{0.36f, 0.5f, 0.72f, 1.0f};

}  // namespace

// --- an entry ------------------------------------------------------------------------------

int map_filter_sub_item::set_info(filter in_type) {
  // The name comes from the same source as the button's caption, so an entry and the button read
  // alike.
  show_value(in_type, map::map_mgr::instance().str_filter_name(in_type));
  return 1;
}

// --- the list ----------------------------------------------------------------------------------

void map_filter_sub::awake() {
  // The parent has to be found before make_items, which hangs the entries under it.
  contents_transform_ = find_ref(owner(), "contents", TAG);
  make_items();
  add_event();
  // The list starts closed; its listeners stay in place, so it can be rebuilt while hidden.
  hide();
}

bool map_filter_sub::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(map::map_mgr::instance().event_filter_make, this, &map_filter_sub::onMake);
  listen(game_event_mgr::instance().event_click_bg_click, this, &map_filter_sub::onClickBgClick);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &map_filter_sub::onTutoStateChange);
  return true;
}

void map_filter_sub::dispose() {
  ComponentCustomCallback::dispose();
  dispose_items();
}

int map_filter_sub::show() {
  if (!map::drop_down::set_shown(*owner(), true)) return 0;
  // The looks are set at each opening and not at the pick, so a filter changed while the list was
  // closed is still marked correctly.
  mark_chosen();
  return 1;
}

void map_filter_sub::mark_chosen() {
  const filter chosen = game_info_mgr::instance().map_filter_type();
  for (const engine::ref<map_filter_sub_item>& entry : items())
    if (map_filter_sub_item* made = entry.get())
      if (auto* ground = made->get_component<engine::image>()) {
        // The other entries get the ordinary cell look back, so the entry marked earlier loses its
        // colour without anyone remembering which it was.
        if (made->type() == chosen) ground->set_color(ENTRY_CHOSEN_COLOR);
        else ns_ui::make_cell(*ground);
      }
}

int map_filter_sub::hide() { return map::drop_down::set_shown(*owner(), false) ? 1 : 0; }

void map_filter_sub::dispose_items() { entries_.clear(); }

int map_filter_sub::make_items() {
  // The old entries go first, so a rebuild replaces the list instead of adding to it.
  dispose_items();
  const map::map_mgr& maps = map::map_mgr::instance();
  // END itself is left out. The entries come in the order of the enum, and map_mgr decides which
  // suit the current map: seven on the story map, eight on the guild map.
  for (int type = filter::DEFAULT; type < filter::END; ++type)
    if (maps.is_proper_map_filter_type(static_cast<filter>(type))) make_item(static_cast<filter>(type));
  return 1;
}

map_filter_sub_item* map_filter_sub::make_item(filter in_type) {
  return entries_.add(PATH_ITEM, contents_transform_.get(), in_type, this, &map_filter_sub::onItemClick);
}

int map_filter_sub::set_filter(filter in_type) {
  // Picking the stored filter again sends nothing, but hide still runs, so the list closes either
  // way.
  game_info_mgr::instance().set_map_filter_type(in_type);
  hide();
  return 1;
}

void map_filter_sub::onItemClick(filter in_type) {
  set_filter(in_type);
  next_step_if_filter_tuto();
}

// Null when the current map does not offer the type.
map_filter_sub_item* map_filter_sub::get_item(filter in_type) const {
  for (const engine::ref<map_filter_sub_item>& entry : items())
    if (map_filter_sub_item* made = entry.get(); made && made->type() == in_type) return made;
  return nullptr;
}

bool map_filter_sub::find_tuto_item(filter in_type) {
  const map_filter_sub_item* entry = get_item(in_type);
  // A type without an entry goes on as a null object, which makes point_at end the tutorial.
  return point_at(entry ? entry->owner() : nullptr);
}

void map_filter_sub::onTutoStateChange(tuto::state::value in_state, const std::any& in_info) {
  // A closed list is inactive and ignores the state; it neither points at an entry nor ends the
  // tutorial.
  if (!is_active_and_enabled() || in_state != tuto::state::FIND_MAP_FILTER_SUB_BTN) return;
  // The payload may hold the enum or a plain int32_t. The pointer form of any_cast gives null on
  // another type instead of throwing, so both can be tried; a payload of neither type becomes
  // NONE.
  const auto* type = std::any_cast<filter>(&in_info);
  const auto* number = std::any_cast<int32_t>(&in_info);
  find_tuto_item(type ? *type : number ? static_cast<filter>(*number) : filter::NONE);
}

// --- the button ----------------------------------------------------------------------------------

void map_filter::awake() {
  engine::game_object* sub = find_ref(owner(), "sub", TAG);
  sub_ = sub ? sub->get_component<map_filter_sub>() : nullptr;
  engine::game_object* check = find_ref(owner(), "img_check", TAG);
  img_check_ = check ? check->get_component<engine::image>() : nullptr;
  engine::game_object* txt = find_ref(owner(), "txt", TAG);
  txt_ = txt ? txt->get_component<engine::text>() : nullptr;
  if (auto* btn = get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  add_event();
  // event_filter_select only reports later changes, so the first caption is read from the stored
  // setting.
  refresh_type();
}

bool map_filter::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(map::map_mgr::instance().event_filter_select, this, &map_filter::onSelect);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &map_filter::onTutoStateChange);
  return true;
}

// Changes the caption only; the stored filter is left as it is.
int map_filter::set_type(filter in_type) {
  engine::text* txt = txt_.get();
  if (!txt) return 0;
  txt->set_text(map::map_mgr::instance().str_filter_name(in_type));
  return 1;
}

int map_filter::refresh_type() { return set_type(game_info_mgr::instance().map_filter_type()); }

int map_filter::toggle_sub() {
  map_filter_sub* sub = sub_.get();
  if (!sub) return 0;
  // The list object's active flag is the open state, so there is no second flag to keep in step.
  // The result is that of show or hide, not the new state.
  return sub->owner()->active_self() ? sub->hide() : sub->show();
}

void map_filter::onClick() {
  click_sound();
  // The list opens before the tutorial moves on, because a closed list ignores
  // FIND_MAP_FILTER_SUB_BTN.
  toggle_sub();
  next_step_if_filter_tuto();
}

void map_filter::onHelpClick() {
  click_sound();
  const lang_mgr& lang = lang_mgr::instance();
  // The text is the team tactics' help, whose list of tactics this help has none of.
  std::string body = lang.get_text("TACTICS_ALL_HELP");
  ns_goods::fill_text(body, "{0}", "");
  ns_popup::popup_mgr::instance().show_common_popup(lang.get_text("TACTICS_ALL"), body);
}

void map_filter::onTutoStateChange(tuto::state::value in_state, const std::any&) {
  if (is_active_and_enabled() && in_state == tuto::state::FIND_MAP_FILTER_BTN) point_at(owner());
}

// --- trees -------------------------------------------------------------------------------------------

namespace {

engine::game_object* ui_object(engine::game_object& in_parent, std::string_view in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

void build_sub_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>();
  ns_ui::make_cell(*in_root.add_component<engine::image>());
  in_root.add_component<engine::button>();
  engine::game_object* txt = ui_object(in_root, "txt");
  ns_ui::stretch_over_parent(*txt);
  txt->add_component<engine::text>();
  ns_ui::make_decoration(*txt);
  in_root.add_component<map_filter_sub_item>();
}

}  // namespace

map_filter* build_map_filter(engine::game_object& in_parent) {
  // At the top of the screen, left of the goods counters (which hold the top
  // right corner): a box with its check mark and caption.
  constexpr float GAP = 16.0f;
  engine::game_object* root = engine::create_object("map_filter", &in_parent);
  // The offset counts from the parent's top right corner, so it is negative on both axes. A goods
  // bar 300 units wide would give x = -(300 + 16) = -316.
  ns_ui::pin_in_parent(*root, {1.0f, 1.0f}, {-(ns_popup::GOODS_BAR_ROOM.x + GAP), -GAP}, {240.0f, 44.0f});
  ns_popup::build_button_face(*root);
  root->add_component<engine::button>();
  engine::game_object* check = engine::create_object("img_check", root);
  ns_ui::pin_in_parent(*check, {0.0f, 0.5f}, {6.0f, 0.0f}, {32.0f, 32.0f});
  ns_ui::make_check_mark(*check->add_component<engine::image>());
  ns_ui::stretch_over_parent(*engine::create_object("txt", root))->owner()->add_component<engine::text>();
  map::drop_down::build_list(*root, {240.0f, 40.0f})->add_component<map_filter_sub>();
  // Added last, because awake looks up the sub, img_check and txt children by name and they have
  // to exist by then.
  return root->add_component<map_filter>();
}

int register_map_filter_templates() { return engine::register_template(map_filter_sub::PATH_ITEM, build_sub_item); }

}  // namespace ns_scene_map

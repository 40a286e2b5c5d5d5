/*
 * Builds the soldier popup and switches between its tabs. TAB_ROWS drives both halves: the
 * template builder makes a button and a part for each row, and init finds them again by the same
 * names and hands them to part_base_. Opening parameters and tab taps both end in set_part, which
 * selects the part, refreshes it with scene_index_ and closes the stat panel, so the scene has to
 * be stored first. Tutorial and stat events arrive through the listeners set in add_event.
 */
#include "hero_screens/soldier/soldier_manage.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/sound_helper.h"
#include "hero_screens/equipment_widgets.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/soldier/soldier_manage_shop.h"
#include "hero_screens/soldier/soldier_manage_tab.h"
#include "hero_screens/soldier/soldier_party.h"
#include "parties/party_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/tab_abstract.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"
#include "units/unit_mgr.h"

namespace ns_soldier_ui::manage {

namespace {

using ns_tutorial::tutorial_enum;

// One tab: its type, the button's node name under contents/tab, the text key of its label, the
// part's node name under contents, and the function that fills the part. The builder and init both
// read the names from here, so a rename in the table keeps the two in step.
struct tab_row {
  soldier_manage::type tab_type;
  const char* tab;
  const char* label;
  const char* part;
  void (*build)(engine::game_object&);
};

// Registered in this order, MANAGE first.
const tab_row TAB_ROWS[] = {
    {soldier_manage::MANAGE, "item_manage", "SOLDIER_MANAGE", "manage", manage::build_manage_tab},
    {soldier_manage::PARTY, "item_party", "SOLDIER_PARTY", "party", soldier_party::build_party_tab},
    {soldier_manage::SHOP_NORMAL, "item_shop_normal", "SOLDIER_NORMAL_BRIEF", "shop_normal", manage_shop::build_shop_normal},
    {soldier_manage::SHOP_SPECIAL, "item_shop_special", "SOLDIER_SPECIAL_BRIEF", "shop_special", manage_shop::build_shop_special},
};

constexpr float TUTORIAL_INSET = 10.0f;
// The tab parts' area; the tab row stands above it.
constexpr engine::vec2 CONTENTS_SIZE{1120.0f, 600.0f};
constexpr engine::vec2 TAB_SIZE{170.0f, 44.0f};
// The tab row's offset upward from the area's top edge; with tabs 44 high it leaves a gap of 8
// between row and area.
constexpr float TAB_ROW_HEIGHT = 52.0f;

void advance_soldier_buy() { ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::SOLDIER_BUY}); }

// A battle scene is kept as it is, and so is any scene while there is no scene manager; otherwise
// the manager names the scene whose party applies.
int32_t party_scene_for(int32_t in_scene_index) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes || scenes->is_battle_scene(in_scene_index)) return in_scene_index;
  return scenes->current_battle_scene_index_for_party();
}

}  // namespace

void soldier_manage::init() {
  btn_close_ = ns_popup::find_widget<engine::button>(owner(), "btn_close", TAG);
  stat_ = ns_popup::find_widget<ns_hero_ui::manage::stat::stat>(owner(), "stat", TAG);
  if (btn_close_) btn_close_->add_on_click([this] { onCloseClick(); });
  if (stat_) stat_->init();
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  const lang_mgr& lang = lang_mgr::instance();
  // The tabs hang under contents, the parts beside them. Without the tab row the parts are still
  // registered; without contents neither is.
  if (tabs)
    for (const tab_row& row : TAB_ROWS) {
      const type t = row.tab_type;
      part_base_.add_tab(t, tabs, row.tab, [this, t] { onClickTab(t); }, lang.get_text(row.label));
    }
  if (contents)
    for (const tab_row& row : TAB_ROWS) part_base_.add_part(row.tab_type, contents, row.part);
  hide_stat();
}

bool soldier_manage::add_event() {
  if (!popup::add_event()) return false;
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &soldier_manage::onTutoStateChange);
  listen(ns_unit::unit_mgr::instance().event_stat_show, this, &soldier_manage::onStatShow);
  return true;
}

bool soldier_manage::remove_event() { return popup::remove_event(); }

void soldier_manage::dispose() {
  // The listeners go first, so no event reaches the parts while they are being torn down.
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

// The scene is stored before set_part, because set_part refreshes the chosen part with
// scene_index_ at once. LOGIN and PARTY are the fallbacks handed to int_at. For example, {scene,
// 1} opens MANAGE and {scene, 2} opens SHOP_NORMAL.
bool soldier_manage::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  scene_index_ = party_scene_for(ns_hero_ui::int_at(in_obj_list, 0, ns_scene::scene_enum::LOGIN));
  set_part(static_cast<type>(ns_hero_ui::int_at(in_obj_list, 1, PARTY)));
  advance_soldier_buy();
  return true;
}

bool soldier_manage::set_part(type in_type) {
  part_base_.set_type(in_type, false);
  // Has to follow set_type: it refreshes whichever part is current, so the other order would
  // refresh the tab being left.
  refresh_current_part();
  hide_stat();
  return true;
}

bool soldier_manage::refresh_current_part() { return part_base_.refresh_current_part_using_params(scene_index_); }

bool soldier_manage::show_stat() { return stat_ && stat_->show(); }

bool soldier_manage::hide_stat() {
  return stat_ && stat_->hide_if_shown();
}

bool soldier_manage::hide(bool in_use_tween) {
  // The team remake is announced before the base class starts to close the popup.
  ns_party::party_mgr::instance().dispatch_my_team_remake(ns_scene::scene_enum::GAME);
  return popup::hide(in_use_tween);
}

bool soldier_manage::hide_internal() {
  ns_tutorial::tutorial_mgr::instance().dispatch_start_check();
  return popup::hide_internal();
}

void soldier_manage::onCloseClick() {
  if (did_click()) return;
  advance_soldier_buy();
  popup::onCloseClick();
}

void soldier_manage::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // These are the two tabs onTutoStateChange can point at, so a tap on either counts as the
  // tutorial's step. The other two tabs leave the tutorial where it is.
  if (in_type == PARTY || in_type == SHOP_NORMAL) advance_soldier_buy();
  set_part(in_type);
}

// Requests for other unit kinds are ignored. A hide request works on every tab, but a show request
// needs MANAGE, because the soldier comes from that part's inventory_index(). The panel opens only
// after set_info_soldier has accepted the soldier.
void soldier_manage::onStatShow(int32_t in_unit_type, bool in_is_show) {
  if (in_unit_type != ns_unit::unit_enum::SOLDIER || !stat_) return;
  if (!in_is_show) {
    hide_stat();
    return;
  }
  if (current_type() != MANAGE) return;
  auto* tab = dynamic_cast<manage::manage*>(part_base_.current_part());
  if (tab && stat_->set_info_soldier(scene_index_, tab->inventory_index())) show_stat();
}

// Handles only the states whose target is the close button or a tab. FIND_SOLDIER_BUY_BTN is
// answered by the shop's list, which has a listener of its own.
void soldier_manage::onTutoStateChange(tutorial_enum::state::value in_state, const std::any&) {
  if (!is_active_and_enabled()) return;
  if (in_state == tutorial_enum::state::FIND_MENU_CLOSE_BTN) {
    ns_hero_ui::tutorial_point_or_end(btn_close_.get(), TUTORIAL_INSET);
  } else if (in_state == tutorial_enum::state::FIND_SOLDIER_PARTY_TAB) {
    tuto_find_tab(PARTY);
  } else if (in_state == tutorial_enum::state::FIND_SOLDIER_NORMAL_BUY_TAB) {
    tuto_find_tab(SHOP_NORMAL);
  }
}

bool soldier_manage::tuto_find_tab(type in_type) {
  return ns_hero_ui::tutorial_point_or_end(part_base_.get_tab(in_type), TUTORIAL_INSET);
}

// --- the template ---------------------------------------------------------------------------

namespace {

// A tab's part covers the parts' area whole and is filled while inactive,
// so its components wake with their children in place.
void add_part(engine::game_object& io_contents, const tab_row& in_row) {
  engine::game_object* part = ns_ui::add_part(io_contents, in_row.part);
  ns_ui::stretch_over_parent(*part);
  part->set_active(false);
  in_row.build(*part);
  part->set_active(true);
}

// The tab parts' area at the bottom with its tab row above it.
void build_soldier_manage(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::stretch_over_parent(*in_root.find_child(ns_popup::PANEL_NAME));
  engine::game_object* close = ns_popup::build_button(in_root, "btn_close");
  // The close button and the stat toggle stand left of the goods bar.
  constexpr float CLOSE_RIGHT = ns_popup::GOODS_BAR_ROOM.x + 20.0f;
  ns_ui::pin_in_parent(*close, ns_ui::at::TOP_RIGHT, {-CLOSE_RIGHT, -16.0f}, {60.0f, 60.0f});
  engine::game_object* contents = ns_ui::add_pinned(in_root, "contents", ns_ui::at::BOTTOM, {0.0f, 16.0f}, CONTENTS_SIZE);
  engine::game_object* tabs = ns_ui::add_pinned(*contents, "tab", ns_ui::at::TOP_LEFT, {0.0f, TAB_ROW_HEIGHT},
                                                {CONTENTS_SIZE.x, TAB_SIZE.y});
  // Each tab starts 178 after the one before (170 wide plus 8), so the four stand at 0, 178, 356
  // and 534 and end at 704, inside the row's width of 1120.
  float x = 0.0f;
  for (const tab_row& row : TAB_ROWS) {
    engine::game_object* tab = ns_popup::build_button(*tabs, row.tab);
    ns_ui::pin_in_parent(*tab, {0.0f, 0.5f}, {x, 0.0f}, TAB_SIZE);
    tab->add_component<tab_abstract>();
    x += TAB_SIZE.x + 8.0f;
  }
  for (const tab_row& row : TAB_ROWS)
    if (row.build) add_part(*contents, row);
  engine::game_object* stat = ns_ui::add_pinned(in_root, "stat", ns_ui::at::BOTTOM_LEFT, {130.0f, 16.0f}, {360.0f, CONTENTS_SIZE.y});
  ns_hero_ui::manage::stat::build_stat_panel(*stat);
  for (engine::game_object* each : {contents, stat}) ns_ui::make_decoration(*each);
  engine::game_object* toggle = ns_popup::build_button(in_root, "btn_stat");
  // 70 further left than the close button: its width of 60 and a gap of 10.
  ns_ui::pin_in_parent(*toggle, ns_ui::at::TOP_RIGHT, {-CLOSE_RIGHT - 70.0f, -16.0f}, {60.0f, 60.0f});
  // The unit type decides who answers the toggle: onStatShow drops every type but SOLDIER.
  toggle->add_component<ns_hero_ui::manage::btn_stat>()->set_unit_type(ns_unit::unit_enum::SOLDIER);
  // Added last, because init looks up btn_close, stat and contents/tab by name and needs them to
  // exist.
  in_root.add_component<soldier_manage>();
}

}  // namespace

int register_soldier_manage_templates() {
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {ns_popup::popup_enum::index::SOLDIER_MANAGE, build_soldier_manage}};
  return manage::register_manage_tab_templates() + manage_shop::register_shop_templates() + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_soldier_ui::manage

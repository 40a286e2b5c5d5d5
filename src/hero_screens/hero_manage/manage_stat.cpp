/*
 * Fills and shows a panel with the level lines and stat rows of one hero or one soldier. A
 * set_info call finds the unit among the player's own, stores which unit it is, refreshes its
 * stats and hands them to the row list; showing is a separate call. The stored unit is what the
 * help button later passes on, so the panel has to be filled before help means anything. Opening
 * and closing both go through show and hide, which keep the stat buttons and the back-key entry in
 * step with the panel.
 */
#include "hero_screens/hero_manage/manage_stat.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_event_mgr.h"
#include "frame/sound_helper.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_place.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "ui/esc_input_checker.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"
#include "units/unit_mgr.h"

namespace ns_hero_ui::manage::stat {

namespace {
using ns_input_checker::esc_input_checker;
using ns_input_checker::esc_input_enum;
}  // namespace

void stat::awake() {
  init();
  add_event();
}

// Runs once, however it is reached: from awake or from an earlier set_info. The flag is set before
// the lookups, so a child missing at that moment is not searched for again, and the buttons never
// get a second click handler.
void stat::init() {
  if (did_init_) return;
  did_init_ = true;
  txt_lv_ = ns_popup::find_widget<engine::text>(owner(), "txt_lv", TAG);
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  if (engine::game_object* obj = owner()->find_child("btn_close"))
    if (auto* btn = obj->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
  if (engine::game_object* obj = owner()->find_child("btn_help"))
    if (auto* btn = obj->get_component<engine::button>()) btn->add_on_click([this] { onHelpClick(); });
}

// Links the hide event only when the base class accepts the call, so a refused call adds no second
// listener.
bool stat::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_stat_hide, this, &stat::onHide);
  return true;
}

// Nothing is stored until both the owned hero and its table row are found, so a false from that
// check leaves the previous unit in place. A false from the last line is different: the unit is
// already stored, but the list or the stat was missing.
bool stat::set_info(int32_t in_scene_index, int32_t in_hero_index) {
  // The panel may be filled before it was ever shown (and woke).
  init();
  ns_unit::hero::hero_info* info = owned_hero(in_hero_index);
  const ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  const auto row = info ? heroes.get_data(in_hero_index) : nullptr;
  if (!row) return false;
  scene_index_ = in_scene_index;
  unit_type_ = ns_unit::unit_enum::HERO;
  unit_index_ = in_hero_index;
  // A hero is named by its unit index and a soldier by its inventory index; the other one is set
  // to -1 so that no value of an earlier unit reaches onHelpClick.
  inventory_index_ = -1;
  // Refreshed before the list reads the stat below, so the rows show current values.
  info->refresh_stat(true);
  // Without base stats the level text is left as it was.
  if (row->base_stat()) set_lv(heroes.str_type_detail(row.get()) + "\n" + heroes.str_lv_info(info));
  return refresh_list(info->stat());
}

bool stat::set_info_soldier(int32_t in_scene_index, int32_t in_inventory_index) {
  init();
  if (in_inventory_index < 0) return false;
  const auto info = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(in_inventory_index);
  const ns_unit::soldier::soldier_mgr& soldiers = ns_unit::soldier::soldier_mgr::instance();
  const auto row = info ? soldiers.get_data(static_cast<int32_t>(info->soldier_index())) : nullptr;
  if (!row) return false;
  scene_index_ = in_scene_index;
  unit_type_ = ns_unit::unit_enum::SOLDIER;
  unit_index_ = -1;
  inventory_index_ = in_inventory_index;
  info->refresh_stat(false, in_scene_index);
  set_lv(soldiers.str_type_detail(row.get(), false) + "\n" + soldiers.str_lv_info(info.get()));
  return refresh_list(info->stat());
}

// Does not fill anything, so set_info or set_info_soldier comes first. The key checker may be
// absent, and the panel then opens without a back-key entry.
bool stat::show() {
  owner()->set_active(true);
  ns_unit::unit_mgr::instance().dispatch_stat_showing(true);
  if (esc_input_checker* keys = esc_input_checker::instance()) keys->add_item(esc_input_enum::STAT_SHOW, -1);
  return true;
}

// The entry removed has to carry the same kind and -1 as the one show added.
bool stat::hide() {
  owner()->set_active(false);
  ns_unit::unit_mgr::instance().dispatch_stat_showing(false);
  if (esc_input_checker* keys = esc_input_checker::instance()) keys->remove_item(esc_input_enum::STAT_SHOW, -1);
  return true;
}

// hide itself has no check and would send its notice for a hidden panel too; here a hidden panel
// simply counts as success.
bool stat::hide_if_shown() { return owner()->active_self() ? hide() : true; }

bool stat::set_lv(std::string_view in_text) { return ns_popup::set_text_if(txt_lv_.get(), in_text); }

bool stat::refresh_list(const ns_unit::unit_stat* in_stat) { return list_ && in_stat && list_->refresh(in_stat); }

void stat::onCloseClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide();
}

void stat::onHelpClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // For hero 7 in scene 0 the call carries HERO, 7, -1, 0; for the soldier in inventory slot 3 it
  // carries SOLDIER, -1, 3, 0.
  ns_unit::unit_mgr::instance().show_stat_detail(unit_type_, unit_index_, inventory_index_, scene_index_, -1, -1);
}

void stat::onHide() { hide(); }

// Laid over a screen in the rectangle its screen gives it: a panel behind,
// the help and close buttons at its top corners with the level lines
// between them, the stat rows below.
void build_stat_panel(engine::game_object& io_obj) {
  using namespace ns_ui::at;
  constexpr float PAD = 8.0f;
  constexpr engine::vec2 BUTTON_SIZE{60.0f, 44.0f};
  ns_ui::make_panel(*io_obj.add_component<engine::image>())->set_raycast_target(true);
  const auto* rect = io_obj.get_component<engine::rect_transform>();
  // The fallback of 360 by 560 gives a text box 360 - 2 * (60 + 16) = 208 wide and a list of 344
  // by 476. The list then ends 484 above the bottom and the text box starts at 492, which leaves
  // one PAD between them.
  const engine::vec2 size = rect ? rect->size() : engine::vec2{360.0f, 560.0f};
  const float head = 60.0f;
  ns_ui::pin_in_parent(*ns_popup::build_text(io_obj, "txt_lv"), TOP, {0.0f, -PAD},
                       {size.x - 2.0f * (BUTTON_SIZE.x + 2.0f * PAD), head});
  const engine::vec2 list_size{size.x - 2.0f * PAD, size.y - head - 3.0f * PAD};
  engine::game_object* rows = ns_ui::add_pinned(io_obj, "list", BOTTOM, {0.0f, PAD}, list_size);
  rows->add_component<list>()->templates = {std::string(list::ITEM_TEMPLATE)};
  mask_list(rows);
  ns_ui::pin_in_parent(*ns_popup::build_button(io_obj, "btn_close"), TOP_RIGHT, {-PAD, -PAD}, BUTTON_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_button(io_obj, "btn_help"), TOP_LEFT, {PAD, -PAD}, BUTTON_SIZE);
  // The type and level lines shrink to stay in their box, clear of the rows.
  auto* level = io_obj.find_child("txt_lv")->get_component<engine::text>();
  level->set_best_fit(true);
  level->set_best_fit_min_size(8);
  ns_ui::make_decoration(*io_obj.find_child("txt_lv"));
  // Added after the children, because init finds them by name and looks just once.
  io_obj.add_component<stat>();
  io_obj.set_active(false);
}

}  // namespace ns_hero_ui::manage::stat

/*
 * Fills the shared hero body and keeps its tab parts in step with the hero shown. set_info stores
 * hero, level and team, swaps the model and looks up the owned hero; refresh_current then hands
 * these four values to the part of the selected tab. set_part uses the same last step, so changing
 * the tab needs no new set_info. Both run init first, which lets a caller use them before awake
 * has come.
 */
#include "hero_screens/overview/hero_contents.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/logic_enums.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_manage/unit_model.h"
#include "hero_screens/hero_screen_templates.h"
#include "hero_screens/overview/overview_nodes.h"
#include "hero_screens/screen_place.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "ui/pic_units.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"
#include "frame/battle_enums.h"
#include "units/unit_ui.h"

namespace ns_hero_ui::overview {

namespace {
// The last column names the part objects, so it has to match the "stat" and "ability" that
// build_contents places.
constexpr tab_row<contents::type> TABS[] = {
    {contents::STAT, "item_stat", "STAT", "stat"},
    {contents::ABILITY, "item_ability", "ABILITY", "ability"},
};
}  // namespace

void contents::init() {
  if (did_init_) return;
  // Set before the work below, because set_part at the end calls init again and would otherwise
  // recurse without end.
  did_init_ = true;
  txt_name_ = widget_at<engine::text>(owner(), "txt_name", TAG);
  pic_ = widget_at<ns_pic::pic_hero>(owner(), "pic", TAG);
  txt_info_ = widget_at<engine::text>(owner(), "txt_info", TAG);
  obj_unit_ = manage::feet_of(owner()->find_child("obj_unit"));
  util_mgr::instance().check_null(TAG, obj_unit_.get(), "obj_unit");
  add_tabs(part_base_, owner(), TABS, [this](type in_type) { onTabClick(in_type); });
  // No hero is set yet, so this only selects the tab; refresh_current answers false for the index
  // -1.
  set_part(STAT);
}

bool contents::set_info(int32_t in_hero_index, int32_t in_card_count) {
  return set_info(in_hero_index, 1, ns_team::team_enum::NONE, in_card_count);
}

bool contents::set_info(int32_t in_hero_index, int32_t in_lv, team_type in_team, int32_t) {
  init();
  const ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  const auto row = heroes.get_data(in_hero_index);
  // An unknown hero is turned away before any member changes, so the body goes on showing the
  // former one.
  if (!row) return false;
  hero_index_ = in_hero_index;
  lv_ = std::max(1, in_lv);
  team_ = in_team;
  if (txt_name_) txt_name_->set_text(heroes.str_name_with_job(row.get()));
  if (pic_) pic_->set_info(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index), -1, ns_team::team_enum::NONE);
  // The former model is disposed of while unit_ still refers to it; after the assignment below it
  // could no longer be reached from here.
  manage::dispose_model(unit_.get());
  unit_ = manage::make_model(ns_unit::unit_enum::HERO, in_hero_index, obj_unit_.get(), MODEL_SCALE,
                             logic::enums::ANCHOR_PRESET::LEFT_TOP, true);
  // Cleared first so that a call with team NONE, or for a hero missing from the store, does not
  // keep the previous hero's pointer.
  hero_info_ = nullptr;
  if (in_team != ns_team::team_enum::NONE) {
    auto& store = ns_unit::hero::hero_info_mgr::get_info_mgr(in_team);
    hero_info_ = store.get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index)).get();
    // The stats are brought up to date before the part and the information text below read them.
    if (hero_info_) hero_info_->refresh_stat(true);
  }
  refresh_current();
  if (txt_info_) txt_info_->set_text(heroes.str_info(row.get(), hero_info_));
  return true;
}

bool contents::set_part(type in_type) {
  init();
  part_base_.set_type(in_type, false);
  return refresh_current();
}

void contents::onTabClick(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

bool contents::refresh_current() {
  if (hero_index_ < 0) return false;
  return part_base_.refresh_current_part_using_params(hero_index_, lv_, static_cast<int32_t>(team_), hero_info_);
}

// The hero on the left (name, portrait, info, model), the tab row and its
// parts on the right; measured in the rectangle the contents were given.
void build_contents(engine::game_object& io_obj) {
  using namespace ns_ui::at;
  constexpr float LEFT_WIDTH = 300.0f;
  constexpr float GAP = 8.0f;
  const auto* rect = io_obj.get_component<engine::rect_transform>();
  // The fallback of 476 equals the height that the overview popups give the contents: 600 - 60 -
  // 44 - 20.
  const float height = rect ? rect->size().y : 476.0f;
  ns_ui::pin_in_parent(*ns_popup::build_text(io_obj, "txt_name"), TOP_LEFT, {0.0f, 0.0f}, {LEFT_WIDTH, 36.0f});
  build_hero_portrait(io_obj);
  ns_ui::pin_in_parent(*io_obj.find_child("pic"), TOP_LEFT, {0.0f, -44.0f}, {120.0f, 120.0f});
  ns_ui::pin_in_parent(*ns_popup::build_text(io_obj, "txt_info"), TOP_LEFT, {128.0f, -44.0f},
                       {LEFT_WIDTH - 128.0f, 120.0f});
  // The portrait starts 44 down and is 120 high, so it ends at 164; a gap of 8 puts the model's
  // box at 172. In a height of 476 that leaves 304 for the model.
  manage::add_figure_box(io_obj, "obj_unit", TOP_LEFT, {0.0f, -172.0f}, {LEFT_WIDTH, height - 172.0f});
  build_tab_row(io_obj, TABS);
  place_part(io_obj, HERO_STAT_PART_TEMPLATE, "stat");
  place_part(io_obj, HERO_ABILITY_PART_TEMPLATE, "ability");
  place_tab_parts(io_obj, {"stat", "ability"}, LEFT_WIDTH + GAP);
  for (const char* name : {"txt_name", "txt_info", "obj_unit"}) ns_ui::make_decoration(*io_obj.find_child(name));
  // Added last, as its init looks the children up by name.
  io_obj.add_component<contents>();
}

}  // namespace ns_hero_ui::overview

/*
 * Shows one hero in a popup. set_info reads the hero index from the parameters, picks the level
 * and card count, fills the body through set_contents and then refreshes the unlock list. The
 * builder makes the same children that init later looks up by name, so the names in the two must
 * stay equal. A child that isn't found leaves its ref empty, and the steps that use it are
 * skipped.
 */
#include "hero_screens/hero_detail.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_links.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/screen_place.h"
#include "hero_screens/ability_unlock_list.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_hero_ui::detail {

void hero_detail::init() {
  if (engine::game_object* obj = owner()->find_child("contents")) contents_ = obj->get_component<overview::contents>();
  if (engine::game_object* obj = owner()->find_child("ability_unlock"))
    unlock_ = obj->get_component<manage::hero_ability::skill::list>();
  if (engine::game_object* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
}

bool hero_detail::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const int32_t index = hero_at(in_obj_list, 0);
  if (index < 0) return false;
  hero_index_ = index;
  const ns_unit::hero::hero_info* info = owned_hero(index);
  set_contents(index, info ? info->lv() : 1, info ? info->card() : 0);
  // Asks the hero manager by index instead of passing the owned info, so the list is refreshed for
  // a hero the player lacks too.
  if (unlock_) unlock_->refresh(ns_unit::hero::hero_mgr::instance().get_data(index).get(), ns_team::team_enum::MY_TEAM);
  return true;
}

// The tab is chosen only once the body has taken the hero. A false from either step goes back to
// the caller, though set_info ignores it.
bool hero_detail::set_contents(int32_t in_hero_index, int32_t in_lv, int32_t in_card) {
  if (!contents_ || !contents_->set_info(in_hero_index, in_lv, ns_team::team_enum::MY_TEAM, in_card)) return false;
  return contents_->set_part(overview::contents::ABILITY);
}

namespace {

// The panel: the overview body on the left, what the growth steps unlock
// beside it, the close button in the top right corner. The body lays its
// parts out in the rectangle it has when built, so it is pinned first.
constexpr engine::vec2 PANEL{1320.0f, 640.0f};
constexpr float PAD = 20.0f;
constexpr float TOP = 60.0f;
constexpr float UNLOCK_WIDTH = 400.0f;

}  // namespace

void build_hero_detail(engine::game_object& in_root) {
  using namespace ns_ui::at;
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, PANEL);
  // 640 - 60 - 20 = 560 for both columns. The close button ends 8 + 44 = 52 below the top edge, so
  // TOP clears it.
  const float height = PANEL.y - TOP - PAD;
  engine::game_object* contents = ns_ui::add_part(in_root, "contents");
  // Width 1320 - 3 * 20 - 400 = 860: one PAD at each side and one between the columns.
  pin_in_box(*contents, PANEL, TOP_LEFT, {PAD, -TOP}, {PANEL.x - 3.0f * PAD - UNLOCK_WIDTH, height});
  build_with(hero_screen_links::instance().build_contents, *contents);
  engine::game_object* unlock = ns_ui::add_part(in_root, "ability_unlock");
  pin_in_box(*unlock, PANEL, TOP_RIGHT, {-PAD, -TOP}, {UNLOCK_WIDTH, height});
  manage::hero_ability::skill::build_ability_unlock_list(*unlock);
  pin_in_box(*ns_popup::build_button(in_root, "btn_close"), PANEL, TOP_RIGHT, {-8.0f, -8.0f}, {60.0f, 44.0f});
  in_root.add_component<hero_detail>();
}

int register_hero_detail_template() {
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {ns_popup::popup_enum::index::HERO_DETAIL, build_hero_detail}};
  return ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_hero_ui::detail

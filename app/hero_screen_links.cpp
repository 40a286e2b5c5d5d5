/*
 * Fills callback slots owned by lower layers, so the map, the battle statistics and the battle HUD
 * can open hero and soldier screens without including them. One function does it all by assigning
 * to shared link singletons and calling two registration functions. Nothing is shown while it
 * runs; the popups and overviews appear when a slot is later called.
 */
#include "hero_screen_links.h"

#include "abilities/battle_stat_links.h"
#include "battle/frame/battle_frame_links.h"
#include "battle/stage_battle/battle_scene_build.h"
#include "hero_screens/hero_manage/star_add.h"
#include "hero_screens/hero_manage/transcedence.h"
#include "hero_screens/hero_screen_links.h"
#include "hero_screens/hero_screen_templates.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/ingame/hero_bar_template.h"
#include "hero_screens/overview_widgets.h"
#include "hero_screens/soldier/soldier_manage.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_mgr.h"
#include "ui/popup_mgr.h"
#include "world_map/scene_map_links.h"

namespace client {

// The templates, the overview widgets, the growth tab's star add and transcendence parts, the map
// menu's hero button opening the all-heroes popup, its soldier button opening the soldier screen, and the battle
// statistics' unit pictures opening the hero management or soldier overview, and the hero bars
// on every battle HUD.
void connect_hero_screen_links() {
  // Held by reference, so the assignments below change the shared table itself; a copy would be
  // lost on return.
  auto& screens = ns_hero_ui::hero_screen_links::instance();
  screens.build_star_add = ns_hero_ui::manage::hero_ability::star_add::build_star_add_part;
  screens.build_transcedence = ns_hero_ui::manage::hero_ability::transcedence::build_transcedence_part;
  screens.build_contents = ns_hero_ui::overview::build_contents;
  screens.build_normal_attack_brief = ns_hero_ui::overview::build_normal_attack_brief;
  screens.build_ability_desc_brief = ns_hero_ui::overview::build_ability_desc_brief;
  screens.build_review = ns_hero_ui::obj_review::build_review;
  screens.build_normal_attack = ns_hero_ui::overview::build_normal_attack;
  screens.build_skill = ns_hero_ui::overview::build_skill;
  screens.build_ability_desc = ns_hero_ui::overview::build_ability_desc;
  ns_hero_ui::register_hero_screen_templates();
  // Given as a function, not as finished bars: the battle scene decides when they are built.
  ns_scene_game::set_hero_bar_builder(ns_hero_ui::ingame::build_hero_bars);
  ns_scene_map::scene_map_links::instance().hero_show_all = [] {
    ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::HERO_ALL, nullptr);
  };
  ns_scene_map::scene_map_links::instance().soldier_show_manage = [](int32_t in_scene_index) {
    // The caller supplies just the scene; the party tab and the bottom popup layer are fixed here.
    ns_unit::soldier::soldier_mgr::instance().show_manage(in_scene_index, ns_soldier_ui::manage::soldier_manage::PARTY,
                                                          ns_popup::popup_enum::layer::POPUP_BTM);
  };
  auto& stats = ns_battle_stat::battle_stat_links::instance();
  stats.show_hero_manage = [](int32_t in_scene, int32_t in_hero_index) {
    // owned_hero turns the plain index into what show_manage takes, and its result goes back to
    // the statistics unchanged.
    return ns_unit::hero::hero_mgr::instance().show_manage(in_scene, ns_hero_ui::owned_hero(in_hero_index));
  };
  stats.show_soldier_overview = [](int32_t in_inventory_index) {
    return ns_unit::soldier::soldier_mgr::instance().show_overview_have(in_inventory_index);
  };
  // Same action as the statistics link above, but in the battle frame's own table; each table
  // needs its own assignment.
  ns_scene_ingame::battle_frame_links::instance().show_soldier_overview_have = [](int32_t in_inventory_index) {
    return ns_unit::soldier::soldier_mgr::instance().show_overview_have(in_inventory_index);
  };
}

}  // namespace client

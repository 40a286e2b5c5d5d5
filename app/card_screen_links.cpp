/*
 * Gives the battle scene, the world map and the setting scene their ways into the card screens and
 * stage names, after the card screen templates are registered. The stored lambdas look up their
 * managers when called.
 */
#include "card_screen_links.h"

#include "abilities/setting_scene.h"
#include "battle/stage_battle/scene_game_build.h"
#include "item_screens/card/card_screens.h"
#include "items/card_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/scene_map_links.h"

namespace client {

void connect_card_screen_links() {
  ns_card_ui::register_card_screen_templates();
  ns_scene_game::set_card_hand_builder(ns_card_ui::build_battle_hand);
  // The caller chooses only the scene; the PARTY tab and the last argument, -1, are fixed here, as
  // in the guild variant.
  ns_scene_map::scene_map_links::instance().card_show_manage = [](int32_t in_scene_index) {
    ns_card::card_mgr::instance().show_manage(in_scene_index, ns_card::card_mgr::manage_tab::PARTY, -1);
  };
  ns_scene_map::scene_map_links::instance().card_show_manage_guild = [](int32_t in_stage_index) {
    ns_card::card_mgr::instance().show_manage_guild(in_stage_index, ns_card::card_mgr::manage_tab::PARTY, -1);
  };
  ns_card_ui::setting_scene_links::instance().stage_name = [](int32_t in_stage_index) {
    return map::map_mgr::instance().str_stage_name(in_stage_index);
  };
}

}  // namespace client

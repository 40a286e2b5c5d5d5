#pragma once
// Tests only: the packaged ability, skill and card tables loaded in start-up
// order, the abilities' links to their skills as the client composes them,
// a scene manager for the battle-scene list, and every card store, deck and
// link emptied around each test.
#include <gtest/gtest.h>


#include "abilities/ability_links.h"
#include "abilities/ability_local_data.h"
#include "combat/converter_tables.h"
#include "combat/skill_local_data.h"
#include "combat/skill_mgr.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "items/card_links.h"
#include "items/card_local_data.h"
#include "items/card_mgr.h"
#include "items/card_util_stat_make.h"

namespace card_test {

// A skill ability is kept on a card only when its skill row allows it.
inline void link_ability_skills() {
  ns_ability::ability_links& links = ns_ability::ability_links::instance();
  links.skill_index_of = [](int32_t in_ability) {
    return converter_ability_skill_mgr::instance().get_skill_index(in_ability);
  };
  links.skill_row = [](int32_t in_skill) -> std::optional<ns_ability::skill_row_view> {
    const auto row = ns_skill::skill_mgr::get_data(in_skill);
    if (!row) return std::nullopt;
    return ns_ability::skill_row_view{static_cast<ns_team::team_enum::team_type>(row->target_team()),
                                      row->buff_index(), row->action_type()};
  };
}

inline void load_card_tables() {
  lang_mgr::instance().init(true);
  ns_ability::local_data::instance().load_data();
  ns_skill::local_data::instance().load_data();
  ns_skill::local_active_data::instance().load_data();
  link_ability_skills();
  ns_card::local_normal_data::instance().load_data();
  ns_card::local_normal_data_ability::instance().load_data();
  ns_card::local_monster_data::instance().load_data();
  ns_card::local_data::instance().load_data();
  ns_card::local_data::instance().check_exception();
}

inline void reset_card_state() {
  ns_card::card_info_mgr_my::instance().init();
  ns_card::card_info_mgr_enemy::instance().init();
  ns_card_equip::card_equip_info_mgr_my::instance().init();
  ns_card_equip::card_equip_info_mgr_enemy::instance().init();
  ns_card::card_mgr::instance().pick().reset_prev_pick();
  ns_card::card_mgr::instance().buff().init();
  ns_card::card_links::instance().reset_to_defaults();
  ns_ability::ability_links::instance().reset_to_defaults();
}


// A scene manager in GAME, the tables, empty stores and the ability roll of
// made cards; for fixtures over an app of their own.
inline void set_up_cards() {
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
  load_card_tables();
  reset_card_state();
  ns_ability::ability_links::instance().roll_ability = [](const ns_ability::ability_stat_minmax_default_data& r) {
    return std::optional(ns_card::util_stat_make::instance().ability_stat_data_make(r));
  };
}

class card_fixture : public ::testing::Test {
 protected:
  void SetUp() override { set_up_cards(); }
  void TearDown() override { reset_card_state(); }

  static ns_card::card_info_mgr& store() { return ns_card::card_info_mgr_my::instance(); }
  static ns_card_equip::card_equip_info_mgr& decks() { return ns_card_equip::card_equip_info_mgr_my::instance(); }
  // Adds a card of the catalogue index with rolled values; its inventory index.
  static int32_t add(int32_t in_card_index) {
    return store().add_item(static_cast<ns_card::card_enum::index>(in_card_index), false, true, false);
  }

  // The pick gate lets one action through per 0.2 s of the app's real time,
  // which every app starts again at 0: moves it past every earlier action.
  void wait_action_gap() {
    static double mark = 0.0;
    mark = std::max(mark, engine::realtime_since_startup()) + 1.0;
    while (engine::realtime_since_startup() < mark) app_.step(0.5f);
  }

  engine::app app_;
};

}  // namespace card_test

#pragma once
// Tests only: a scene manager for the battle-scene list, the packaged hero
// table, both party stores rebuilt and every party link emptied.
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "parties/party_info_mgr.h"
#include "parties/party_links.h"

namespace party_test {

using S = ns_scene::scene_enum;
using R = ns_party::party_enum::party_set_result;
using J = ns_party::party_enum::joker_set_result;

inline ns_party::party_info_mgr& store() { return ns_party::party_info_mgr_my::instance(); }
inline ns_unit::hero::hero_info_mgr_my& heroes() { return ns_unit::hero::hero_info_mgr_my::instance(); }

inline void reset_state() {
  store().init();
  ns_party::party_info_mgr_enemy::instance().init();
  heroes().reset();
  ns_party::party_links::instance().reset_to_defaults();
}

// The hero table, the battle context's hero store and empty party stores;
// needs a scene manager for the battle-scene list.
inline void set_up_parties() {
  lang_mgr::instance().init(true);
  ns_unit::hero::local_data::instance().load_data();
  battle_mgr::store_links stores;
  stores.hero_info_mgr_my = [] { return static_cast<ns_unit::hero::hero_info_mgr*>(&heroes()); };
  battle_mgr::instance().set_store_links(stores);
  reset_state();
}

inline void tear_down_parties() {
  reset_state();
  battle_mgr::instance().set_store_links({});
}

inline void own(int32_t in_hero) {
  heroes().load_from_server(static_cast<ns_unit::hero::hero_enum::index>(in_hero), 0, 1, 0, 0, 0, 0, 0, false);
}

// Places heroes into the party slots 0.. of a set, no request or after-process.
inline void fill_party(int32_t in_scene, int32_t in_set, std::initializer_list<int32_t> in_heroes) {
  int32_t slot = 0;
  for (int32_t hero : in_heroes) store().party_set(in_scene, in_set, slot++, hero, false, false, false, false);
}

class party_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
    set_up_parties();
  }
  void TearDown() override { tear_down_parties(); }

  engine::app app_;
};

}  // namespace party_test

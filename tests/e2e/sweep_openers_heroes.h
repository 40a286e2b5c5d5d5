#pragma once
// The sweep's openers of the hero, soldier and unit popups, each as the
// control that opens it in play calls it, for the player's first hero or soldier.
#include <any>
#include <optional>
#include <vector>

#include "frame/battle_enums.h"
#include "frame/scene_enum.h"
#include "frame/shared_enums.h"
#include "goods/util_overview.h"
#include "heroes/hero_connect_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_mgr.h"
#include "sweep_openers_player.h"
#include "ui/pic_enums.h"
#include "ui/sort_mgr.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"
#include "units/game_obj_mgr.h"
#include "units/monster_mgr.h"
#include "units/unit_mgr.h"

namespace e2e_support::sweep::heroes {

using index = ns_popup::popup_enum::index;
using pick = ns_unit::hero::hero_enum::pick_type;
constexpr int GAME = ns_scene::scene_enum::GAME;
// The soldier slots' replace button.
constexpr int32_t SOLDIER_REPLACE_TYPE = 0;

// A hero holding cards: the first owned one, else the player's first hero
// after a gold pick drew it again (taken, then the pick reported, as the
// pick shop does), which gives it a card; -1 for none.
inline int32_t hero_with_cards() {
  if (const int32_t held = player::first_hero_with_cards(); held >= 0) return held;
  const ns_unit::hero::hero_enum::index drawn = ns_unit::hero::hero_info_mgr_my::instance().default_hero_index();
  constexpr int32_t PRICE = 3000;
  if (!ns_unit::hero::hero_info_mgr_my::instance().add_item(drawn, false, false) ||
      !ns_unit::hero::hero_connect_mgr::instance().pick(ns_reward::reward_enum::GOODS, ns_goods::goods_enum::GOLD, PRICE,
                                                        {drawn}, false, false, false, false))
    return -1;
  player::handle_answers();
  return player::first_hero_with_cards();
}

// A hero cell's popups: manage, overview, detail, review (the party's and the hero list's cells).
inline std::optional<bool> open_hero(index in_index) {
  const ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  const auto hero = player::first_hero();
  switch (in_index) {
    case index::HERO_MANAGE: return heroes.show_manage(GAME, hero.get());
    case index::HERO_OVERVIEW:
      return heroes.show_overview(hero.get(), hero ? hero->lv() : 1, ns_team::team_enum::MY_TEAM, false, false, true);
    case index::HERO_DETAIL: return heroes.show_detail(hero.get());
    case index::HERO_REVIEW: return heroes.show_review(hero.get());
    case index::HERO_OVERVIEW_LIST: {
      const auto rows = heroes.make_hero_data_list(ns_sort::sort_enum::NONE);
      return rows && heroes.show_overview_list(&*rows, static_cast<int32_t>(rows->size()) - 1);
    }
    // The hero list's compose cell.
    case index::HERO_COMPOSE_SELECT: {
      const std::any params[] = {hero_with_cards()};
      return ns_popup::popup_mgr::instance().show_using_params(in_index, params);
    }
    // The stat lines' detail button of the hero overview.
    case index::STAT_DETAIL:
      return ns_unit::unit_mgr::instance().show_stat_detail(ns_unit::unit_enum::HERO, player::first_hero_index(), -1,
                                                            GAME, -1, -1);
    default: return std::nullopt;
  }
}

// The hero pick shop's popups: the select list and its overview, the results, the free pick.
inline std::optional<bool> open_hero_pick(index in_index) {
  const ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  switch (in_index) {
    case index::HERO_SELECT_LIST: return heroes.show_select_list(pick::SELECT_NOT_HAVE, false);
    case index::HERO_SELECT_OVERVIEW: return heroes.show_select_overview(player::first_hero().get(), pick::SELECT, true);
    case index::HERO_PICK_MULTI_RESULT: {
      const std::vector<ns_unit::hero::hero_enum::index> picked(ns_unit::hero::hero_info_mgr_my::instance().index_list());
      return heroes.show_pick_multi_result(picked);
    }
    // A free hero pick among the rewards, tapped.
    case index::HERO_PICK_FREE:
      return ns_reward::util_overview().show_overview(ns_reward::reward_enum::HERO_FREE, static_cast<int32_t>(pick::SELECT),
                                                      1, false);
    default: return std::nullopt;
  }
}

// The soldier screens' popups for the first hero's first slot and the first soldier.
inline std::optional<bool> open_soldier(index in_index) {
  const ns_unit::soldier::soldier_mgr& soldiers = ns_unit::soldier::soldier_mgr::instance();
  const int32_t hero = player::first_hero_index();
  const int32_t soldier = player::first_soldier();
  const auto owned = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(soldier);
  const int32_t kind = owned ? static_cast<int32_t>(owned->soldier_index()) : -1;
  switch (in_index) {
    case index::SOLDIER_POS: return soldiers.show_pos_popup(GAME, hero, 0);
    case index::SOLDIER_REPLACE: return soldiers.show_replace(GAME, hero, 0, -1, SOLDIER_REPLACE_TYPE);
    case index::SOLDIER_OVERVIEW_HAVE: return soldiers.show_overview_have(soldier);
    case index::SOLDIER_SELL: return soldiers.show_sell(soldier);
    // The album's and the shop's soldier cells: ranges for a normal kind.
    case index::SOLDIER_OVERVIEW_RANGE: return soldiers.show_overview(kind, 1, ns_team::team_enum::NONE, true);
    case index::SOLDIER_OVERVIEW: return soldiers.show_overview(kind, 1, ns_team::team_enum::NONE, false);
    default: return std::nullopt;
  }
}

// The first row of a unit table, -1 for none.
template <class Table>
int32_t first_row(const Table& in_table) {
  constexpr int32_t LAST = 2000;
  for (int32_t each = 0; each < LAST; ++each)
    if (in_table.get_data(each)) return each;
  return -1;
}

// A stage's enemy list and the album: the monster and object overviews.
inline std::optional<bool> open_unit(index in_index) {
  const ns_unit::monster::monster_mgr& monsters = ns_unit::monster::monster_mgr::instance();
  const ns_unit::game_obj::game_obj_mgr& objects = ns_unit::game_obj::game_obj_mgr::instance();
  switch (in_index) {
    case index::MONSTER_OVERVIEW: return monsters.show_overview(first_row(monsters), 1) == 1;
    case index::GAME_OBJ_OVERVIEW: return objects.show_overview(first_row(objects), 1) == 1;
    default: return std::nullopt;
  }
}

}  // namespace e2e_support::sweep::heroes

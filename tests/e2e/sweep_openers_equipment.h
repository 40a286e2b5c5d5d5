#pragma once
// The sweep's openers of the equipment popups, each as the control that opens
// it in play calls it, for the player's first equipment and first hero.
#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "frame/scene_enum.h"
#include "frame/shared_enums.h"
#include "goods/util_overview.h"
#include "items/equipment_enum.h"
#include "items/equipment_make_mgr.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"
#include "items/obj_make_info_mgr.h"
#include "sweep_openers_player.h"
#include "ui/pic_enums.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"

namespace e2e_support::sweep::equipment {

using index = ns_popup::popup_enum::index;
using pick = ns_equipment::equipment_enum::pick_type;
constexpr int GAME = ns_scene::scene_enum::GAME;
constexpr int32_t MY_TEAM = ns_team::team_enum::MY_TEAM;

inline std::optional<bool> shown(int in_result) { return in_result > 0; }

// The first equipment's detail and its buttons: overviews, sell, disassemble, reinforce, equip.
inline std::optional<bool> open_owned(index in_index) {
  ns_equipment::equipment_mgr& items = ns_equipment::equipment_mgr::instance();
  const auto item = player::first_equipment();
  const int32_t held = item ? item->inventory_index() : -1;
  const int32_t kind = item ? item->equipment_index() : -1;
  const int32_t type = item ? static_cast<int32_t>(item->type()) : -1;
  switch (in_index) {
    case index::EQUIPMENT_OVERVIEW: return shown(items.show_overview(kind));
    case index::EQUIPMENT_OVERVIEW_SET: return shown(items.show_overview_set(kind));
    case index::EQUIPMENT_OVERVIEW_HAVE: return shown(items.show_overview_have(held, MY_TEAM, true));
    case index::EQUIPMENT_OVERVIEW_HAVE_EQUIP: return shown(items.show_overview_have_equip(held, MY_TEAM));
    // The equip list's info button: the item beside the one worn.
    case index::EQUIPMENT_OVERVIEW_HAVE_COMPARE: return shown(items.show_overview_have_compare(type, held, held));
    case index::EQUIPMENT_DISASSEMBLE: return shown(items.show_disassemble(held));
    case index::EQUIPMENT_SELL: return shown(items.show_sell(held));
    case index::EQUIPMENT_REINFORCEMENT: return shown(items.show_reinforcement(held));
    case index::EQUIPMENT_EQUIP_STATE: return shown(items.show_equip_state(held));
    case index::EQUIPMENT_EQUIP: return shown(items.show_equip(GAME, held));
    // The wear rules ask first when the kind does not suit the hero.
    case index::EQUIPMENT_EQUIP_CONFIRM: {
      auto params = std::make_shared<std::vector<std::any>>(
          std::vector<std::any>{type, player::first_hero_index(), held, static_cast<int32_t>(GAME)});
      return ns_popup::popup_mgr::instance().show(in_index, params);
    }
    // The analysis of several items at once hands the items it identified: here every analysed one.
    case index::EQUIPMENT_ANALYZE_RESULT: {
      const std::vector<std::shared_ptr<ns_equipment::equipment_info>> analyzed = player::analysed_equipment();
      const std::any param(analyzed);
      return analyzed.size() > 1 && ns_popup::popup_mgr::instance().show_using_params(in_index, {&param, 1});
    }
    default: return std::nullopt;
  }
}

// The party editor's equipment tab for the first hero.
inline std::optional<bool> open_worn(index in_index) {
  ns_equipment::equipment_mgr& items = ns_equipment::equipment_mgr::instance();
  const int32_t hero = player::first_hero_index();
  const auto item = player::first_equipment();
  switch (in_index) {
    case index::EQUIPMENT_EQUIP_AUTO_CONFIRM: return shown(items.show_equip_auto_confirm(GAME, hero));
    case index::EQUIPMENT_REPLACE:
      return shown(items.show_replace(GAME, hero, item ? static_cast<int32_t>(item->type()) : 0));
    case index::EQUIPMENT_SET_EFFECT_OVERVIEW:
      return shown(items.show_set_effect_overview(GAME, hero, item ? item->equipment_index() : -1));
    default: return std::nullopt;
  }
}

// The equipment pick shop and its results, the free pick and a hidden item among rewards, the recipe.
inline std::optional<bool> open_pick(index in_index) {
  ns_equipment::equipment_mgr& items = ns_equipment::equipment_mgr::instance();
  const int32_t held = player::first_equipment_inventory();
  const int32_t normal = static_cast<int32_t>(pick::NORMAL);
  const int32_t select = static_cast<int32_t>(pick::SELECT_B);
  switch (in_index) {
    case index::EQUIPMENT_PICK_RESULT: return shown(items.show_pick_result(held, normal, -1, true));
    case index::EQUIPMENT_PICK_MULTI_RESULT: return shown(items.show_pick_multi_result({held, held}, normal));
    case index::EQUIPMENT_SELECT_LIST: return shown(items.show_select_list(select, true));
    case index::EQUIPMENT_SELECT_OVERVIEW: {
      const auto item = player::first_equipment();
      return shown(items.show_select_overview(item ? item->equipment_index() : -1, select, true));
    }
    case index::EQUIPMENT_OVERVIEW_LIST: {
      const auto rows = ns_equipment::local_data::instance().get_pick_enable_data_list_using_type_and_grade(-1, nullptr);
      return rows && items.show_overview_list(*rows, -1) > 0;
    }
    case index::EQUIPMENT_PICK_FREE:
      return ns_reward::util_overview().show_overview(ns_reward::reward_enum::EQUIPMENT_FREE, select, 1, false);
    case index::EQUIPMENT_OVERVIEW_HIDDEN: return ns_reward::util_overview().show_overview_equipment_hidden(0, -1);
    // A recipe's make button in the smithy.
    case index::EQUIPMENT_MAKE_CONFIRM: return ns_equipment_make::equipment_make_mgr::instance().show_confirm_popup(0);
    // A making job's slot in the smithy: the equipment to put in it.
    case index::OBJ_MAKE_EQUIPMENT_SELECT: {
      const int32_t job = player::first_of(ns_obj_make::obj_make_info_mgr::instance());
      const std::any params[] = {job, int32_t{0}};
      return job >= 0 && ns_popup::popup_mgr::instance().show_using_params(in_index, params);
    }
    default: return std::nullopt;
  }
}

}  // namespace e2e_support::sweep::equipment

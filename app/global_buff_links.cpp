/*
 * Ties the team-wide buff store to the rest of the game in both directions. Chemistry and cards
 * clear and add their parts of the store through one set of slots, and through another the store
 * asks them to compute or refresh their buffs. Gold ratios, skill targets and units then read from
 * it. Many slots take scene and team as plain integers, and their order differs from call to call,
 * so a swapped pair would still compile.
 */
#include "global_buff_links.h"

#include "abilities/chemistry_links.h"
#include "abilities/chemistry_mgr.h"
#include "abilities/ability_enum.h"
#include "combat/global_buff_ability_mgr.h"
#include "combat/global_buff_links.h"
#include "combat/global_buff_mgr.h"
#include "combat/skill_target_links.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "frame/startup_links.h"
#include "items/card_links.h"
#include "items/card_mgr.h"
#include "units/unit_links.h"
#include "units/unit_mgr.h"

namespace client {

namespace {

using ns_global_buff::global_buff_mgr;
using ns_global_buff::global_buff_enum;

// A side's team value: the ratio for the side itself (unit type TEAM, index 0).
float team_ratio(int32_t in_ability_index, int32_t in_scene, int32_t in_team) {
  // The team moves from the last argument into the query's first field. Chemistry and both gold
  // readers share this function.
  return ns_global_buff::global_buff_ability_mgr::instance().get_ratio(
      in_ability_index, in_scene, {in_team, ns_unit::unit_enum::TEAM, 0, -1, -1, -1, -1});
}

void connect_chemistry_side() {
  ns_chemistry::chemistry_links& links = ns_chemistry::chemistry_links::instance();
  links.team_ability_ratio = team_ratio;
  links.reset_global_part = [](int32_t in_team, int32_t in_scene, int32_t in_part) {
    global_buff_mgr::instance().reset_part(in_team, in_scene, in_part);
  };
  // There is no separate team argument, since the side travels inside the maker. The buff data is
  // passed on as a pointer to the caller's own object.
  links.add_global_buff = [](int32_t in_scene, int32_t in_part, const ns_ability::ability_stat_data& in_data,
                             const ns_chemistry::global_buff_maker& in_maker) {
    return global_buff_mgr::instance().add(in_scene, in_part, &in_data, in_maker);
  };
  ns_card::card_links& cards = ns_card::card_links::instance();
  cards.reset_card_part = [](int32_t in_team, int32_t in_scene) {
    // The part is fixed to CARD, so a card reset does not ask for the chemistry parts to be
    // cleared.
    global_buff_mgr::instance().reset_part(in_team, in_scene, global_buff_enum::CARD);
  };
  cards.add_card_buff = [](int32_t in_team, int32_t in_scene, const ns_ability::ability_stat_data& in_ability) {
    // The maker's fields are team, unit id, unit type, unit index and inventory index, as
    // connect_units fills them. A card buff comes from no unit, so just the side is given and the
    // rest are -1.
    global_buff_mgr::instance().add(in_scene, global_buff_enum::CARD, &in_ability, {in_team, -1, -1, -1, -1});
  };
}

void connect_sources() {
  ns_global_buff::global_buff_links& links = ns_global_buff::global_buff_links::instance();
  // The slot receives scene before team, but calc_chemistry wants team first: a call with scene 3
  // and team 1 becomes calc_chemistry(1, 3, ...). refresh_global_buff below keeps the slot's
  // order.
  links.compute_chemistry = [](int32_t in_scene, int32_t in_team) {
    ns_chemistry::chemistry_mgr::instance().calc_chemistry(in_team, in_scene, -1, -1, true);
  };
  links.refresh_chemistry = [](int32_t in_scene, int32_t in_team) {
    ns_chemistry::chemistry_mgr::instance().refresh_global_buff(in_scene, in_team, true);
  };
  links.maker_leader_index = [](int32_t in_scene, const ns_chemistry::global_buff_maker& in_maker) {
    return ns_unit::unit_mgr::instance().get_leader_index(in_scene, static_cast<ns_team::team_enum::team_type>(in_maker.team),
                                                          in_maker.unit_type, in_maker.unit_index,
                                                          in_maker.inventory_index);
  };
  links.refresh_cards = [](int32_t in_scene, int32_t in_team) {
    ns_card::card_mgr::instance().refresh_global_buff(in_scene, static_cast<ns_team::team_enum::team_type>(in_team),
                                                      true);
  };
}

void connect_readers() {
  // Copies the current links, adds two entries and sets them back, which keeps the ones filled
  // elsewhere. connect_game_info_links in frame_links.cpp starts from an empty object instead, so
  // it has to run before this function or the two gold ratios are lost.
  game_info_links info = game_info_mgr::instance().links();
  info.team_gold_add_ratio = [](int in_scene) {
    return team_ratio(ns_ability::ability_enum::GOLD_ADD, in_scene, ns_team::team_enum::MY_TEAM);
  };
  info.team_gold_add_when_fail_ratio = [](int in_scene) {
    return team_ratio(ns_ability::ability_enum::GOLD_ADD_WHEN_FAIL, in_scene, ns_team::team_enum::MY_TEAM);
  };
  game_info_mgr::instance().set_links(std::move(info));
  ns_scene_login::startup_links::instance().refresh_team_buffs = [] {
    global_buff_mgr::instance().refresh_all(ns_scene::scene_enum::GAME, ns_team::team_enum::MY_TEAM, false, -1);
  };
  ns_unit::skill_target_links::instance().make_target_data =
      [](int32_t in_target_type, int32_t in_target_team,
         int32_t in_leader_index) -> std::optional<ns_unit::target_description> {
    // The store's own description is copied into the unit side's type. When the store makes none,
    // the caller gets an empty optional. The fields below are matched by position, so their order
    // must follow the declaration of target_description.
    const auto made = global_buff_mgr::instance().make_target_data(in_target_type, in_target_team, in_leader_index, true);
    if (!made) return std::nullopt;
    return ns_unit::target_description{made->unit_type, made->unit_index, made->sub_type,
                                       made->range_type, made->pos_type,  made->leader_index};
  };
}

// The unit manager's two calls: the store copies into a unit what it grants
// it; a unit's skill-carried team-wide ability joins its side's store.
void connect_units() {
  ns_unit::unit_links& units = ns_unit::unit_links::instance();
  // Two teams come in and may differ: in_side goes to refresh_unit as the side, while in_unit_team
  // describes the unit inside the query.
  units.global_buff_refresh_unit = [](ns_team::team_enum::team_type in_side, int32_t in_scene_index,
                                      ns_team::team_enum::team_type in_unit_team, int32_t in_unit_type,
                                      int32_t in_unit_index, ns_ability::ability_container& io_abilities,
                                      const std::vector<const ns_unit::unit*>* in_target_unit_list,
                                      int32_t in_leader_index) {
    // Four fields are set by name, and any others stay as the type constructs them.
    ns_global_buff::global_buff_unit_query query;
    query.team = in_unit_team;
    query.unit_type = in_unit_type;
    query.unit_index = in_unit_index;
    query.leader_index = in_leader_index;
    // The unit's ability container is handed over by address, so the grants land in the caller's
    // own object.
    return ns_global_buff::global_buff_ability_mgr::instance().refresh_unit(in_side, in_scene_index, query,
                                                                           &io_abilities, in_target_unit_list);
  };
  units.global_buff_add = [](int32_t in_scene_index, int32_t in_container_type, ns_team::team_enum::team_type in_team,
                             const ns_ability::ability_stat_data& in_data, int32_t in_maker_unit_id,
                             int32_t in_maker_unit_type, int32_t in_maker_unit_index,
                             int32_t in_maker_unit_inventory_index) {
    // The container type takes the place where the card link passes CARD. The team arrives third
    // but must come first in the maker.
    return global_buff_mgr::instance().add(in_scene_index, in_container_type, &in_data,
                                           {in_team, in_maker_unit_id, in_maker_unit_type, in_maker_unit_index,
                                            in_maker_unit_inventory_index});
  };
}

}  // namespace

// The four helpers fill different link objects, so their order among themselves is free.
void connect_global_buff_links() {
  connect_chemistry_side();
  connect_sources();
  connect_readers();
  connect_units();
}

}  // namespace client

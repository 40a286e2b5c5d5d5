/*
 * Fills the link singletons of the units, combat, abilities, parties, battle frame and scroll with
 * callbacks that reach the two sides. The callbacks written here capture no team: those that need
 * a side ask battle_mgr for it when called, then go on to its unit list or util object. They can
 * therefore be installed before a side exists, and they follow a side that is replaced. An absent
 * side becomes a neutral answer such as null, false, 0, -1 or an empty optional. The same pass
 * installs the makers of a side's parts and of soldier records.
 */
#include "battle_side_links.h"

#include <memory>

#include "battle/controls/battle_controls_templates.h"
#include "battle/frame/battle_frame_links.h"
#include "battle/sides/enemy_team.h"
#include "battle/sides/my_team.h"
#include "battle/sides/side_links.h"
#include "battle/sides/side_maker_reserved.h"
#include "battle/sides/side_positioner_rule.h"
#include "battle/sides/side_team_links.h"
#include "battle/sides/team_make_links.h"
#include "battle/sides/util_team_enemy.h"
#include "battle/sides/util_team_my.h"
#include "combat/ability_engine_links.h"
#include "combat/hurt_links.h"
#include "combat/skill_target_links.h"
#include "combat/unit_attack_links.h"
#include "combat/unit_skill_links.h"
#include "engine/ui_camera.h"
#include "frame/battle_mgr.h"
#include "heroes/hero_list_abstract.h"
#include "heroes/soldier_lists.h"
#include "heroes/soldier_unit.h"
#include "parties/party_links.h"
#include "ui/scroll_links.h"
#include "units/game_obj_list.h"
#include "units/monster_list.h"
#include "units/unit.h"
#include "units/unit_list_abstract.h"
#include "units/unit_revival_data.h"
#include "units/util_unit.h"

namespace client {

namespace {

using team_type = ns_team::team_enum::team_type;
using ns_unit::unit;
using ns_unit::unit_enum;

// Null both when battle_mgr has no team for the value and when that team is not a team_base, so
// one null check covers both cases.
ns_team::team_base* side(team_type in_team) {
  return dynamic_cast<ns_team::team_base*>(battle_mgr::instance().get_team(in_team));
}

// Looked up apart from the team itself, so code that uses both has to check both, as
// skill_candidates does.
ns_team::util_team_base* side_util(team_type in_team) {
  return dynamic_cast<ns_team::util_team_base*>(battle_mgr::instance().get_util_team(in_team));
}

// Null for a missing side, and also when get_unit_list answers null for the type, so callers test
// the list and not just the side.
ns_unit::unit_list_abstract* side_list(team_type in_team, unit_enum::unit_type in_type) {
  ns_team::team_base* found = side(in_team);
  return found != nullptr ? found->get_unit_list(in_type) : nullptr;
}

void connect_team_links() { battle_mgr::instance().set_team_links(ns_team::side_team_links()); }

void connect_scroll_links() {
  ns_scroll::scroll_links::instance().auto_scroll_target_x = [](float& out_x) {
    const auto* mine = dynamic_cast<const ns_team::my_team*>(battle_mgr::instance().my_team());
    // The target id is read again on every call, so the scroll follows a target that changes. On
    // false, out_x keeps the value the caller gave it.
    const unit* target = mine != nullptr ? mine->get_unit(mine->auto_scroll_target_id()) : nullptr;
    if (target == nullptr) return false;
    out_x = target->x();
    return true;
  };
}

// Nothing when the side is absent or has no units.
template <class query>
std::optional<std::vector<unit*>> skill_candidates(team_type in_side, const query& in_query) {
  const ns_team::util_team_base* util = side_util(in_side);
  const ns_team::team_base* found = side(in_side);
  // The null checks come first because the unit index list is read through found. An empty
  // optional means the query never ran, which a caller can tell apart from a query that ran and
  // found no candidates.
  if (util == nullptr || found == nullptr || found->get_unit_index_list().empty()) return std::nullopt;
  return in_query(*util);
}

void connect_combat_side_links() {
  ns_unit::hurt_links::instance().side_units = [](team_type in_team, const unit* in_except) {
    const ns_team::util_team_base* util = side_util(in_team);
    // Without a util object the answer is a plain empty list, unlike the skill links below, which
    // answer an empty optional.
    return util != nullptr ? util->get_unit_list(in_except, false, nullptr, 0.0f, true) : std::vector<unit*>();
  };
  ns_unit::skill_target_links::instance().attack_candidates = [](team_type in_side, unit* in_src, float in_reach) {
    // Capturing by reference holds here because skill_candidates runs the query before it returns
    // and keeps no copy of it.
    return skill_candidates(in_side, [&](const ns_team::util_team_base& in_util) {
      return in_util.get_skill_attack_candidates(in_src, in_reach);
    });
  };
  ns_unit::skill_target_links::instance().other_candidates = [](team_type in_side, unit* in_src, float in_reach) {
    return skill_candidates(in_side, [&](const ns_team::util_team_base& in_util) {
      return in_util.get_skill_other_candidates(in_src, in_reach);
    });
  };
  ns_unit::unit_skill_links::instance().unit_list = side_list;
  ns_unit::unit_attack_links::instance().monster_list = [](team_type in_team) {
    return side_list(in_team, unit_enum::MONSTER);
  };
}

ns_unit::soldier::soldier_list_abstract* soldier_list(team_type in_team) {
  return dynamic_cast<ns_unit::soldier::soldier_list_abstract*>(side_list(in_team, unit_enum::SOLDIER));
}

// A revival through the list of the record's type; heroes and soldiers come back through their skills.
bool revive(const ns_unit::unit_revival_data& in_revival_data) {
  ns_team::team_base* found = side(in_revival_data.team_);
  if (found == nullptr) return false;
  // revival takes a pointer to a record it may write to, while the parameter is const, so the list
  // works on a copy and the caller's record stays as it was.
  ns_unit::unit_revival_data record = in_revival_data;
  // The list check is part of the condition: a monster record on a side without a monster list
  // falls through to false, as does any type not named here.
  if (in_revival_data.unit_type_ == unit_enum::MONSTER && found->monster_list() != nullptr)
    return found->monster_list()->revival(&record);
  if (in_revival_data.unit_type_ == unit_enum::GAME_OBJ && found->game_obj_list() != nullptr)
    return found->game_obj_list()->revival(&record);
  return false;
}

// A revival of the battle frame (a revive-one skill): the list of the record's type, heroes and soldiers included.
bool revive_any(team_type in_team, ns_unit::unit_revival_data& io_record) {
  // Unlike revive, this hands the caller's own record to the soldier and hero lists, so whatever
  // they write to it reaches the caller.
  ns_team::team_base* found = side(in_team);
  if (found == nullptr) return false;
  if (io_record.unit_type_ == unit_enum::SOLDIER) {
    auto* soldiers = soldier_list(in_team);
    return soldiers != nullptr && soldiers->revival(&io_record);
  }
  if (io_record.unit_type_ == unit_enum::HERO) {
    auto* heroes = found->hero_list();
    return heroes != nullptr && heroes->revival(&io_record);
  }
  // revive picks the side from the record, not from an argument, so the team is written first. A
  // monster record marked ENEMY_TEAM but asked for with MY_TEAM is thus revived on MY_TEAM. The
  // soldier and hero branches above need no such step, since their lists already come from
  // in_team.
  io_record.team_ = in_team;
  return revive(io_record);
}

void connect_frame_side_links() {
  auto& links = ns_scene_ingame::battle_frame_links::instance();
  links.reset_init = [](team_type in_team, int in_battle_type) {
    ns_team::team_base* found = side(in_team);
    return found != nullptr && found->reset_init(static_cast<ns_team::team_enum::battle_type>(in_battle_type));
  };
  links.joker_use = [](team_type in_team, const ns_unit::unit_dead_data& in_dead_data) {
    const ns_team::util_team_base* util = side_util(in_team);
    return util != nullptr && util->joker_use(in_dead_data);
  };
  links.pop_dead_unit_revival_data = [](team_type in_team,
                                        int32_t in_unit_id) -> std::optional<ns_unit::unit_revival_data> {
    ns_team::team_base* found = side(in_team);
    const auto record = found != nullptr ? found->pop_dead_unit_revival_data(in_unit_id) : nullptr;
    if (record == nullptr) return std::nullopt;
    // The record is handed out by value, so the caller holds no pointer into the side.
    return *record;
  };
  links.revival = revive_any;
}

void connect_ability_links() {
  ns_unit::ability_engine_links& links = ns_unit::ability_engine_links::instance();
  links.count_summons = [](team_type in_team, unit_enum::unit_type in_type, int32_t in_index, int32_t in_maker_id) {
    const ns_unit::unit_list_abstract* list = side_list(in_team, in_type);
    return list != nullptr
               ? list->get_unit_count_using_maker_id(in_maker_id, in_index, unit_enum::make_type::SUMMON_USING_ABILITY)
               : 0;
  };
  links.remove_summons = [](team_type in_team, unit_enum::unit_type in_type, int32_t in_index, int32_t in_maker_id) {
    if (const ns_unit::unit_list_abstract* list = side_list(in_team, in_type))
      list->remove_item_using_index_and_maker_id(in_index, in_maker_id);
  };
  links.make_summon_unit = [](team_type in_team, const std::shared_ptr<ns_unit::unit_make_data>& in_record, float in_x,
                              float in_y) -> unit* {
    // The record is tested before its type is read, as the type chooses the list the summon joins.
    // A null record and a missing list both end in a null unit.
    ns_unit::unit_list_abstract* list = in_record != nullptr ? side_list(in_team, in_record->unit_type()) : nullptr;
    if (list == nullptr) return nullptr;
    return ns_unit::util_unit::instance().make_unit(list, in_record.get(), in_x, in_y, false, true);
  };
  links.revive = revive;
  links.camera_center_x = []() -> std::optional<float> {
    const engine::camera* cam = engine::camera::main();
    // The position belongs to the object that carries the camera, so a camera without an owner has
    // no centre to give.
    if (cam == nullptr || cam->owner() == nullptr) return std::nullopt;
    return cam->owner()->position().x;
  };
}

void connect_party_side_links() {
  ns_party::party_links::instance().hero_unit_id = [](int32_t in_team, int32_t in_hero_index) {
    // The party side passes the team as a plain integer; the cast does not check it, and a value
    // with no team behind it ends in -1.
    const ns_team::util_team_base* util = side_util(static_cast<team_type>(in_team));
    const unit* hero = util != nullptr ? util->get_unit_using_type(unit_enum::HERO, in_hero_index, -1) : nullptr;
    return hero != nullptr ? hero->id() : -1;
  };
}

// A make record of the side's soldier list, moved to the heap; null when the list refuses it.
std::unique_ptr<ns_unit::unit_make_data> soldier_record(std::optional<ns_unit::soldier::soldier_make_data> in_data) {
  // An empty optional becomes a null pointer, so makers that refuse a record and makers that have
  // no list look the same to the caller.
  if (!in_data) return nullptr;
  return std::make_unique<ns_unit::soldier::soldier_make_data>(std::move(*in_data));
}

void connect_soldier_side_links() {
  using pos_type = ns_unit::soldier::soldier_list_abstract::pos_type;
  ns_team::side_links::instance().make_soldier_list =
      [](team_type in_team) -> std::unique_ptr<ns_unit::unit_list_abstract> {
    // The two results have different types, so the lambda names its return type; without it the
    // returns would not agree and the code would not compile.
    if (in_team == ns_team::team_enum::MY_TEAM) return std::make_unique<ns_unit::soldier::my_soldier_list>();
    if (in_team == ns_team::team_enum::ENEMY_TEAM) return std::make_unique<ns_unit::soldier::enemy_soldier_list>();
    return nullptr;
  };
  ns_team::team_make_links& links = ns_team::team_make_links::instance();
  links.make_soldier_normal_data = [](team_type in_team, const ns_team::soldier_record_args& in_args) {
    auto* list = soldier_list(in_team);
    // Written as a typed empty pointer because this lambda names no return type: a bare nullptr
    // would clash with the type soldier_record returns.
    if (list == nullptr) return std::unique_ptr<ns_unit::unit_make_data>();
    return soldier_record(list->make_normal_data(in_args.soldier_index, in_args.inventory_index, in_args.squad_id,
                                                 in_args.lv, in_args.transcedence_lv, unit_enum::make_type::NORMAL,
                                                 in_args.maker_id, static_cast<pos_type>(in_args.pos_type)));
  };
  links.make_soldier_tower_data = [](team_type in_team, int32_t in_index, int32_t in_lv, int32_t in_tower_id,
                                     int32_t in_floor) {
    auto* list = soldier_list(in_team);
    if (list == nullptr) return std::unique_ptr<ns_unit::unit_make_data>();
    return soldier_record(list->make_tower_data(in_index, in_lv, in_tower_id, in_floor));
  };
  links.soldier_pos_type = [](const unit* in_unit) {
    // The cast gives null for a null unit as well as for one that is not a soldier, and both
    // answer -1.
    const auto* made = dynamic_cast<const ns_unit::soldier::soldier*>(in_unit);
    return made != nullptr ? made->pos_type_along_hero() : -1;
  };
}

void connect_maker_links() {
  ns_team::side_links& links = ns_team::side_links::instance();
  // The team is ignored: each call makes a new side_maker_reserved, whichever side asks, and the
  // caller owns it.
  links.make_maker = [](team_type) -> std::unique_ptr<ns_team::side_maker> {
    return std::make_unique<ns_team::side_maker_reserved>();
  };
  links.make_positioner = ns_team::side_positioner_rule::make;
}

}  // namespace

// connect_maker_links and connect_soldier_side_links fill different fields of the same side_links
// object, so neither overwrites what the other set.
void connect_battle_side_links() {
  connect_maker_links();
  connect_frame_side_links();
  connect_soldier_side_links();
  connect_team_links();
  connect_scroll_links();
  connect_combat_side_links();
  connect_ability_links();
  connect_party_side_links();
  // The HUD controls every battle mode instantiates, and the GAME_SPEED popup.
  ns_scene_ingame::register_battle_control_templates();
}

}  // namespace client

/*
 * Narrows a list of candidate units by targeting rules. find_target puts the source, the list, the
 * squad flag and the current rule into one record, and find_target_internal picks the filter for
 * that rule. Most filters hand a predicate or a value function to keep_if or keep_best, which
 * apply the squad test and build a new list without touching the record. The overload taking
 * tactics_info feeds each non-empty result back into the record, so rule order matters. A filter
 * may report no match as nullopt or as an empty list, and both overloads treat the two alike.
 */
#include "units/util_target_using_tactics.h"

#include <algorithm>

#include "abilities/tactics_info.h"
#include "units/game_obj_kinds.h"
#include "units/monster_enum.h"
#include "units/unit.h"
#include "units/unit_mgr.h"

namespace ns_unit {

namespace {

using t = ns_tactics::tactics_enum::type;
using ns_unit::game_obj::game_obj_enum;
using ns_unit::game_obj::game_obj_kinds;
using ns_unit::monster::monster_enum;
using ns_unit::hero::hero_enum;

// The number is compared with hero types, soldier sub types or monster types, so it means
// something only after unit_type() has been checked.
int32_t kind_type(const unit* in_unit) {
  return unit_mgr::instance().get_kind_sub_type(in_unit->unit_type(), in_unit->index());
}

}  // namespace

util_target_using_tactics& util_target_using_tactics::instance() {
  // Constructed on the first call and shared by later ones.
  static util_target_using_tactics filter;
  return filter;
}

// Membership is judged against the record's source unit, and only when the record asks for it.
bool util_target_using_tactics::check_squad(const unit* in_unit, const unit_tactics_target_data& in_data) {
  return !in_data.is_in_squad() || unit_mgr::is_same_squad(in_data.src(), in_unit);
}

// The null and squad tests run before the predicate, so predicates may dereference the unit
// unchecked. No match gives an empty list, which the callers turn into an optional that holds a
// value; they must therefore test for emptiness too.
template <class Keep>
util_target_using_tactics::unit_list util_target_using_tactics::keep_if(const unit_tactics_target_data& in_data,
                                                                       Keep in_keep) {
  unit_list kept;
  for (unit* each : in_data.target_list())
    if (each != nullptr && check_squad(each, in_data) && in_keep(each)) kept.push_back(each);
  return kept;
}

// Works in one pass: a strictly better value restarts the list, an equal one joins it, a worse one
// is skipped. Looking for the highest among 5, 9, 9, 7, the list holds the 5, then the first 9,
// then both 9s, and the 7 is dropped.
template <class Value>
util_target_using_tactics::unit_list util_target_using_tactics::keep_best(const unit_tactics_target_data& in_data,
                                                                         bool in_is_high, Value in_value) {
  unit_list kept;
  float best = 0.0f;
  for (unit* each : in_data.target_list()) {
    if (each == nullptr || !check_squad(each, in_data)) continue;
    const std::optional<float> value = in_value(each);
    // A unit without a value is left out altogether, so it cannot win a search for the lowest as
    // if it had zero.
    if (!value) continue;
    // An empty list marks that no best exists yet, so the initial 0 is not compared and negative
    // values work as well.
    const bool better = kept.empty() || (in_is_high ? *value > best : *value < best);
    if (better) {
      kept.clear();
      best = *value;
    } else if (*value != best) {
      continue;
    }
    kept.push_back(each);
  }
  return kept;
}

// With five candidates and the rules UNIT_HERO_ALL then HP_LOW, the first may leave three heroes
// and the second the two that share the lowest HP stat; those two are returned.
std::optional<util_target_using_tactics::unit_list> util_target_using_tactics::find_target(
    const unit* in_src, const unit_list* in_list, const ns_tactics::tactics_info* in_tactics_info,
    ns_tactics::tactics_enum::action, bool in_is_in_squad) const {
  if (in_list == nullptr || in_list->empty() || in_tactics_info == nullptr || in_tactics_info->count() <= 0)
    return std::nullopt;
  unit_tactics_target_data record(in_src, *in_list, in_is_in_squad);
  for (int order = 0; order < in_tactics_info->count(); ++order) {
    const auto type = static_cast<tactics_type>(in_tactics_info->get_type(order));
    // An empty slot is passed over and does not end the rule list.
    if (type == t::NONE) continue;
    record.set_tactics_type(type);
    std::optional<unit_list> kept = find_target_internal(record);
    // A rule that matches nothing is ignored instead of emptying the list: if UNIT_MONSTER_BOSS
    // finds no boss, the next rule still sees the same candidates.
    if (!kept || kept->empty()) continue;
    // Later rules could only keep this unit or be ignored, so stopping here loses nothing.
    if (kept->size() == 1) return kept;
    // The next rule sees only these survivors, which is what gives earlier rules priority.
    record.set_target_list(std::move(*kept));
  }
  return record.target_list();
}

// Unlike the overload for a whole rule set, a rule without a match gives nullopt here and not the
// unfiltered list.
std::optional<util_target_using_tactics::unit_list> util_target_using_tactics::find_target(
    const unit* in_src, const unit_list* in_list, tactics_type in_type, ns_tactics::tactics_enum::action,
    bool in_is_in_squad) const {
  if (in_list == nullptr || in_list->empty() || in_type == t::NONE) return std::nullopt;
  unit_tactics_target_data record(in_src, *in_list, in_is_in_squad);
  record.set_tactics_type(in_type);
  std::optional<unit_list> kept = find_target_internal(record);
  // Folds an empty list into nullopt, so a returned value holds at least one unit.
  if (!kept || kept->empty()) return std::nullopt;
  return kept;
}

std::optional<util_target_using_tactics::unit_list> util_target_using_tactics::find_target_internal(
    const unit_tactics_target_data& in_data) const {
  // The paired HIGH and LOW rules share one call; comparing with the HIGH member yields the
  // direction flag.
  switch (in_data.tactics_type()) {
    case t::ATTACK_HIGH: case t::ATTACK_LOW:
      return find_target_using_stat(in_data, stat_enum::ATTACK, in_data.tactics_type() == t::ATTACK_HIGH);
    case t::DEFENSE_HIGH: case t::DEFENSE_LOW:
      return find_target_using_stat(in_data, stat_enum::DEFENSE, in_data.tactics_type() == t::DEFENSE_HIGH);
    case t::SKILL_ATTACK_HIGH: case t::SKILL_ATTACK_LOW:
      return find_target_using_stat(in_data, stat_enum::SKILL_ATTACK, in_data.tactics_type() == t::SKILL_ATTACK_HIGH);
    case t::SKILL_DEFENSE_HIGH: case t::SKILL_DEFENSE_LOW:
      return find_target_using_stat(in_data, stat_enum::SKILL_DEFENSE,
                                    in_data.tactics_type() == t::SKILL_DEFENSE_HIGH);
    case t::HP_HIGH: case t::HP_LOW:
      return find_target_using_stat(in_data, stat_enum::HP, in_data.tactics_type() == t::HP_HIGH);
    case t::DPS_HIGH: case t::DPS_LOW:
      return find_target_using_stat(in_data, stat_enum::DPS, in_data.tactics_type() == t::DPS_HIGH);
    case t::RANGE_SHORT: case t::RANGE_LONG:
      return find_target_using_range(in_data, in_data.tactics_type() == t::RANGE_LONG);
    case t::POS_GROUND: case t::POS_SKY:
      return find_target_using_pos(in_data, in_data.tactics_type() == t::POS_SKY);
    case t::UNIT_MONSTER_NORMAL: return find_target_monster(in_data, 0);
    case t::UNIT_MONSTER_BOSS: return find_target_monster(in_data, 1);
    case t::UNIT_MONSTER_ALL: return find_target_monster(in_data, -1);
    case t::UNIT_HERO_ATTACK: case t::UNIT_HERO_MAGIC: case t::UNIT_HERO_DEFENSE: case t::UNIT_HERO_BUFF:
    case t::UNIT_HERO_SUMMON: case t::UNIT_HERO_SPECIAL:
      // The offset from UNIT_HERO_ATTACK is used directly as the hero type, 0 for UNIT_HERO_ATTACK
      // itself. These rules must therefore keep the order and spacing of the hero types; inserting
      // a rule between them would shift the mapping.
      return find_target_hero(in_data, in_data.tactics_type() - t::UNIT_HERO_ATTACK);
    case t::UNIT_HERO_HEAL: return find_target_hero(in_data, static_cast<int>(hero_enum::type::HEAL));
    case t::UNIT_SOLDIER_SUMMON: return find_target_hero(in_data, static_cast<int>(hero_enum::type::SUMMON));
    case t::UNIT_HERO_ALL: return find_target_hero(in_data, -1);
    case t::UNIT_SOLDIER_ALL: return find_target_soldier(in_data, -1);
    case t::UNIT_SOLDIER_ATTACK: case t::UNIT_SOLDIER_MAGIC: case t::UNIT_SOLDIER_DEFENSE: case t::UNIT_SOLDIER_BUFF:
      // Uses the same offset scheme as the heroes, with UNIT_SOLDIER_ATTACK as sub type 0.
      return find_target_soldier(in_data, in_data.tactics_type() - t::UNIT_SOLDIER_ATTACK);
    case t::UNIT_SOLDIER_SPECIAL: case t::UNIT_SOLDIER_HEAL:
      // These two rules count from their own base: UNIT_SOLDIER_SPECIAL gives sub type 5, and
      // UNIT_SOLDIER_HEAL gives 5 plus its distance from UNIT_SOLDIER_SPECIAL.
      return find_target_soldier(in_data, in_data.tactics_type() - t::UNIT_SOLDIER_SPECIAL + 5);
    case t::MYSELF: return find_target_myself(in_data);
    case t::HP_CURRENT_HIGH: case t::HP_CURRENT_LOW:
      return find_target_using_hp_current(in_data, in_data.tactics_type() == t::HP_CURRENT_HIGH);
    case t::UNIT_GAME_OBJ_ALL: return find_target_game_obj(in_data, {});
    case t::UNIT_GAME_OBJ_LINE: return find_target_game_obj(in_data, {game_obj_enum::DEFENSE_LINE});
    case t::UNIT_GAME_OBJ_TOWER_UP:
      return find_target_game_obj(in_data, {game_obj_enum::DEFENSE_TOWER_UP, game_obj_enum::DEFENSE_TOWER_BALL_UP});
    case t::UNIT_GAME_OBJ_TOWER_DOWN:
      return find_target_game_obj(in_data,
                                  {game_obj_enum::DEFENSE_TOWER_DOWN, game_obj_enum::DEFENSE_TOWER_BALL_DOWN});
    case t::UNIT_GAME_OBJ_BLACK_BALL: return find_target_game_obj(in_data, {game_obj_enum::BLACK_BALL});
    // Relies on the shared tower test instead of a list of indices.
    case t::UNIT_GAME_OBJ_TOWER: return find_target_game_obj_tower(in_data);
    default:
      // The movement rules, CURRENT_ATTACK_TARGET and unknown values keep nothing.
      return std::nullopt;
  }
}

std::optional<util_target_using_tactics::unit_list> util_target_using_tactics::find_target_using_stat(
    const unit_tactics_target_data& in_data, int in_stat, bool in_is_high) const {
  // Units without a stat object yield no value, so keep_best skips them.
  return keep_best(in_data, in_is_high, [in_stat](const unit* in_unit) -> std::optional<float> {
    if (in_unit->stat() == nullptr) return std::nullopt;
    return in_unit->stat()->get_stat_value(in_stat);
  });
}

// Ranks by hp() at the moment of the call, whereas HP_HIGH and HP_LOW read the HP entry of the
// stat object.
std::optional<util_target_using_tactics::unit_list> util_target_using_tactics::find_target_using_hp_current(
    const unit_tactics_target_data& in_data, bool in_is_high) const {
  return keep_best(in_data, in_is_high,
                   [](const unit* in_unit) -> std::optional<float> { return static_cast<float>(in_unit->hp()); });
}

// Units without data match neither range.
std::optional<util_target_using_tactics::unit_list> util_target_using_tactics::find_target_using_range(
    const unit_tactics_target_data& in_data, bool in_is_long) const {
  const auto wanted = in_is_long ? unit_enum::range_type::LONG : unit_enum::range_type::SHORT;
  return keep_if(in_data, [wanted](const unit* in_unit) {
    return in_unit->data() != nullptr && in_unit->data()->range_type() == wanted;
  });
}

// This filter needs a source with data, because it first asks whether the source can attack that
// position at all.
std::optional<util_target_using_tactics::unit_list> util_target_using_tactics::find_target_using_pos(
    const unit_tactics_target_data& in_data, bool in_is_sky) const {
  const auto wanted = in_is_sky ? unit_enum::pos_type::SKY : unit_enum::pos_type::GROUND;
  const unit* src = in_data.src();
  if (src == nullptr || src->data() == nullptr) return std::nullopt;
  // If the source cannot attack the wanted position, the rule yields nothing. In a rule set it is
  // then passed over, so POS_SKY does not narrow the list to units the source cannot hit.
  if (unit_mgr::calc_range_type_priority(src->data()->attack_pos_type(), wanted) ==
      static_cast<int>(unit_enum::range_priority::DISABLE))
    return std::nullopt;
  return keep_if(in_data, [wanted](const unit* in_unit) {
    return in_unit->data() != nullptr && in_unit->data()->pos_type() == wanted;
  });
}

std::optional<util_target_using_tactics::unit_list> util_target_using_tactics::find_target_monster(
    const unit_tactics_target_data& in_data, int in_boss) const {
  return keep_if(in_data, [in_boss](const unit* in_unit) {
    if (in_unit->unit_type() != unit_enum::MONSTER) return false;
    // Any monster is accepted before the row lookup, so one without a row still counts for
    // UNIT_MONSTER_ALL. MONSTER_BIG is a separate unit type and has already been refused.
    if (in_boss < 0) return true;
    // A monster without a row is neither; a row of type -1 is no boss, so normal.
    if (unit_mgr::instance().get_unit_local_data(unit_enum::MONSTER, in_unit->index()) == nullptr) return false;
    // Keeps the unit when both sides agree: with in_boss 0 the right side is false, so only types
    // that are no boss pass.
    return monster_enum::is_boss_type(static_cast<monster_enum::type>(kind_type(in_unit))) == (in_boss == 1);
  });
}

std::optional<util_target_using_tactics::unit_list> util_target_using_tactics::find_target_hero(
    const unit_tactics_target_data& in_data, int in_hero_type) const {
  return keep_if(in_data, [in_hero_type](const unit* in_unit) {
    if (in_unit->unit_type() != unit_enum::HERO) return false;
    // A negative type short-circuits, so no kind lookup is made for the rule that accepts any
    // hero.
    return in_hero_type < 0 || kind_type(in_unit) == in_hero_type;
  });
}

std::optional<util_target_using_tactics::unit_list> util_target_using_tactics::find_target_soldier(
    const unit_tactics_target_data& in_data, int in_sub_type) const {
  return keep_if(in_data, [in_sub_type](const unit* in_unit) {
    if (in_unit->unit_type() != unit_enum::SOLDIER) return false;
    // As with heroes, a negative sub type accepts every soldier without a lookup.
    return in_sub_type < 0 || kind_type(in_unit) == in_sub_type;
  });
}

// Looks for the source in the current list, so after earlier rules it is found only if it survived
// them. A hit leaves one unit and thereby ends a rule set.
std::optional<util_target_using_tactics::unit_list> util_target_using_tactics::find_target_myself(
    const unit_tactics_target_data& in_data) const {
  const auto& list = in_data.target_list();
  const auto found = std::find(list.begin(), list.end(), in_data.src());
  // The null test is needed besides the search result, since a null source would match a null
  // entry in the list.
  if (in_data.src() == nullptr || found == list.end()) return std::nullopt;
  return unit_list{*found};
}

std::optional<util_target_using_tactics::unit_list> util_target_using_tactics::find_target_game_obj(
    const unit_tactics_target_data& in_data, std::initializer_list<int> in_indices) const {
  // The capture copies only the initializer_list handle, not its elements. That works because
  // keep_if finishes before the caller's braced list goes away; the predicate must not be stored
  // for later.
  return keep_if(in_data, [in_indices](const unit* in_unit) {
    if (in_unit->unit_type() != unit_enum::GAME_OBJ) return false;
    // The index is compared only for units of type GAME_OBJ, as other unit types may use the same
    // numbers.
    return in_indices.size() == 0 || std::find(in_indices.begin(), in_indices.end(), in_unit->index()) != in_indices.end();
  });
}

std::optional<util_target_using_tactics::unit_list> util_target_using_tactics::find_target_game_obj_tower(
    const unit_tactics_target_data& in_data) const {
  return keep_if(in_data, [](const unit* in_unit) { return game_obj_kinds::is_defense_tower(in_unit); });
}

}  // namespace ns_unit

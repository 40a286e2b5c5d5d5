/*
 * Fills callback slots on shared link singletons, so that hits, deaths, revivals, cooldowns, buffs
 * and cards reach the ability utilities. Most slots hold thin lambdas that turn references into
 * the pointers those utilities take and look up the singleton when called. The others gather facts
 * for the engine: set abilities, party heroes and worn items, read through the managers of the
 * asked team. The engine also gets slots that fire an entry by its type, build buff and skill
 * records, and place an object where a bullet hit. Connecting only assigns the slots; no ability
 * runs until one of them is called.
 */
#include "ability_engine_links.h"

#include "combat/ability_engine_links.h"
#include "combat/buff_links.h"
#include "combat/effect_enum.h"
#include "combat/particle_mgr.h"
#include "combat/unit_skill_links.h"
#include "frame/battle_mgr.h"
#include "frame/team_abstract.h"
#include "combat/hurt_links.h"
#include "combat/skill_obj_links.h"
#include "combat/skill_obj_mgr.h"
#include "combat/util_ability_after_attack.h"
#include "combat/util_ability_after_hurt.h"
#include "combat/util_ability_berserker.h"
#include "combat/util_ability_engine.h"
#include "combat/util_ability_life_triggers.h"
#include "combat/util_ability_stat.h"
#include "combat/util_ability_use.h"
#include "heroes/hero_data.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "items/card_links.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"
#include "parties/party_info_mgr.h"
#include "units/game_obj_enum.h"
#include "units/game_obj_list.h"
#include "units/unit.h"
#include "units/unit_data.h"
#include "units/unit_mgr.h"
#include "units/unit_stat.h"
#include "units/unit_links.h"

namespace client {

namespace {

// The unit that was hurt and the target of an attack come as references, so they are present. The
// attacker is a pointer and goes on just as it came, with no null check here.
void connect_hit_triggers() {
  ns_unit::hurt_links& hurt = ns_unit::hurt_links::instance();
  hurt.after_hurt = [](ns_unit::unit& io_unit, ns_unit::unit* in_from, int32_t in_damage,
                       ns_unit::unit_enum::attack_type in_attack_type, bool in_is_enable_reflect) {
    ns_unit::util_ability_after_hurt::instance().use_ability(&io_unit, in_from, in_damage, in_attack_type,
                                                             in_is_enable_reflect);
  };
  // The rectangle is handed on by address, so that pointer is good only while the caller's
  // rectangle lives; a receiver that needs it later has to copy it.
  hurt.after_attack = [](ns_unit::unit* in_from, ns_unit::unit& in_target, int32_t in_damage, bool in_is_skill_attack,
                         int32_t in_skill_index, bool in_is_main_target, int32_t in_attack, float in_attack_add_ratio,
                         float in_damage_add_ratio, float in_knock_back_distance,
                         const ns_rect::rect_center& in_hit_rect, int32_t in_bullet_index) {
    ns_unit::util_ability_after_attack::instance().use_ability(
        in_from, &in_target, in_damage, in_is_skill_attack, in_skill_index, in_is_main_target, in_attack,
        in_attack_add_ratio, in_damage_add_ratio, in_knock_back_distance, &in_hit_rect, in_bullet_index);
  };
  ns_skill_obj::skill_obj_links::instance().after_skill_sub = [](ns_unit::unit* in_from, ns_unit::unit& in_target) {
    ns_unit::util_ability_after_skill_sub::instance().use_ability(in_from, &in_target);
  };
}

// Death, revival, cooldown and berserker events of a unit go to one utility each. The buffs get
// their own pair of berserker slots, which lead to the same utility.
void connect_unit_life() {
  ns_unit::unit_links& units = ns_unit::unit_links::instance();
  units.buff_using_ability = ns_unit::buff_using_ability;
  units.do_before_dead = [](ns_unit::unit& io_unit) { ns_unit::util_ability_before_dead::instance().use_ability(&io_unit); };
  units.do_after_revival = [](ns_unit::unit& io_unit, float in_invincible_time) {
    ns_unit::util_ability_after_revival::instance().use_ability(&io_unit, in_invincible_time);
  };
  // The engine is asked by cooldown type alone. The slot's third argument is ignored, so two calls
  // that differ only in it are handled alike.
  units.use_ability_when_cooltime_end = [](ns_unit::unit& io_unit, ns_unit::cooltime_enum::type in_type, int32_t) {
    return ns_unit::util_ability_engine::instance().use_ability_when_cooltime_end(&io_unit, in_type);
  };
  // The same call as the buffs' berserker_end further down, except that this lambda drops the
  // result while the buffs' one returns it.
  units.berserker_end = [](ns_unit::unit& io_unit, int32_t in_cooltime_id, bool in_need_restore_detail) {
    ns_unit::util_ability_berserker::instance().berserker_end(&io_unit, in_cooltime_id, in_need_restore_detail);
  };
  ns_unit::buff_links& buffs = ns_unit::buff_links::instance();
  buffs.berserker_start = [](ns_unit::unit& io_unit, float in_prob, float in_duration, bool in_is_check_state) {
    return ns_unit::util_ability_berserker::instance().berserker_start(&io_unit, nullptr, in_prob, in_duration,
                                                                       in_is_check_state);
  };
  buffs.berserker_end = [](ns_unit::unit& io_unit, int32_t in_cooltime_id, bool in_is_detail_restore) {
    return ns_unit::util_ability_berserker::instance().berserker_end(&io_unit, in_cooltime_id, in_is_detail_restore);
  };
}

// Every piece count from two up to the worn one of each fulfilled set, in table order.
std::optional<std::vector<ns_ability::ability_stat_data>> set_abilities(const std::array<int32_t, 4>& in_bases) {
  // The four base indexes of the worn items go in as separate arguments; the answer is tested
  // before it is walked.
  const auto sets = ns_equipment::local_set_data::instance().find_equip_set(in_bases[0], in_bases[1], in_bases[2],
                                                                           in_bases[3]);
  std::vector<ns_ability::ability_stat_data> found;
  // No answer gives an empty list inside a filled optional, which a caller can tell apart from the
  // nullopt below.
  if (!sets) return found;
  for (const auto& set : *sets) {
    // One set without data voids the whole answer: entries already found for earlier sets are
    // dropped too.
    if (set.data() == nullptr) return std::nullopt;
    // Smaller bonuses stack with larger ones: a set_count of 4 asks for the entries of 2, 3 and 4
    // pieces, and a set_count of 1 asks for none. A count without an entry is skipped.
    for (int count = 2; count <= set.set_count(); ++count)
      if (const ns_ability::ability_stat_data* entry = set.data()->get_ability(count)) found.push_back(*entry);
  }
  return found;
}

using team_type = ns_team::team_enum::team_type;

// One party hero with its stats brought up to date for the scene and its table type and range.
std::optional<ns_unit::ability_hero_facts> hero_facts(team_type in_team, int32_t in_scene, int32_t in_hero_index) {
  using ns_unit::hero::hero_enum;
  const auto hero = ns_unit::hero::hero_info_mgr::get_info_mgr(in_team).get_item(static_cast<hero_enum::index>(in_hero_index));
  if (hero == nullptr) return std::nullopt;
  // Has to come before stat() is read below, or the facts would carry the numbers of whichever
  // scene was refreshed last.
  hero->refresh_stat(false, in_scene);
  ns_unit::ability_hero_facts facts;
  facts.hero_index = in_hero_index;
  // Without a table row the hero is still returned, with hero_type and range_type left as
  // ability_hero_facts sets them up; a row without a base_stat leaves only range_type so.
  if (const auto row = ns_unit::hero::hero_mgr::instance().get_data(in_hero_index)) {
    facts.hero_type = static_cast<int32_t>(row->type());
    if (row->base_stat() != nullptr) facts.range_type = row->base_stat()->range_type;
  }
  facts.stat = hero->stat();
  facts.lv = hero->lv();
  facts.awakening = hero->awakening();
  facts.transcedence = hero->transcedence();
  facts.star = hero->star();
  return facts;
}

// The side's party heroes of the scene's current set, in slot order; empty slots and unowned heroes left out.
std::vector<ns_unit::ability_hero_facts> party_heroes(team_type in_team, int32_t in_scene) {
  std::vector<ns_unit::ability_hero_facts> heroes;
  const auto slots = ns_party::party_info_mgr::get_info_mgr(in_team).get_party_hero_list(in_scene, -1);
  if (!slots) return heroes;
  // Zero is a valid hero index; only negative ones mark an empty slot. The result closes the gaps:
  // slots 5, -1, 7 give two entries, for heroes 5 and 7, so a position in the result is not a slot
  // number.
  for (const int32_t hero_index : *slots)
    if (const auto facts = hero_index >= 0 ? hero_facts(in_team, in_scene, hero_index) : std::nullopt)
      heroes.push_back(*facts);
  return heroes;
}

// An item that does not suit the hero keeps only part of each ability's ratio;
// without the suitability rules every item suits.
ns_unit::ability_worn_item worn_item(const ns_equipment::equipment_info& in_item, int32_t in_hero_index) {
  const ns_equipment::equipment_mgr& items = ns_equipment::equipment_mgr::instance();
  // The suitability question is asked only when the item manager has the rules for it.
  const bool is_proper = !items.knows_proper_type() || items.is_proper_type(in_item.base_data().get(), in_hero_index);
  ns_unit::ability_worn_item worn;
  worn.base_index = in_item.base_index();
  for (int at = 0; at < in_item.ability_count(); ++at) {
    // A copy, so that scaling the ratio leaves the ability stored in the item untouched. Without
    // it the ratio would shrink again on each call.
    ns_ability::ability_stat_data ability = *in_item.get_ability(at);
    // The sum equals ratio * (1 - c), where c is the constant: if c were 0.25, a ratio of 8 would
    // become 8 - 2 = 6.
    if (!is_proper)
      ability.set_ratio(ability.ratio() + ability.ratio() * -ns_equipment::equipment_enum::IMPROPER_TYPE_ABILITY_RATIO);
    worn.abilities.push_back(std::move(ability));
  }
  return worn;
}

// Nullopt means the hero has no equip record for this scene. With a record there are four entries,
// placed by equipment type, and a type with nothing worn keeps a default-made entry instead of
// closing the gap.
std::optional<std::array<ns_unit::ability_worn_item, 4>> worn_items(team_type in_team, int32_t in_scene,
                                                                   int32_t in_hero_index) {
  const auto* wear = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(in_team).get_equip_info(
      in_scene, in_hero_index, false);
  if (wear == nullptr) return std::nullopt;
  std::array<ns_unit::ability_worn_item, 4> worn;
  // The loop counter is both the equipment type asked for and the place in the array, so the size
  // of the array sets which types are read: 0 to 3.
  for (int32_t type = 0; type < static_cast<int32_t>(worn.size()); ++type)
    if (const auto item = ns_equipment_equip::equipment_equip_mgr::get_equipment_info(wear, type, in_team))
      worn[static_cast<size_t>(type)] = worn_item(*item, in_hero_index);
  return worn;
}

// A durian ball where the iron ball landed: an object of the attacker's side
// (as its searches count sides), its stats shares of the attacker's shown
// stats, living as long as the attacker's skill lasts, standing on the hit's
// bottom with a puff of dust.
bool make_obj_from_bullet(ns_unit::unit& io_from, const ns_rect::rect_center& in_hit_rect) {
  using ns_unit::game_obj::game_obj_list;
  const auto& lists = ns_unit::unit_skill_links::instance().unit_list;
  const auto team = static_cast<team_type>(io_from.team_for_find_target());
  // Null covers three cases: the unit_list link is not set, it has no list for this team, or the
  // list is not a game_obj_list.
  auto* list = lists ? dynamic_cast<game_obj_list*>(lists(team, ns_unit::unit_enum::GAME_OBJ)) : nullptr;
  const ns_unit::unit_stat* stat = io_from.stat();
  const ns_unit::unit_data* data = io_from.data();
  // All that is read from the attacker is checked before anything is made, so a failure here
  // leaves the battle as it was.
  if (list == nullptr || stat == nullptr || data == nullptr) return false;
  const game_obj_list::levels levels{io_from.squad_id(), io_from.id(), data->lv(), data->awakening_lv(),
                                     data->transcedence_lv(), data->star()};
  const ns_unit::game_obj::game_obj_stat_values stats{stat->attack(), stat->skill_attack(), stat->defense(),
                                                      stat->skill_defense(), stat->hp()};
  const auto record = list->make_data(ns_unit::game_obj::game_obj_enum::DURION_BALL, levels, {},
                                      data->skill_data().duration, true, stats, nullptr,
                                      ns_unit::unit_enum::make_type::NORMAL);
  // The list gets a raw pointer while record keeps its own hold until the function returns. A
  // missing record and a failed make_item both end in false.
  ns_unit::unit* made = record ? list->make_item(record.get(), true, true) : nullptr;
  if (made == nullptr) return false;
  // With a centre at y 3 and a half height of 1 the object stands at 2, and the dust shows at 3 -
  // 0.5 = 2.5, halfway between the bottom and the centre.
  const float bottom = in_hit_rect.center_y() - in_hit_rect.height_half();
  made->set_pos(in_hit_rect.center_x(), bottom);
  // The side is looked up by the made object's own team, not by the team value used to choose the
  // list. A side that is not found counts as having no defense line.
  const ns_team::util_team_abstract* side = battle_mgr::instance().get_util_team(made->team());
  // Called after set_pos, so the object enters the battle already standing at the landing spot.
  ns_unit::unit_mgr::instance().battle_start(made, side != nullptr && side->get_is_defense_line_exist());
  ns_particle::particle_mgr::instance().show_particle(ns_particle::particle_enum::DUST_1, in_hit_rect.center_x(),
                                                      in_hit_rect.center_y() - in_hit_rect.height_half() * 0.5f,
                                                      0.0f, 1.0f);
  return true;
}

// The skill kinds fire entries through the engine's users; the engine fires
// entries by type through the skill kinds' door and builds records with the
// skill objects' builder.
void connect_ability_users() {
  using ns_ability::ability_stat_data;
  using ns_unit::unit;
  // Captures nothing, so each slot can hold its own copy, and the engine is looked up anew at
  // every call.
  const auto engine = []() -> const ns_unit::util_ability_engine& { return ns_unit::util_ability_engine::instance(); };
  ns_unit::ability_use_links& uses = ns_unit::ability_use_links::instance();
  uses.use_skill = [engine](unit& io_unit, const ability_stat_data& in_data, bool in_is_once, bool in_is_force) {
    return engine().skill().use_skill(&io_unit, &in_data, in_is_once, in_is_force);
  };
  // The unit is the only one named here; the use_ability_buff slot below serves a buff whose
  // source and target are given separately.
  uses.use_buff = [engine](unit& io_unit, const ability_stat_data& in_data) {
    return engine().buff().use_buff(&io_unit, &in_data);
  };
  uses.use_make = [engine](unit& io_unit, const ability_stat_data& in_data) {
    return engine().make().use_make(&io_unit, &in_data, {});
  };
  uses.attack_equipment_sub = [engine](unit& io_unit, const ability_stat_data& in_data) {
    return engine().attack_equipment_sub(&io_unit, &in_data);
  };
  ns_unit::unit_links::instance().use_ability_buff = [engine](unit& io_src, unit& io_target,
                                                              const ability_stat_data& in_data) {
    return engine().buff().use_buff(&io_src, &io_target, &in_data);
  };
  ns_unit::ability_engine_links& links = ns_unit::ability_engine_links::instance();
  // use_ability answers with a number, and only 1 counts as used; every other result becomes
  // false.
  links.use_ability = [](unit& io_unit, const ability_stat_data& in_entry) {
    return ns_unit::util_ability_use::instance().use_ability(&io_unit, &in_entry) == 1;
  };
  links.ready_skill_equipment_sub = [](unit& io_unit, int32_t in_index) {
    return io_unit.ready_skill_equipment_sub(in_index);
  };
  // The builder is asked for when a record is needed, not while connecting, so the slots keep no
  // reference to it.
  const auto builder = []() -> const ns_skill_obj::util_make_skill_effect_data& {
    return ns_skill_obj::skill_obj_mgr::instance().record_builder();
  };
  // The slot carries the unit type as a plain int32_t, cast back to the enum here. The source unit
  // comes first in the slot but goes last to the builder.
  links.make_buff_record = [builder](unit* in_src, const ability_stat_data& in_entry, const ns_unit::unit_stat* in_stat,
                                     const ns_ability::ability_container* in_abilities, int32_t in_unit_type,
                                     int32_t in_unit_index) {
    return builder().make_skill_effect_data_using_ability_buff(
        &in_entry, in_stat, in_abilities, static_cast<ns_unit::unit_enum::unit_type>(in_unit_type), in_unit_index,
        in_src);
  };
  // Unlike the buff slot, this one passes no ability container, and the builder takes the unit
  // type and index ahead of the entry.
  links.make_skill_record = [builder](unit* in_src, const ability_stat_data& in_entry, const ns_unit::unit_stat* in_stat,
                                      int32_t in_unit_type, int32_t in_unit_index) {
    return builder().make_skill_effect_data_using_ability_skill(static_cast<ns_unit::unit_enum::unit_type>(in_unit_type),
                                                                 in_unit_index, &in_entry, in_stat, in_src);
  };
}

}  // namespace

// The steps fill different slots, so their order among themselves does not matter, and a second
// call would only assign the same functions again.
void connect_ability_engine_links() {
  connect_hit_triggers();
  connect_unit_life();
  connect_ability_users();
  ns_card::card_links::instance().use_ability_using_card = [](const ns_ability::ability_stat_data& in_ability,
                                                              int32_t in_team) {
    // The card slot carries the team as an int32_t; the cast expects a value of team_type and
    // checks nothing.
    return ns_unit::util_ability_engine::instance().use_ability_using_card(
        &in_ability, static_cast<ns_team::team_enum::team_type>(in_team));
  };
  ns_unit::ability_engine_links& links = ns_unit::ability_engine_links::instance();
  links.set_abilities = set_abilities;
  links.party_heroes = party_heroes;
  links.worn_items = worn_items;
  links.make_obj_from_bullet = make_obj_from_bullet;
}

}  // namespace client

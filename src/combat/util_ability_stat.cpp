/*
 * Walks the stat entries of an ability container twice and books nonzero item values as buffs on a
 * unit_stat. The first pass calls buff_stat with the item's value, or with that value times the
 * number of magic heroes in the party. The second calls buff_stat_value with an amount taken from
 * the summed attack of the party's short-range attack heroes. The first pass refuses the one
 * ability index that the second accepts, so no entry is booked by both. Both share walk_items for
 * the item loop and signed_value for the sign.
 */
#include "combat/util_ability_stat.h"

#include "abilities/ability_container.h"
#include "abilities/ability_mgr.h"
#include "combat/ability_engine_links.h"
#include "combat/converter_tables.h"
#include "units/unit_stat.h"

namespace ns_unit {

namespace {

using ab = ns_ability::ability_enum;
constexpr int32_t INFINITE_ID = ns_buff::buff_enum::ID_TYPE_INFINITY;

// Hands over just the entries whose kind is STAT. That check is what the downcast relies on, so it
// has to stay in front of the cast. Null entries and a missing index list are skipped.
template <class Fn>
void each_stat_entry(const ns_ability::ability_container& in_abilities, Fn in_fn) {
  const std::vector<int32_t>* indices = in_abilities.index_list();
  if (indices == nullptr) return;
  for (const int32_t index : *indices) {
    const ns_ability::ability_container_data* entry = in_abilities.get_item(index);
    if (entry != nullptr && entry->get_kind() == ns_ability::ability_container_data::kind::STAT)
      in_fn(index, static_cast<const ns_ability::ability_container_data_stat&>(*entry));
  }
}

// Both filters must hold, and ANY switches its filter off: range ANY with type MAGIC accepts magic
// heroes of every range.
bool matches(const ability_hero_facts& in_hero, int32_t in_range_type, int32_t in_type) {
  return (in_type == util_ability_stat::ANY || in_hero.hero_type == in_type) &&
         (in_range_type == util_ability_stat::ANY || static_cast<int32_t>(in_hero.range_type) == in_range_type);
}

// An unset hook gives an empty party, so counts and sums based on it come out as 0.
std::vector<ability_hero_facts> party_of(ns_team::team_enum::team_type in_team, int32_t in_scene_index) {
  const ability_engine_links& links = ability_engine_links::instance();
  return links.party_heroes ? links.party_heroes(in_team, in_scene_index) : std::vector<ability_hero_facts>{};
}

}  // namespace

int32_t util_ability_stat::get_hero_count(team_type in_team, int32_t in_range_type, int32_t in_type,
                                          int32_t in_scene_index) const {
  int32_t count = 0;
  for (const ability_hero_facts& hero : party_of(in_team, in_scene_index))
    if (hero.hero_index != -1 && matches(hero, in_range_type, in_type)) ++count;
  return count;
}

float util_ability_stat::get_hero_total_stat_value(team_type in_team, int32_t in_stat_index, int32_t in_range_type,
                                                   int32_t in_type, int32_t in_except_hero_index,
                                                   int32_t in_scene_index) const {
  float total = 0.0f;
  for (const ability_hero_facts& hero : party_of(in_team, in_scene_index)) {
    // Entries with hero index -1 are dropped in any case, so passing -1 as the exception leaves
    // out no further hero.
    if (hero.hero_index == -1 || hero.hero_index == in_except_hero_index || hero.stat == nullptr) continue;
    if (matches(hero, in_range_type, in_type)) total += hero.stat->get_stat_value(in_stat_index);
  }
  return total;
}

// Calls in_book once for each item and buff type whose computed value is not 0. The template body
// lives in this source file, so code elsewhere cannot instantiate it.
template <class ValueOf, class Book>
void util_ability_stat::walk_items(const ns_ability::ability_container_data_stat& in_entry, ValueOf in_value_of,
                                   Book in_book) {
  for (int i = 0; i < in_entry.count(); ++i) {
    const ns_ability::ability_container_data_stat_item* item = in_entry.get_item(i);
    if (item == nullptr) continue;
    for (const stat_enum::buff_type type : item->index_list()) {
      const float raw = item->get_buff_value(type);
      // Tested before in_value_of, which may have to walk the party. The second test drops values
      // that became 0 there, such as a bonus per magic hero in a party without one.
      if (raw == 0.0f) continue;
      const float value = in_value_of(raw);
      if (value != 0.0f) in_book(value, type, *item);
    }
  }
}

int32_t util_ability_stat::stat_of(int32_t in_ability_index) {
  return converter_ability_stat_mgr::instance().get_stat_type(in_ability_index);
}

// The ability index decides the direction, not the stored value: 0.2 of a sub type is booked as
// -0.2.
float util_ability_stat::signed_value(int32_t in_ability_index, float in_value) {
  return ns_ability::ability_mgr::is_sub_type(in_ability_index) ? -in_value : in_value;
}

util_ability_stat_ratio& util_ability_stat_ratio::instance() {
  static util_ability_stat_ratio made;
  return made;
}

// Leaves this ability to util_ability_stat_value; letting it through would also book its raw ratio
// here.
bool util_ability_stat_ratio::is_enable_buff(int32_t in_ability_index, int32_t, team_type) const {
  return in_ability_index != ab::ATK_ADD_USING_HERO_SHORT_RANGE_ATTACK_TYPE_TOTAL;
}

// Scales just the magic-hero ability: 0.05 with three magic heroes gives about 0.15, and with none
// 0, which walk_items then drops. Their range type does not matter for the count.
float util_ability_stat_ratio::calc_stat(int32_t in_ability_type, float in_default_value, team_type in_team,
                                         int32_t in_scene_index) const {
  if (in_ability_type != ab::ATK_ADD_USING_COUNT_HERO_MAGIC_TYPE) return in_default_value;
  const int32_t magic = get_hero_count(in_team, ANY, static_cast<int32_t>(hero::hero_enum::type::MAGIC), in_scene_index);
  return in_default_value * static_cast<float>(magic);
}

bool util_ability_stat_ratio::buff_stat(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                                        int32_t in_scene_index, team_type in_team) const {
  if (in_stat == nullptr || in_ability_data == nullptr) return false;
  each_stat_entry(*in_ability_data, [&](int32_t in_index, const ns_ability::ability_container_data_stat& in_entry) {
    buff_stat_internal(*in_stat, in_index, in_entry, in_scene_index, in_team);
  });
  return true;
}

bool util_ability_stat_ratio::buff_stat_internal(unit_stat& io_unit_stat, int32_t in_ability_index,
                                                 const ns_ability::ability_container_data_stat& in_entry,
                                                 int32_t in_scene_index, team_type in_team) const {
  const int32_t stat = stat_of(in_ability_index);
  // An ability that converts to no stat (-1) is left out, as is an entry without items.
  if (in_entry.count() == 0 || !is_enable_buff(in_ability_index, in_scene_index, in_team) || stat == -1) return false;
  walk_items(
      in_entry, [&](float in_raw) { return calc_stat(in_ability_index, in_raw, in_team, in_scene_index); },
      [&](float in_value, stat_enum::buff_type in_type, const ns_ability::ability_container_data_stat_item& in_item) {
        if (stat == stat_enum::MULTI) return;
        io_unit_stat.buff_stat(stat, signed_value(in_ability_index, in_value), INFINITE_ID, in_type,
                               in_item.maker_team(), in_item.maker_unit_id());
      });
  return true;
}

util_ability_stat_value& util_ability_stat_value::instance() {
  static util_ability_stat_value made;
  return made;
}

// Turns a ratio into an absolute amount: 0.1 with partners whose attack adds up to 300 gives 30. A
// total of 0 or less gives 0, so nothing is booked.
float util_ability_stat_value::calc_stat(int32_t in_ability_type, float in_ratio, team_type in_team,
                                         int32_t in_scene_index, int32_t in_unit_type, int32_t in_unit_index) const {
  if (in_ability_type != ab::ATK_ADD_USING_HERO_SHORT_RANGE_ATTACK_TYPE_TOTAL) return 0.0f;
  // A hero is left out of its own sum. For other unit types the index is not used, since it could
  // equal a party hero's index by chance and drop that hero.
  const int32_t except = in_unit_type == unit_enum::HERO ? in_unit_index : -1;
  const float total = get_hero_total_stat_value(in_team, stat_enum::ATTACK,
                                                static_cast<int32_t>(unit_enum::range_type::SHORT),
                                                static_cast<int32_t>(hero::hero_enum::type::ATTACK), except, in_scene_index);
  return total > 0.0f ? in_ratio * total : 0.0f;
}

bool util_ability_stat_value::buff_stat(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                                        int32_t in_scene_index, team_type in_team, int32_t in_unit_type,
                                        int32_t in_unit_index) const {
  if (in_stat == nullptr || in_ability_data == nullptr) return false;
  each_stat_entry(*in_ability_data, [&](int32_t in_index, const ns_ability::ability_container_data_stat& in_entry) {
    buff_stat_internal(*in_stat, in_index, in_entry, in_scene_index, in_team, in_unit_type, in_unit_index);
  });
  return true;
}

bool util_ability_stat_value::buff_stat_internal(unit_stat& io_unit_stat, int32_t in_ability_index,
                                                 const ns_ability::ability_container_data_stat& in_entry,
                                                 int32_t in_scene_index, team_type in_team, int32_t in_unit_type,
                                                 int32_t in_unit_index) const {
  const int32_t stat = stat_of(in_ability_index);
  if (in_entry.count() == 0 || in_ability_index != ab::ATK_ADD_USING_HERO_SHORT_RANGE_ATTACK_TYPE_TOTAL || stat == -1)
    return false;
  walk_items(
      in_entry,
      [&](float in_raw) {
        return calc_stat(in_ability_index, in_raw, in_team, in_scene_index, in_unit_type, in_unit_index);
      },
      [&](float in_value, stat_enum::buff_type in_type, const ns_ability::ability_container_data_stat_item& in_item) {
        if (stat == stat_enum::MULTI) return;
        io_unit_stat.buff_stat_value(stat, signed_value(in_ability_index, in_value), INFINITE_ID, in_type,
                                     in_item.maker_team(), in_item.maker_unit_id());
      });
  return true;
}

// Each pass walks the whole container on its own. Unit type and index go to the second alone,
// because it is the one that leaves a hero out of a sum.
void buff_using_ability(unit_stat& io_stat, const ns_ability::ability_container& in_abilities, int32_t in_scene_index,
                        ns_team::team_enum::team_type in_team, int32_t in_unit_type, int32_t in_unit_index) {
  util_ability_stat_ratio::instance().buff_stat(&io_stat, &in_abilities, in_scene_index, in_team);
  util_ability_stat_value::instance().buff_stat(&io_stat, &in_abilities, in_scene_index, in_team, in_unit_type,
                                                in_unit_index);
}

}  // namespace ns_unit

/*
 * Composes the texts shown on cards by filling localized templates with names, counts and
 * percentages, or by asking ability_mgr for ability texts. Each description builder first looks
 * for monster data: a monster card is described by what it summons, another card by its abilities.
 * The back and catalogue texts read the card's data row alone, while the owned text uses values at
 * the held card's level. Ratios pass through str_percent, so they are rounded alike.
 */
#include "item_screens/card/card_texts.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "abilities/ability_mgr.h"
#include "abilities/ability_paired_data.h"
#include "abilities/tactics_text.h"
#include "frame/lang_mgr.h"
#include "frame/round_half_even.h"
#include "frame/util_mgr.h"
#include "items/card_data.h"
#include "items/card_info.h"
#include "items/card_monster_data.h"
#include "units/monster_mgr.h"
#include "units/stat_summoner_data.h"

namespace ns_card_ui::texts {
namespace {

constexpr std::string_view SEPARATOR = "\n\n";

std::string text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// The ability texts joined by blank lines; empty texts are left out with their separator.
template <class Each>
std::string joined_abilities(const ns_card::card_data& in_data, Each&& in_each) {
  std::string out;
  const auto* list = in_data.ability_list();
  if (!list) return out;
  for (const auto& ability : *list) {
    if (!ability) continue;
    const std::string line = in_each(*ability);
    if (line.empty()) continue;
    // Only a second or later text gets a separator, so "a", "", "b" give "a\n\nb" with no blank
    // line at either end.
    if (!out.empty()) out += SEPARATOR;
    out += line;
  }
  return out;
}

std::string str_range(const ns_card::card_ratio_range& in_range) {
  return str_percent_range(in_range.min, in_range.max);
}

}  // namespace

std::string str_monster_count(const ns_card::card_monster_data& in_monster) {
  // The list holds views, and the count's string is a temporary that lives until this statement
  // ends; that is enough because fill returns a string of its own.
  return fill(text_of("CARD_MONSTER_DESC"),
              {ns_unit::monster::monster_mgr::instance().str_name(in_monster.monster_index()),
               std::to_string(in_monster.monster_count())});
}

void add_src_stat(const ns_card::card_monster_data& in_monster, std::string& io_str) {
  const ns_ability::ability_mgr& abilities = ns_ability::ability_mgr::instance();
  abilities.check_add_src_type(abilities.str_src_unit(in_monster.src_stat_index()), io_str);
}


std::string fill(std::string in_text, std::initializer_list<std::string_view> in_values) {
  return ns_tactics::str_format_all(std::move(in_text), in_values);
}

std::string str_percent(float in_ratio) {
  const float percent = util_mgr::instance().convert_percent(in_ratio);
  // NaN and infinity stop here, otherwise snprintf would print "nan" or "inf" on the card.
  if (!std::isfinite(percent)) return "0";
  // Already at one decimal: this only drops the float's trailing noise.
  const double rounded = number_round::round_half_even(static_cast<double>(percent) * 10.0) / 10.0;
  // Room for the largest finite float, which prints as 39 digits, with a sign and the terminator.
  char buffer[48];
  // A ratio of 0.125 becomes 12.5, then 125, then 12.5 again: not whole, so one decimal is
  // printed. A ratio of 1.5 ends at 150 and takes the whole form.
  if (rounded == std::floor(rounded))
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
  else
    std::snprintf(buffer, sizeof buffer, "%.1f", rounded);
  return buffer;
}

std::string str_percent_range(float in_min, float in_max) {
  const std::string min = str_percent(in_min);
  const std::string max = str_percent(in_max);
  // The printed texts are compared, not the floats, so ends that differ by less than one decimal
  // place can show also collapse into one value.
  return min == max ? min : fill("{0}~{1}", {min, max});
}

std::string str_back_desc(const ns_card::card_data& in_data) {
  if (const ns_card::card_monster_data* monster = in_data.monster_data()) {
    std::string out = str_monster_count(*monster);
    add_src_stat(*monster, out);
    // The values fill the placeholders by position, so this order (attack, defense, skill attack,
    // skill defense, hp) has to match the localized text. str_owned_desc passes the same order to
    // "SUMMON_RATIO".
    const std::string ratios =
        fill(text_of("SUMMON_RATIO2"), {str_range(monster->attack()), str_range(monster->defense()),
                                        str_range(monster->skill_attack()), str_range(monster->skill_defense()),
                                        str_range(monster->hp())});
    return out + fill("\n\n{0}\n", {ratios});
  }
  const ns_ability::ability_mgr& abilities = ns_ability::ability_mgr::instance();
  return joined_abilities(in_data, [&](const auto& in_ability) {
    const std::string line = abilities.str_ability_minmax_using_data(&in_ability, -1, "", false, false);
    // An empty text stays empty so that joined_abilities drops it; with the dash added it would
    // count as a line.
    return line.empty() ? line : "- " + line;
  });
}

std::string str_catalogue_desc(const ns_card::card_data& in_data) {
  if (const ns_card::card_monster_data* monster = in_data.monster_data()) return str_monster_count(*monster);
  const ns_ability::ability_mgr& abilities = ns_ability::ability_mgr::instance();
  return joined_abilities(in_data, [&](const auto& in_ability) {
    return abilities.str_ability_minmax_using_data(&in_ability, -1, "", true, false);
  });
}

std::string str_owned_desc(ns_card::card_info& in_card) {
  const ns_card::card_data* data = in_card.card_data_row();
  if (!data) return std::string();
  if (const ns_card::card_monster_data* monster = data->monster_data()) {
    std::string out = str_monster_count(*monster);
    // Without ratios for the level the parenthesized line is left out, and the count and source
    // stat still appear.
    if (const std::optional<ns_unit::stat_summoner_data> ratios = in_card.stat_summoner_using_level()) {
      const std::string line = fill(
          text_of("SUMMON_RATIO"),
          {str_percent(ratios->attack_ratio()), str_percent(ratios->defense_ratio()),
           str_percent(ratios->skill_attack_ratio()), str_percent(ratios->skill_defense_ratio()),
           str_percent(ratios->hp_ratio())});
      out += fill("\n({0})", {line});
    }
    // The source stat comes after the ratios here, whereas str_back_desc puts it before them.
    add_src_stat(*monster, out);
    return out;
  }
  const auto ability = in_card.ability_using_level();
  return ns_ability::ability_mgr::instance().str_ability_using_data(ability.get(), -1, -1, "", false, false);
}

}  // namespace ns_card_ui::texts

/*
 * Turns a summon request into make data through the request's monster list. The request is checked
 * first, then the monster's row supplies the base stats and the ratios the request leaves open.
 * The stats are built from those ratios and the summoner's values, and handed to the list together
 * with the live duration. The summoner's abilities can raise a ratio or override the duration.
 */
#include "units/util_make_data.h"

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "units/monster_list.h"
#include "units/monster_mgr.h"
#include "units/stat_round.h"
#include "units/unit_base_stat.h"

namespace ns_unit::monster {

namespace {

using make_type = unit_enum::make_type;
using ability = ns_ability::ability_enum;

bool is_summon_make_type(make_type in_type) {
  return in_type == make_type::SUMMON_USING_ATTACK || in_type == make_type::SUMMON_USING_SKILL ||
         in_type == make_type::SUMMON_USING_ABILITY || in_type == make_type::DROOBY ||
         in_type == make_type::MONSTER_CARD;
}

// Zero counts as a given ratio: base 0 with a row ratio of 1.5 gives 0, while base -1 gives 1.5.
float own_or_row(float in_base, float in_row) { return in_base >= 0.0f ? in_base : in_row; }

// A summoner without abilities reads as ratio 0, so it adds no bonus and does not trigger the
// duration override.
float ability_ratio(const ns_ability::ability_container* in_abilities, ability::index in_index) {
  return in_abilities != nullptr ? in_abilities->get_ratio(static_cast<int32_t>(in_index), true) : 0.0f;
}

}  // namespace

int32_t util_make_data::get_stat_value(float in_value, float in_ratio) {
  return round_half_even_int(in_value * in_ratio);
}

util_make_data::ratios util_make_data::make_ratios(const summon_request& in_request, const monster_data& in_row) {
  const ratios& base = in_request.base_ratios;
  const ratios& add = in_request.add_ratios;
  ratios made{own_or_row(base.attack, in_row.attack_ratio()) + add.attack,
              own_or_row(base.skill_attack, in_row.skill_attack_ratio()) + add.skill_attack,
              own_or_row(base.defense, in_row.defense_ratio()) + add.defense,
              own_or_row(base.skill_defense, in_row.skill_defense_ratio()) + add.skill_defense,
              own_or_row(base.hp, in_row.hp_ratio()) + add.hp};
  // The bonus is a further share of the summoner's attack: 0.7 with a bonus of 0.1 makes 0.8.
  // Skill attack is not raised.
  if (monster_mgr::is_slime(in_request.monster_index))
    made.attack += ability_ratio(in_request.summoner_abilities, ability::SLIME_ATK_ADD);
  if (in_request.monster_index == monster_enum::SKELETON)
    made.defense += ability_ratio(in_request.summoner_abilities, ability::SKELETON_DEF_ADD);
  return made;
}

std::shared_ptr<unit_stat> util_make_data::make_stat_using_unit(int32_t, const unit_base_stat* in_base_stat,
                                                               const unit_stat& in_summoner_stat,
                                                               const ratios& in_ratios) {
  auto made = std::make_shared<unit_stat>();
  made->set_using_base_stat(in_base_stat);
  const auto share = [&](stat_enum::index in_stat, float in_ratio) {
    // The summoner's value is read now and stored as a rounded number, so later changes to the
    // summoner do not reach this stat. A value of 101 at ratio 0.25 is stored as 25.
    made->set_origin_value(in_stat, static_cast<float>(get_stat_value(in_summoner_stat.get_stat_value(in_stat), in_ratio)));
  };
  share(stat_enum::ATTACK, in_ratios.attack);
  share(stat_enum::SKILL_ATTACK, in_ratios.skill_attack);
  share(stat_enum::DEFENSE, in_ratios.defense);
  share(stat_enum::SKILL_DEFENSE, in_ratios.skill_defense);
  share(stat_enum::HP, in_ratios.hp);
  return made;
}

std::unique_ptr<monster_make_data> util_make_data::make_data_using_summon(const summon_request& in_request) const {
  // Summoner stats are required even when use_summoner_stat is false and they would not be read.
  if (!is_summon_make_type(in_request.make_type) || in_request.monster_index < 0 || in_request.list == nullptr ||
      in_request.summoner_stat == nullptr)
    return nullptr;
  const auto row = monster_mgr::instance().get_data(in_request.monster_index);
  if (!row) return nullptr;
  // Stays null when the summoner's stats are not to be used, and the list receives that null.
  std::shared_ptr<const unit_stat> stat;
  if (in_request.use_summoner_stat)
    stat = make_stat_using_unit(in_request.monster_index, row->base_stat(), *in_request.summoner_stat,
                                make_ratios(in_request, *row));
  // A positive ability ratio replaces the requested duration with -1, the same value a request
  // holds by default.
  const float live_duration =
      ability_ratio(in_request.summoner_abilities, ability::SUMMONER_DURATION_INFINITY) > 0.0f
          ? -1.0f
          : in_request.live_duration;
  return in_request.list->make_data(in_request.monster_index, in_request.squad_id, in_request.summoner_lv, -1,
                                    in_request.make_type, in_request.summoner_id, std::move(stat), live_duration,
                                    in_request.additional_info_list);
}

}  // namespace ns_unit::monster

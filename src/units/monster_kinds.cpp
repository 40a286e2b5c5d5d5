/*
 * Gives three special monsters their own use of the extra list in the make data. set_unit_info
 * reads the numbers during init and stores them; refresh_ability or set_attack_target acts on them
 * later, so init has to come first. A number that is missing or unreadable becomes a value that
 * leaves its effect off.
 */
#include "units/monster_kinds.h"

#include <any>
#include <optional>

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "abilities/ability_stat_data.h"
#include "frame/battle_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit_kind_links.h"
#include "units/unit_mgr.h"

namespace ns_unit::monster {

namespace {

using ability = ns_ability::ability_enum;
constexpr int32_t TARGET_MYSELF = ns_skill::skill_enum::MYSELF;

// A null list counts as empty, so callers need no check of their own.
std::size_t count_of(const logic::enums::obj_list& in_list) { return in_list ? in_list->size() : 0; }

// A number of the list as float; none for a missing item or another kind.
std::optional<float> number_at(const logic::enums::obj_list& in_list, std::size_t in_position) {
  if (count_of(in_list) <= in_position) return std::nullopt;
  const std::any& item = (*in_list)[in_position];
  // any_cast matches the exact stored type and does not convert, so each number type has to be
  // tried in turn; a string, for instance, gives none.
  if (const auto* f = std::any_cast<float>(&item)) return *f;
  if (const auto* d = std::any_cast<double>(&item)) return static_cast<float>(*d);
  if (const auto* i = std::any_cast<int32_t>(&item)) return static_cast<float>(*i);
  return std::nullopt;
}

// Callers pass -1.0f for the part they do not use: the agro entry has no duration and the shield
// has no range circle.
ns_ability::ability_stat_data on_myself(ability::index in_index, float in_duration, float in_range_circle) {
  return ns_ability::ability_stat_data(in_index, 1.0f, 1.0f, -1.0f, in_duration, -1.0f, in_range_circle,
                                       TARGET_MYSELF, -1);
}

}  // namespace

bool monster_dwarf::set_unit_info(const logic::enums::obj_list& in_additional_info_list) {
  // A dwarf from the pool keeps nothing of its previous life.
  agro_range_ = -1.0f;
  invincible_duration_ = 0.0f;
  // Both numbers or neither: with one item the dwarf keeps the defaults just set. init ignores the
  // false, so the dwarf is still made.
  if (count_of(in_additional_info_list) < 2) return false;
  agro_range_ = number_at(in_additional_info_list, 0).value_or(-1.0f);
  invincible_duration_ = number_at(in_additional_info_list, 1).value_or(0.0f);
  return true;
}

bool monster_dwarf::refresh_ability(const monster_data& in_row) {
  // The base call must come first: it empties the ability container and would wipe an entry added
  // earlier. Its success also guarantees the brain and container used below.
  if (!monster::refresh_ability(in_row)) return false;
  if (agro_range_ > 0.0f) {
    const auto agro = on_myself(ability::AGRO, -1.0f, agro_range_);
    brain()->ability_data()->refresh_ability(&agro, false, stat_enum::ETC, this);
  }
  const unit_kind_links& links = unit_kind_links::instance();
  if (invincible_duration_ > 0.0f && links.use_ability)
    links.use_ability(*this, on_myself(ability::INVINCIBLE_DWARF_AFTER_SUMMON, invincible_duration_, -1.0f));
  return true;
}

bool monster_slime_black::set_unit_info(const logic::enums::obj_list& in_additional_info_list) {
  // Overwritten on each init, so a reused slime without a number falls back to 0 and does not go
  // berserk.
  berserker_duration_ = number_at(in_additional_info_list, 0).value_or(0.0f);
  return true;
}

bool monster_slime_black::refresh_ability(const monster_data& in_row) {
  if (!monster::refresh_ability(in_row)) return false;
  const unit_kind_links& links = unit_kind_links::instance();
  if (berserker_duration_ > 0.0f && links.start_berserker) links.start_berserker(*this, berserker_duration_);
  return true;
}

// Walking plays the run animation.
bool monster_martin_mini::ani_walk() { return ani_run(); }

// A reserved target takes precedence over the requested one, once.
bool monster_martin_mini::set_attack_target(unit* in_target) {
  if (target_id_reserved_ >= 0) {
    const ns_team::util_team_abstract* opponents =
        battle_mgr::instance().get_util_team(unit_mgr::get_opponent_team(team()));
    unit* reserved = opponents != nullptr ? opponents->get_unit_using_id(target_id_reserved_) : nullptr;
    // Cleared whether or not the unit was found, so later calls follow the requested target; when
    // it is not found, this call does too.
    target_id_reserved_ = -1;
    if (reserved != nullptr) in_target = reserved;
  }
  return monster::set_attack_target(in_target);
}

bool monster_martin_mini::set_unit_info(const logic::enums::obj_list& in_additional_info_list) {
  const std::optional<float> id = number_at(in_additional_info_list, 0);
  // The id passes through float, which holds whole numbers exactly up to 16777216, so an id such
  // as 4001 survives.
  target_id_reserved_ = id ? static_cast<int32_t>(*id) : -1;
  return true;
}

}  // namespace ns_unit::monster

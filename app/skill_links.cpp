/*
 * Binds the skill manager, the skill factories and the summon maker to the links that abilities
 * and units call through. The closures hold no data of their own: they look up the singleton on
 * each call, so they can be set before the skill table has content. Lookups that find nothing come
 * back as empty optionals. Entries go into three shared link sets, and unit_links is filled partly
 * by connect_skill_kinds and partly by connect_skill_links itself.
 */
#include "skill_links.h"

#include "abilities/ability_links.h"
#include "combat/skill_mgr.h"
#include "combat/skill_use_links.h"
#include "combat/unit_skill_factory.h"
#include "combat/util_skill_make.h"
#include "combat/util_buff_restore.h"
#include "combat/util_summon_make.h"
#include "units/unit.h"
#include "units/unit_links.h"

namespace client {

namespace {

// Copies the three values an ability needs out of the row, so the ability side never holds the row
// itself. An unknown skill index gives an empty optional.
std::optional<ns_ability::skill_row_view> skill_row_of(int32_t in_skill_index) {
  const auto row = ns_skill::skill_mgr::get_data(in_skill_index);
  if (!row) return std::nullopt;
  return ns_ability::skill_row_view{static_cast<ns_team::team_enum::team_type>(row->target_team()),
                                    row->buff_index(), row->action_type()};
}

void connect_skill_texts(ns_ability::ability_links& io_links) {
  // A small getter without captures, copied into each text link below. It asks for the manager at
  // call time, and since it is held by value nothing refers back to this function's locals.
  const auto skills = []() -> const ns_skill::skill_mgr& { return ns_skill::skill_mgr::instance(); };
  io_links.skill_name = [skills](int32_t in_skill_index) { return skills().str_name(in_skill_index); };
  io_links.str_prob = [skills](float in_prob) { return skills().str_prob(in_prob); };
  io_links.str_range = [skills](float in_range) { return skills().str_range(in_range); };
  io_links.str_range_circle = [skills](int32_t in_target_type, float in_range_circle) {
    return skills().str_range_circle(in_target_type, in_range_circle);
  };
  io_links.str_target_type = [skills](int32_t in_target_type, int32_t in_team) {
    return skills().str_target_type(in_target_type, in_team);
  };
  // io_str is the caller's string, passed by reference down to the manager, so changes made there
  // reach the caller directly.
  io_links.check_add_range_type2 = [skills](float in_range, float in_range_circle, std::string& io_str) {
    return skills().check_add_range_type2(in_range, in_range_circle, io_str);
  };
}

std::optional<ns_ability::summon_view> summon_of(int32_t in_ability_index) {
  // Builds the full summon data but keeps just its type and index; the rest is released on return.
  // An ability that yields no summon data gives an empty optional.
  const auto made = ns_unit::util_summon_make().make_summon_data(in_ability_index);
  if (!made) return std::nullopt;
  return ns_ability::summon_view{made->unit_type(), made->unit_index()};
}

// The skill kinds: made by kind for a unit, the unit's own kind, and its own use.
void connect_skill_kinds() {
  ns_unit::skill_use_links& uses = ns_unit::skill_use_links::instance();
  uses.make_unit_skill = ns_unit::unit_skill_factory::make;
  ns_unit::unit_links& units = ns_unit::unit_links::instance();
  // The skill index is read from the unit at the moment of the call, so a unit whose index has
  // changed gets the skill it has now.
  units.make_unit_skill = [](ns_unit::unit& io_unit, bool in_need_delay) {
    return ns_unit::util_skill_make::instance().make_unit_skill(&io_unit, io_unit.skill_index(), in_need_delay);
  };
  units.use_skill = ns_unit::unit_skill_factory::use_own_skill;
  units.skill_facts = ns_unit::unit_skill_factory::skill_facts;
}

}  // namespace

void connect_skill_links() {
  connect_skill_kinds();
  ns_ability::ability_links& abilities = ns_ability::ability_links::instance();
  abilities.skill_row = skill_row_of;
  abilities.make_summon_data = summon_of;
  connect_skill_texts(abilities);
  ns_unit::unit_links::instance().check_skill_exception = [](int32_t in_skill_index, float in_ratio, float in_prob,
                                                              float in_cooltime, int32_t in_target_type,
                                                              float in_range_circle) {
    return ns_skill::skill_mgr::instance().check_exception(in_skill_index, in_ratio, in_prob, in_cooltime,
                                                           in_target_type, in_range_circle);
  };
  // The buff row is found again from the timer type by the restore itself.
  ns_unit::unit_links::instance().status_restore = [](ns_unit::unit& io_unit, int32_t, ns_unit::cooltime_enum::type in_type,
                                                      int32_t in_cooltime_id) {
    // The second argument, left unnamed above, is dropped; the restore works from the unit, the
    // timer type and the cooltime id.
    ns_unit::util_buff_restore::instance().buff_end(io_unit, in_type, in_cooltime_id);
  };
}

}  // namespace client

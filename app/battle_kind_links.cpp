// The monsters and battlefield objects joined to the client: their tables'
// load and text steps, their catalogues with the unit manager, the monster
// answers that summons, cards and the world map ask for, and the hero
// tactics filter of skill targets, and what the kinds add from the skills,
// abilities and team-wide buffs when they rebuild their stats.
#include "battle_kind_links.h"

#include "abilities/ability_container.h"
#include "abilities/ability_mgr.h"
#include "combat/buff_links.h"
#include "combat/skill_mgr.h"
#include "combat/util_ability_berserker.h"
#include "combat/util_ability_engine.h"
#include "combat/util_ability_refresh.h"
#include "combat/util_ability_use.h"
#include "frame/scene_mgr.h"
#include "combat/skill_target_links.h"
#include "combat/skill_use_links.h"
#include "items/card_links.h"
#include "world_map/map_mgr_links.h"
#include "world_map/world_map_links.h"
#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "units/game_obj_catalogue.h"
#include "units/unit.h"
#include "units/game_obj_local_data.h"
#include "units/monster_catalogue.h"
#include "units/monster_local_data.h"
#include "units/unit_local_data.h"
#include "units/unit_kind_links.h"
#include "units/unit_mgr.h"
#include "units/util_target_using_tactics.h"

namespace client {
namespace {

// The table takes part in loading and text refresh, while the unit manager reaches monsters
// through the catalogue.
void connect_monsters() {
  auto& table = ns_unit::monster::local_data::instance();
  table_load_order::instance().join(table);
  // Capturing by reference is sound here because table names the singleton itself, which outlives
  // this function.
  text_refresh_order::instance().join(text_refresh_order::MONSTER, [&table] { return table.reset_str(); });
  // Static because the unit manager is given its address; an ordinary local would leave that
  // pointer dangling on return.
  static const ns_unit::monster::monster_catalogue catalogue;
  ns_unit::unit_mgr::instance().set_catalogue(ns_unit::unit_enum::MONSTER, &catalogue);
}

void connect_game_objs() {
  auto& table = ns_unit::game_obj::local_data::instance();
  table_load_order::instance().join(table);
  text_refresh_order::instance().join(text_refresh_order::GAME_OBJ, [&table] { return table.reset_str(); });
  // Static for the same reason as the monster catalogue: its address is handed out.
  static const ns_unit::game_obj::game_obj_catalogue catalogue;
  ns_unit::unit_mgr::instance().set_catalogue(ns_unit::unit_enum::GAME_OBJ, &catalogue);
}

// Each lambda looks up its manager when asked, so these slots can be filled before the monster
// table is loaded.
void connect_monster_answers() {
  using ns_unit::monster::monster_mgr;
  ns_unit::skill_use_links& summons = ns_unit::skill_use_links::instance();
  summons.random_normal_monster_index = [] { return monster_mgr::instance().get_random_normal_monster_index(); };
  summons.random_boss_index = [] { return monster_mgr::instance().get_random_boss_index(true); };
  ns_card::card_links& cards = ns_card::card_links::instance();
  cards.is_boss_monster = [](int32_t in_index) { return monster_mgr::instance().is_boss(in_index); };
  // Only monsters can refuse a knock back: any other unit type answers true before the monster
  // manager is asked, since its index would mean nothing there.
  ns_unit::buff_links::instance().is_knock_back_enable = [](const ns_unit::unit& in_unit) {
    return in_unit.unit_type() != ns_unit::unit_enum::MONSTER ||
           monster_mgr::instance().is_knock_back_enable(in_unit.index());
  };
  // An index without a row answers -1, as the monster_type slot below does, so callers must be
  // ready for a negative value.
  cards.boss_ingredient_index = [](int32_t in_index) {
    const auto row = monster_mgr::instance().get_data(in_index);
    return row ? row->boss_ingredient_index() : -1;
  };
  map::map_mgr_links::instance().monster_type = [](int32_t in_index) {
    const auto row = monster_mgr::instance().get_data(in_index);
    return row ? static_cast<int32_t>(row->type()) : -1;
  };
  // Goes through the unit manager, not the monster manager, because the caller also names the unit
  // type.
  map::world_map_links::instance().is_boss = [](int32_t in_type, int32_t in_index) {
    return ns_unit::unit_mgr::instance().is_boss(static_cast<ns_unit::unit_enum::unit_type>(in_type), in_index);
  };
}

void connect_skill_tactics() {
  ns_unit::skill_target_links::instance().tactics_find =
      [](ns_unit::unit& in_src, const std::vector<ns_unit::unit*>& in_candidates, int32_t in_action,
         bool in_is_in_squad) -> std::optional<std::vector<ns_unit::unit*>> {
    // Without rules the answer is nullopt, meaning that no tactics apply. That differs from an
    // empty list, which says that tactics ran and picked nobody.
    const ns_tactics::tactics_info* rules = ns_unit::unit_mgr::instance().get_tactics_info(&in_src, in_action);
    if (rules == nullptr) return std::nullopt;
    return ns_unit::util_target_using_tactics::instance().find_target(
        &in_src, &in_candidates, rules, static_cast<ns_tactics::tactics_enum::action>(in_action), in_is_in_squad);
  };
}

// Gives -1 while there is no scene manager. The rebuild links ask at the moment of use, so they
// follow the scene of that moment.
int32_t battle_scene_now() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr ? scenes->current_battle_scene_index_for_party() : -1;
}

// Can be null in two ways, with no brain or with a brain that returns no container, so callers
// either check it or pass the null on.
ns_ability::ability_container* abilities_of(const ns_unit::unit& in_unit) {
  return in_unit.brain() != nullptr ? in_unit.brain()->ability_data() : nullptr;
}

// A passive skill's ability joins a monster's own container only when it is not team-wide.
int32_t passive_ability_of_skill(int32_t in_skill_index) {
  const auto row = ns_skill::skill_mgr::get_data(in_skill_index);
  // The order matters: the row is tested before it is read, and a negative ability index is turned
  // away before the ability manager is asked about it. All three cases answer -1.
  if (!row || row->ability_index() < 0 || ns_ability::ability_mgr::is_global_buff(row->ability_index())) return -1;
  return row->ability_index();
}

// The side's team-wide buffs the unit now carries as abilities, applied to its stats.
void add_team_wide_stat_buffs(ns_unit::unit& io_unit) {
  ns_unit::unit_mgr::instance().refresh_buff_stat(io_unit.team(), battle_scene_now(),
                                                  static_cast<int32_t>(io_unit.unit_type()), io_unit.index(),
                                                  io_unit.stat(), abilities_of(io_unit), false);
}

// These slots are separate steps of a rebuild, and the order in which they run is left to the unit
// kinds that call them.
void connect_kind_rebuilds() {
  ns_unit::unit_kind_links& links = ns_unit::unit_kind_links::instance();
  links.add_skill_abilities = [](ns_unit::unit& io_unit) {
    const ns_unit::unit_local_data* row =
        ns_unit::unit_mgr::instance().get_unit_local_data(io_unit.unit_type(), io_unit.index());
    if (row == nullptr) return;
    // The abilities are worked out from the table row's base_stat, not from the unit's current
    // stats, and go into the unit's own container.
    ns_unit::util_ability_refresh::instance().refresh_ability_using_skill(row->base_stat(), abilities_of(io_unit),
                                                                         io_unit.team(), io_unit.id());
  };
  links.passive_ability_of_skill = passive_ability_of_skill;
  links.add_team_wide_abilities = [](ns_unit::unit& io_unit) {
    ns_unit::unit_mgr::instance().refresh_global_buff_ability(&io_unit, battle_scene_now());
  };
  links.add_team_wide_stat_buffs = add_team_wide_stat_buffs;
  // The result is dropped, so a caller of this slot cannot tell whether the ability was used.
  links.use_ability = [](ns_unit::unit& io_unit, const ns_ability::ability_stat_data& in_data) {
    ns_unit::util_ability_use::instance().use_ability(&io_unit, &in_data);
  };
  links.use_ability_skill = [](ns_unit::unit& io_maker, ns_unit::unit& io_target, int32_t in_ability_index) {
    const ns_ability::ability_container* abilities = abilities_of(io_maker);
    // The entry is looked up in the maker's container, not the target's. If the container or the
    // entry is missing, nothing happens and the caller is not told.
    const ns_ability::ability_stat_data* entry =
        abilities != nullptr ? abilities->get_ability_stat_data(in_ability_index) : nullptr;
    if (entry != nullptr)
      ns_unit::util_ability_engine::instance().skill().use_skill_using_target(&io_maker, entry, &io_target, false,
                                                                             false);
  };
  // Starts with a probability of 1.0 and the last flag false, so only the duration is the caller's
  // choice.
  links.start_berserker = [](ns_unit::unit& io_unit, float in_duration) {
    ns_unit::util_ability_berserker::instance().berserker_start(&io_unit, nullptr, 1.0f, in_duration, false);
  };
}

}  // namespace

// Each step fills its own slots and none reads what another has set.
void connect_battle_kind_links() {
  connect_monsters();
  connect_game_objs();
  connect_monster_answers();
  connect_skill_tactics();
  connect_kind_rebuilds();
}

}  // namespace client

/*
 * Supplies the callbacks through which combat code gets summon data for monsters, battlefield
 * objects and heroes, plus lists of candidate indices, bullet positions and team buff ratios.
 * Skills and attacks name the summoning unit and, for monsters and objects, the list to fill;
 * abilities bring a record of facts about the maker, and the list is looked up from the maker's
 * team. The monster and object paths end in their manager's make_data_using_summon, and a request
 * that does not fit its list gives null. Hero and ability summons read unit_skill_links::unit_list
 * at call time, so it must be set before they run.
 */
#include "skill_kind_links.h"

#include "combat/ability_engine_links.h"
#include "combat/global_buff_ability_mgr.h"
#include "combat/unit_attack_links.h"
#include "combat/unit_skill_links.h"
#include "heroes/hero_list_abstract.h"
#include "heroes/hero_local_data.h"
#include "units/game_obj_list.h"
#include "units/game_obj_make_data.h"
#include "units/game_obj_mgr.h"
#include "units/monster_list.h"
#include "units/monster_local_data.h"
#include "units/monster_mgr.h"
#include "units/unit.h"
#include "units/unit_links.h"

namespace client {

namespace {

using ns_unit::unit_enum;
using ns_unit::monster::monster_mgr;

// Every row of the monster table that passes the test, in table order.
template <typename Test>
std::vector<int32_t> monster_indices(Test in_test) {
  std::vector<int32_t> found;
  const std::vector<int32_t>* keys = ns_unit::monster::local_data::instance().index_list();
  // With no index list the result is an empty vector, which a caller cannot tell from a table
  // where nothing passed the test.
  if (keys == nullptr) return found;
  for (const int32_t key : *keys)
    if (in_test(key)) found.push_back(key);
  return found;
}

// Answers a skill's monster summon. The caller gives the list as its base type, and the monster
// manager needs the monster one; a null or differently typed list fails the cast and ends in null
// before the manager is asked.
std::unique_ptr<ns_unit::unit_make_data> monster_summon(const ns_unit::summon_make_args& in_args) {
  auto* list = dynamic_cast<ns_unit::monster::monster_list_abstract*>(in_args.list);
  if (list == nullptr) return nullptr;
  // Filled by position: attack, skill attack, defence, skill defence, health. A swapped pair would
  // still compile and give the summon the wrong bonuses.
  const ns_unit::monster::util_make_data::ratios added{in_args.atk_ratio, in_args.skill_atk_ratio, in_args.def_ratio,
                                                        in_args.skill_def_ratio, in_args.hp_ratio};
  return monster_mgr::instance().make_data_using_summon(in_args.index, in_args.maker, list, added,
                                                        in_args.live_duration, in_args.use_maker_stat,
                                                        in_args.additional_info, in_args.make_type);
}

// A skill's ghost look arrives as the skill kinds' record; the ghost object reads its own.
logic::enums::obj_list as_object_info(const logic::enums::obj_list& in_info) {
  // A null or empty list has no first entry to inspect, so it goes through as it came.
  if (!in_info || in_info->empty()) return in_info;
  // The pointer form of any_cast gives null on another type instead of throwing. A first entry
  // that is not a ghost record therefore leaves the list unchanged.
  const auto* look = std::any_cast<ns_unit::ghost_summon_info>(&in_info->front());
  if (look == nullptr) return in_info;
  // The list is held by a shared pointer, so the replacement is made in a copy; writing into the
  // original would change it for its other holders. Entries after the first are carried over
  // untouched.
  auto converted = std::make_shared<std::vector<std::any>>(*in_info);
  converted->front() = ns_unit::game_obj::game_obj_ghost_data(look->unit_type, look->unit_index, look->atk_ratio);
  return converted;
}

// The battlefield-object counterpart of monster_summon: the same arguments are gathered into one
// request, after the list has passed its type check.
std::unique_ptr<ns_unit::unit_make_data> game_obj_summon(const ns_unit::summon_make_args& in_args) {
  using ns_unit::game_obj::game_obj_mgr;
  game_obj_mgr::summon_request request;
  request.list = dynamic_cast<ns_unit::game_obj::game_obj_list*>(in_args.list);
  if (request.list == nullptr) return nullptr;
  request.use_stat_ratio = in_args.use_maker_stat;
  // The same positional order as the monster ratios: attack, skill attack, defence, skill defence,
  // health.
  request.buff_ratios = {in_args.atk_ratio, in_args.skill_atk_ratio, in_args.def_ratio, in_args.skill_def_ratio,
                         in_args.hp_ratio};
  request.live_duration = in_args.live_duration;
  // The extra information goes through the ghost conversion first, because the object side reads
  // game_obj_ghost_data and not the skill's record.
  request.additional_info_list = as_object_info(in_args.additional_info);
  request.make_type = in_args.make_type;
  return game_obj_mgr::instance().make_data_using_summon(in_args.index, in_args.maker, std::move(request));
}

std::vector<int32_t> pickable_heroes() {
  std::vector<int32_t> found;
  const auto rows = ns_unit::hero::local_data::instance().get_pick_enable_hero_list(-1, false, true);
  // No result from the hero table becomes an empty list, and null rows inside a result are
  // skipped, so the indices returned come from real rows.
  if (!rows) return found;
  for (const auto& row : *rows)
    if (row) found.push_back(row->hero_index());
  return found;
}

// The summoner's side's hero list, as the battle sides hand it out.
std::unique_ptr<ns_unit::unit_make_data> hero_summon(ns_unit::unit& in_maker, int32_t in_hero_index, int32_t in_lv) {
  // Bound by reference and tested on each call, so a list provider set after connecting is still
  // picked up. While none is set, the summon gives null.
  const auto& lists = ns_unit::unit_skill_links::instance().unit_list;
  if (!lists) return nullptr;
  auto* heroes = dynamic_cast<ns_unit::hero::hero_list_abstract*>(lists(in_maker.team(), unit_enum::HERO));
  if (heroes == nullptr) return nullptr;
  auto made = heroes->make_data(in_hero_index, in_lv);
  if (!made) return nullptr;
  // The hero list returns its data by value in a holder, but the link promises an owning pointer
  // to the base type. The data is moved into a new heap object, and made must not be read
  // afterwards.
  return std::make_unique<ns_unit::hero::hero_make_data>(std::move(*made));
}

// An ability's summon record: the maker's facts into the maker's side's list of that type.
ns_unit::unit_list_abstract* side_list(const ns_unit::summon_record_args& in_args) {
  const auto& lists = ns_unit::unit_skill_links::instance().unit_list;
  // Null when no provider is set or there is no maker; take_maker then turns that into a refusal.
  return lists && in_args.maker != nullptr ? lists(in_args.maker->team, in_args.unit_type) : nullptr;
}

// The maker's side's list of the request's kind and the maker's stats and abilities.
template <typename List, typename Request>
bool take_maker(Request& io_request, const ns_unit::summon_record_args& in_args) {
  // The request's list decides the result, but the maker is dereferenced on the next lines
  // whatever the cast gave. The maker must therefore be non-null on entry, which
  // ability_summon_record checks first. After a false result the request is half filled and is to
  // be dropped.
  io_request.list = dynamic_cast<List*>(side_list(in_args));
  io_request.summoner_stat = in_args.maker->stat;
  io_request.summoner_abilities = in_args.maker->ability_data;
  return io_request.list != nullptr;
}

std::shared_ptr<ns_unit::unit_make_data> monster_record(const ns_unit::summon_record_args& in_args) {
  ns_unit::monster::util_make_data::summon_request request;
  if (!take_maker<ns_unit::monster::monster_list_abstract>(request, in_args)) return nullptr;
  const ns_unit::summon_maker_facts& maker = *in_args.maker;
  request.monster_index = in_args.unit_index;
  request.make_type = unit_enum::make_type::SUMMON_USING_ABILITY;
  request.squad_id = maker.squad_id;
  request.summoner_lv = maker.lv;
  // Of the added ratios, the ability record supplies just the attack one; the others stay as the
  // request was created.
  request.add_ratios.attack = in_args.attack_add_ratio;
  request.summoner_id = maker.maker_id;
  request.live_duration = in_args.life_time;
  // Every number is wrapped as an int32_t inside std::any, so a reader has to cast to exactly that
  // type to get it back.
  request.additional_info_list = std::make_shared<std::vector<std::any>>(in_args.additional_info.begin(),
                                                                         in_args.additional_info.end());
  return monster_mgr::instance().make_data_using_summon(request);
}

// The ability side gives a ghost's look as three numbers: unit type, unit index, attack ratio.
logic::enums::obj_list object_info_of(const ns_unit::summon_record_args& in_args) {
  const std::vector<int32_t>& info = in_args.additional_info;
  // The size test guards the three reads below. For a ghost, {1, 205, 80} becomes unit type 1,
  // index 205 and ratio 80.0; entries past the third are ignored. Another object index, or fewer
  // than three numbers, gives a null list.
  if (in_args.unit_index != ns_unit::game_obj::game_obj_enum::GHOST || info.size() < 3) return nullptr;
  return std::make_shared<std::vector<std::any>>(
      std::vector<std::any>{ns_unit::game_obj::game_obj_ghost_data(info[0], info[1], static_cast<float>(info[2]))});
}

std::shared_ptr<ns_unit::unit_make_data> game_obj_record(const ns_unit::summon_record_args& in_args) {
  using ns_unit::game_obj::game_obj_mgr;
  game_obj_mgr::summon_request request;
  if (!take_maker<ns_unit::game_obj::game_obj_list>(request, in_args)) return nullptr;
  const ns_unit::summon_maker_facts& maker = *in_args.maker;
  request.index = in_args.unit_index;
  // Positional again: squad, maker id, level, then the three growth values. Keep this order in
  // step with the request's levels struct.
  request.levels = {maker.squad_id, maker.maker_id, maker.lv, maker.awakening, maker.transcedence, maker.star};
  // Fixed to true on the ability path, while the skill path takes it from the caller's
  // use_maker_stat.
  request.use_stat_ratio = true;
  request.live_duration = in_args.life_time;
  request.additional_info_list = object_info_of(in_args);
  request.make_type = unit_enum::make_type::SUMMON_USING_ABILITY;
  return game_obj_mgr::instance().make_data_using_summon(request);
}

std::shared_ptr<ns_unit::unit_make_data> ability_summon_record(const ns_unit::summon_record_args& in_args) {
  // This check comes before the dispatch because both record builders read through the maker
  // pointer. Unit types other than monster and battlefield object, heroes included, end in null.
  if (in_args.maker == nullptr) return nullptr;
  if (in_args.unit_type == unit_enum::MONSTER) return monster_record(in_args);
  if (in_args.unit_type == unit_enum::GAME_OBJ) return game_obj_record(in_args);
  return nullptr;
}

void connect_unit_skill_catalogues() {
  ns_unit::unit_skill_links& links = ns_unit::unit_skill_links::instance();
  links.make_monster_summon = monster_summon;
  links.make_game_obj_summon = game_obj_summon;
  links.random_boss_index = [](bool in_is_enable_passive_boss) {
    return monster_mgr::instance().get_random_boss_index(in_is_enable_passive_boss);
  };
  // Boss slimes are left out, so a random choice from this list cannot bring in a boss.
  links.slime_indices = [] {
    return monster_indices(
        [](int32_t in_index) { return monster_mgr::is_slime(in_index) && !monster_mgr::instance().is_boss(in_index); });
  };
  links.pickable_hero_indices = pickable_heroes;
  // The hero summon goes into unit_links, not into the unit_skill_links that take the other
  // entries here.
  ns_unit::unit_links::instance().make_hero_summon_data = hero_summon;
}

void connect_unit_skill_battle_reads() {
  ns_unit::unit_skill_links& links = ns_unit::unit_skill_links::instance();
  // A unit can be without a view; it then reports no bullet positions instead of reading through
  // null.
  links.skill_bullet_pos_list = [](ns_unit::unit& in_unit) {
    return in_unit.view() != nullptr ? in_unit.view()->skill_bullet_pos_list() : std::vector<engine::vec2>{};
  };
  // A side-wide value: the ratio for that unit type of the side, index 0 as for the side itself.
  links.team_ability_ratio = [](int32_t in_scene_index, ns_team::team_enum::team_type in_team, int32_t in_unit_type,
                                int32_t in_ability_index) {
    // The braces form the buff's key: for team value 1 and unit type 3 it is {1, 3, 0, -1, -1, -1,
    // -1}. The link takes the scene before the ability, get_ratio the ability before the scene.
    return ns_global_buff::global_buff_ability_mgr::instance().get_ratio(
        in_ability_index, in_scene_index, {static_cast<int32_t>(in_team), in_unit_type, 0, -1, -1, -1, -1});
  };
}

void connect_attack_summons() {
  ns_unit::unit_attack_links& links = ns_unit::unit_attack_links::instance();
  // An attack's summon differs from a skill's in its fixed choices: no added ratios, the maker's
  // stats in use, no extra information, and its own make type. The list arrives by reference, so
  // the cast fails only when it is not a monster list.
  links.make_summon_data = [](int32_t in_monster_index, ns_unit::unit& in_owner, ns_unit::unit_list_abstract& in_list,
                              float in_live_duration) -> std::unique_ptr<ns_unit::unit_make_data> {
    auto* list = dynamic_cast<ns_unit::monster::monster_list_abstract*>(&in_list);
    if (list == nullptr) return nullptr;
    return monster_mgr::instance().make_data_using_summon(in_monster_index, &in_owner, list, {}, in_live_duration,
                                                          true, nullptr,
                                                          unit_enum::make_type::SUMMON_USING_ATTACK);
  };
  links.monster_pos_type = [](int32_t in_monster_index) {
    const auto row = monster_mgr::instance().get_data(in_monster_index);
    // An unknown monster and a negative value in the table both become NONE; 0 and above are cast
    // as they stand.
    return row && row->pos_type() >= 0 ? static_cast<unit_enum::pos_type>(row->pos_type()) : unit_enum::pos_type::NONE;
  };
  links.martin_index_list = [] {
    return monster_indices(
        [](int32_t in_index) { return monster_mgr::is_martin(in_index) && !monster_mgr::instance().is_boss(in_index); });
  };
}

}  // namespace

void connect_skill_kind_links() {
  connect_unit_skill_catalogues();
  connect_unit_skill_battle_reads();
  connect_attack_summons();
  // Abilities have a link set of their own, and their one entry splits by unit type inside
  // ability_summon_record.
  ns_unit::ability_engine_links::instance().make_summon_record = ability_summon_record;
}

}  // namespace client

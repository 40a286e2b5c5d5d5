/*
 * Answers rule questions about units and unit kinds, and makes the few changes that go with them,
 * such as starting a unit in battle. A kind question goes from type and index to a catalogue and
 * then to its static row; when a catalogue is not set, the answer is a neutral value such as
 * false, -1 or an empty string, so catalogues have to be registered first. Questions about other
 * live units go through battle_mgr to the side that holds them. refresh_pos_rect keeps a unit's
 * map cell in step with the record of its side.
 */
#include "units/unit_mgr.h"

#include <algorithm>
#include <cmath>

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "abilities/tactics_info.h"
#include "abilities/tactics_info_mgr.h"
#include "frame/battle_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit.h"
#include "units/unit_catalogue.h"
#include "ui/tutorial_mgr.h"
#include "units/unit_links.h"
#include "units/unit_local_data.h"
#include "units/world_rect_mgr.h"

namespace ns_unit {

namespace {

// The word serves as a folder name in resource paths. Other types give null, which the path
// builders turn into an empty string.
const char* type_word(unit_enum::unit_type in_type) {
  switch (in_type) {
    case unit_enum::HERO: return "hero";
    case unit_enum::SOLDIER: return "soldier";
    case unit_enum::GAME_OBJ: return "game_obj";
    case unit_enum::MONSTER: return "monster";
    default: return nullptr;
  }
}

}  // namespace

unit_mgr& unit_mgr::instance() {
  static unit_mgr mgr;
  return mgr;
}

// The type is used as an array index, so values outside HERO to MONSTER are refused. Only the
// pointer is kept: the catalogue has to outlive its registration, and passing null clears the
// slot.
bool unit_mgr::set_catalogue(unit_enum::unit_type in_type, const unit_catalogue* in_catalogue) {
  if (in_type < unit_enum::HERO || in_type > unit_enum::MONSTER) return false;
  catalogues_[static_cast<std::size_t>(in_type)] = in_catalogue;
  return true;
}

const unit_catalogue* unit_mgr::catalogue(unit_enum::unit_type in_type) const {
  if (in_type < unit_enum::HERO || in_type > unit_enum::MONSTER) return nullptr;
  return catalogues_[static_cast<std::size_t>(in_type)];
}

// Null covers both a missing catalogue and an index for which the catalogue has no row, so callers
// need to test just one pointer.
const unit_local_data* unit_mgr::get_unit_local_data(unit_enum::unit_type in_type, int32_t in_index) const {
  const unit_catalogue* kinds = catalogue(in_type);
  return kinds != nullptr ? kinds->get_local_data(in_index) : nullptr;
}

const unit_local_data* unit_mgr::local_data_of(const unit* in_unit) const {
  return in_unit != nullptr ? get_unit_local_data(in_unit->unit_type(), in_unit->index()) : nullptr;
}

// The -1 marks an unknown kind and is not a speed. is_enable_move asks for a value above 0, so
// unknown kinds and kinds with speed 0 both count as immobile.
float unit_mgr::get_origin_move_vel(unit_enum::unit_type in_type, int32_t in_index) const {
  const unit_local_data* kind = get_unit_local_data(in_type, in_index);
  return kind != nullptr && kind->base_stat() != nullptr ? kind->base_stat()->move_speed : -1.0f;
}

bool unit_mgr::is_enable_move(unit_enum::unit_type in_type, int32_t in_index) const {
  return get_origin_move_vel(in_type, in_index) > 0.0f;
}

bool unit_mgr::is_enable_move(const unit* in_unit) const {
  return in_unit != nullptr && is_enable_move(in_unit->unit_type(), in_unit->index());
}

bool unit_mgr::is_enable_attack(const unit* in_unit) const {
  const unit_local_data* kind = local_data_of(in_unit);
  if (kind == nullptr || kind->base_stat() == nullptr) return false;
  const float interval = kind->base_stat()->attack_speed;
  // attack_speed is treated as an interval here. Values below 0 and values from
  // ATTACK_INTERVAL_MAX upwards mean that the kind does not attack, while 0 itself passes.
  return interval >= 0.0f && interval < ATTACK_INTERVAL_MAX;
}

// The two big types are bosses by type alone and need no catalogue. A MONSTER depends on its
// catalogue's answer, and for the remaining types the result is false without a lookup.
bool unit_mgr::is_boss(unit_enum::unit_type in_type, int32_t in_index) const {
  if (in_type == unit_enum::MONSTER_BIG || in_type == unit_enum::MONSTER_BIG_OBJ) return true;
  const unit_catalogue* kinds = in_type == unit_enum::MONSTER ? catalogue(in_type) : nullptr;
  return kinds != nullptr && kinds->is_boss(in_index);
}

bool unit_mgr::is_boss(const unit* in_unit) const {
  return in_unit != nullptr && is_boss(in_unit->unit_type(), in_unit->index());
}

bool unit_mgr::is_drooby(const unit* in_unit) const {
  return in_unit != nullptr && is_drooby(in_unit->unit_type(), in_unit->index());
}

// in_type is a plain number here and is only compared, not cast, so any value may be passed.
bool unit_mgr::is_drooby(int32_t in_type, int32_t in_index) const {
  const unit_catalogue* kinds = in_type == unit_enum::MONSTER ? catalogue(unit_enum::MONSTER) : nullptr;
  return kinds != nullptr && kinds->is_drooby(in_index);
}

// kinds can be non-null only if in_unit was non-null, and the dereference in the return relies on
// that. Keep the null test first in the condition.
bool unit_mgr::is_bomb_type(const unit* in_unit) const {
  const unit_catalogue* kinds = in_unit != nullptr && in_unit->unit_type() == unit_enum::MONSTER
                                    ? catalogue(unit_enum::MONSTER) : nullptr;
  return kinds != nullptr && kinds->is_bomb(in_unit->index());
}

bool unit_mgr::is_dwarf(const unit* in_unit) const {
  const unit_catalogue* kinds = in_unit != nullptr && in_unit->unit_type() == unit_enum::MONSTER
                                    ? catalogue(unit_enum::MONSTER) : nullptr;
  return kinds != nullptr && kinds->is_dwarf(in_unit->index());
}

// Asks the catalogue of whichever type is passed, so unlike is_bomb_type it is not limited to
// monsters.
bool unit_mgr::is_tanker(unit_enum::unit_type in_type, int32_t in_index) const {
  const unit_catalogue* kinds = catalogue(in_type);
  return kinds != nullptr && kinds->is_tanker(in_index);
}

// Returns -1 when the type has no catalogue.
int32_t unit_mgr::get_kind_sub_type(unit_enum::unit_type in_type, int32_t in_index) const {
  const unit_catalogue* kinds = catalogue(in_type);
  return kinds != nullptr ? kinds->sub_type(in_index) : -1;
}

// Both arguments are plain numbers, so negative ones are turned away before the cast. A type above
// MONSTER passes this test but is stopped in catalogue, which ends in an empty name.
std::string unit_mgr::str_unit_name(int32_t in_type, int32_t in_index) const {
  if (in_type < 0 || in_index < 0) return {};
  const unit_local_data* kind = get_unit_local_data(static_cast<unit_enum::unit_type>(in_type), in_index);
  return kind != nullptr ? kind->name() : std::string();
}

// A GROUND attacker does not reach a SKY target, and a SKY attacker reaches nothing but SKY
// targets; these pairs give DISABLE and the rest HIGH.
int unit_mgr::calc_range_type_priority(unit_enum::attack_pos_type in_src_attack_pos_type,
                                       unit_enum::pos_type in_dest_pos_type) {
  using apt = unit_enum::attack_pos_type;
  const bool dest_sky = in_dest_pos_type == unit_enum::pos_type::SKY;
  if ((in_src_attack_pos_type == apt::GROUND && dest_sky) || (in_src_attack_pos_type == apt::SKY && !dest_sky))
    return static_cast<int>(unit_enum::range_priority::DISABLE);
  return static_cast<int>(unit_enum::range_priority::HIGH);
}

// Missing units or unit data count as out of reach, so a caller can pass a target without testing
// it first.
int unit_mgr::calc_range_type_priority(const unit* in_src, const unit* in_dest) {
  if (in_src == nullptr || in_dest == nullptr || in_src->data() == nullptr || in_dest->data() == nullptr)
    return static_cast<int>(unit_enum::range_priority::DISABLE);
  return calc_range_type_priority(in_src->data()->attack_pos_type(), in_dest->data()->pos_type());
}

// Values other than MY_TEAM, NONE included, map to MY_TEAM, so test for a real side first if the
// difference matters.
ns_team::team_enum::team_type unit_mgr::get_opponent_team(ns_team::team_enum::team_type in_team) {
  return in_team == ns_team::team_enum::MY_TEAM ? ns_team::team_enum::ENEMY_TEAM : ns_team::team_enum::MY_TEAM;
}

bool unit_mgr::is_enable_attack_sky(unit_enum::attack_pos_type in_type) {
  return in_type == unit_enum::attack_pos_type::BOTH || in_type == unit_enum::attack_pos_type::SKY;
}

// GROUND_AND_SKY counts as ground, so in is_enable_attack_tower_unit such a unit does not pass by
// position alone and needs long range.
bool unit_mgr::is_ground_type(unit_enum::pos_type in_type) {
  return in_type == unit_enum::pos_type::GROUND || in_type == unit_enum::pos_type::GROUND_AND_SKY;
}

// GROUND_AND_SKY on one of the two sides is enough for a match.
bool unit_mgr::is_same_pos_type(unit_enum::pos_type in_src, unit_enum::pos_type in_dest) {
  const auto both = unit_enum::pos_type::GROUND_AND_SKY;
  return in_src == both || in_dest == both || in_src == in_dest;
}

// Not symmetric: SHORT against LONG is true, while LONG against SHORT and SHORT against SHORT are
// false.
bool unit_mgr::is_near_range(unit_enum::range_type in_src, unit_enum::range_type in_dest) {
  return in_src == unit_enum::range_type::SHORT && in_dest != unit_enum::range_type::SHORT;
}

bool unit_mgr::is_same_squad(const unit* in_src, const unit* in_dest) {
  if (in_src == nullptr || in_dest == nullptr) return false;
  return in_src == in_dest || in_src->squad_id() == in_dest->squad_id();
}

bool unit_mgr::is_enable_attack_tower_unit(const unit* in_src) {
  if (in_src == nullptr || in_src->data() == nullptr) return false;
  return in_src->data()->range_type() == unit_enum::range_type::LONG || !is_ground_type(in_src->data()->pos_type());
}

bool unit_mgr::is_bomb_attack(unit_enum::damage_type in_type) {
  using dt = unit_enum::damage_type;
  switch (in_type) {
    case dt::BOMB1: case dt::BOMB2: case dt::BOMB_SMALL: case dt::BOMB_BIG: case dt::BOMB_BLUE:
    case dt::PARTICLE_BOMB_RED: case dt::PARTICLE_BOMB_BLUE: return true;
    default: return false;
  }
}

// SKILL_DPS counts only when the caller asks for it; the three other skill types count either way.
bool unit_mgr::is_skill_attack(unit_enum::attack_type in_type, bool in_is_dps_include) {
  if (in_type == unit_enum::SKILL_DPS) return in_is_dps_include;
  return in_type == unit_enum::SKILL || in_type == unit_enum::SKILL_UNABLE_DODGE || in_type == unit_enum::SKILL_DIRECT;
}

// A null unit yields 0, which cannot be told apart from a real position, so test the unit
// beforehand where that matters.
float unit_mgr::new_pos_x_from_unit_forward(const unit* in_unit) {
  return in_unit != nullptr ? new_pos_x_from_unit_forward(in_unit->team(), in_unit->right(), in_unit->left()) : 0.0f;
}

float unit_mgr::new_pos_x_from_unit_back(const unit* in_unit) {
  return in_unit != nullptr ? new_pos_x_from_unit_back(in_unit->team(), in_unit->right(), in_unit->left()) : 0.0f;
}

// Forward is towards larger x for MY_TEAM and towards smaller x otherwise. For a unit with left
// edge 2 and right edge 4 the result is 4 plus PLACE_GAP for MY_TEAM and 2 minus PLACE_GAP for the
// enemy.
float unit_mgr::new_pos_x_from_unit_forward(ns_team::team_enum::team_type in_team, float in_right, float in_left) {
  return in_team == ns_team::team_enum::MY_TEAM ? in_right + PLACE_GAP : in_left - PLACE_GAP;
}

float unit_mgr::new_pos_x_from_unit_back(ns_team::team_enum::team_type in_team, float in_right, float in_left) {
  return in_team == ns_team::team_enum::MY_TEAM ? in_left - PLACE_GAP : in_right + PLACE_GAP;
}

// A leader is a HERO without a maker, so a hero made by another unit does not count. The unit
// itself is tested first, which saves the squad lookup; otherwise the first match in the squad
// list decides. The answer is the kind index, not the unit id.
int32_t unit_mgr::get_leader_index(const unit* in_unit) const {
  if (in_unit == nullptr) return -1;
  const auto leads = [](const unit* in_each) { return in_each->unit_type() == unit_enum::HERO && in_each->maker_id() < 0; };
  if (leads(in_unit)) return in_unit->index();
  const ns_team::util_team_abstract* side = battle_mgr::instance().get_util_team(in_unit->team());
  if (side == nullptr) return -1;
  for (const unit* each : side->get_unit_list_in_squad(in_unit, true, true))
    if (leads(each)) return each->index();
  return -1;
}

// A MONSTER with variant normal and file name slime gives unit/monster/normal/slime. One missing
// part empties the whole path, so callers only have to test for an empty string.
std::string unit_mgr::get_file_path_internal(unit_enum::unit_type in_type, const std::string& in_variant,
                                             const std::string& in_filename) {
  const char* word = type_word(in_type);
  if (word == nullptr || in_variant.empty() || in_filename.empty()) return {};
  return std::string("unit/") + word + "/" + in_variant + "/" + in_filename;
}

std::string unit_mgr::get_file_path(unit_enum::unit_type in_type, int32_t in_index) const {
  const unit_local_data* kind = get_unit_local_data(in_type, in_index);
  return kind != nullptr ? get_file_path_internal(in_type, "normal", kind->filename()) : std::string();
}

// Built from the index and not from the file name: HERO with index 3 gives figure/hero/3. The row
// must still exist, so an unknown index gives an empty string.
std::string unit_mgr::get_figure_name(unit_enum::unit_type in_type, int32_t in_index) const {
  const unit_local_data* kind = get_unit_local_data(in_type, in_index);
  const char* word = type_word(in_type);
  if (kind == nullptr || word == nullptr) return {};
  return std::string("figure/") + word + "/" + std::to_string(in_index);
}

bool unit_mgr::battle_start(unit* in_unit, bool in_is_exist_defense_line) const {
  if (in_unit == nullptr || !reset_basic_state(in_unit, true, in_is_exist_defense_line)) return false;
  // refresh_pos_rect informs the side only when the cell differs from the stored one, so the cell
  // kept from before is reset first.
  if (in_unit->data() != nullptr) in_unit->data()->reset_pos_rect();
  refresh_pos_rect(in_unit);
  return true;
}

// True means that the unit has entered another cell. Its own data is updated first; then the side
// receives both the old and the new index, which is why prev is read before the change. Without a
// side the unit's own index still changes.
bool unit_mgr::refresh_pos_rect(unit* in_unit) const {
  if (in_unit == nullptr || in_unit->data() == nullptr) return false;
  const int32_t prev = in_unit->data()->pos_rect_index();
  const int32_t index = logic::world_rect_mgr::instance().get_index(in_unit->x(), in_unit->y());
  if (index == prev) {
    // A move within the cell: its readers' kept reads are stale.
    in_unit->data()->touch_pos_rect();
    return false;
  }
  in_unit->data()->set_pos_rect_index(index);
  if (ns_team::util_team_abstract* side = battle_mgr::instance().get_util_team(in_unit->team()))
    side->set_pos_rect(in_unit->id(), prev, index);
  return true;
}

// Finds the unit whose id equals the tower id, which stands for the whole tower. Units outside a
// tower, and cubes whose main unit the side cannot supply, stand for themselves, so the result is
// null only for a null argument.
unit* unit_mgr::get_main_unit(unit* in_unit) const {
  if (in_unit == nullptr || in_unit->data() == nullptr || !in_unit->is_defense_cube()) return in_unit;
  const unit_data& record = *in_unit->data();
  if (record.tower_id_ < 0 || record.id_ == record.tower_id_) return in_unit;
  const ns_team::team_abstract* side = battle_mgr::instance().get_team(in_unit->team());
  unit* bottom = side != nullptr ? side->get_unit(record.tower_id_) : nullptr;
  return bottom != nullptr ? bottom : in_unit;
}

bool unit_mgr::check_exception_pos_y(unit* in_unit) const {
  constexpr float TOP_GAP = 0.5f;
  constexpr float LOWEST_Y = -2.0f;
  if (in_unit == nullptr || in_unit->data() == nullptr) return false;
  const unit_data& record = *in_unit->data();
  // A tower unit other than the one whose id is the tower id is left where it is.
  if (record.tower_id_ >= 0 && record.id_ != record.tower_id_) return false;
  const float top = logic::world_rect_mgr::instance().world_pos_top();
  // With top 10, height 2 and y 9 the unit would reach 11, so y becomes 7.5 and the gap of 0.5
  // stays free above it. The lower limit is applied afterwards and wins when both cannot hold.
  if (in_unit->y() + in_unit->height() > top) in_unit->set_y(top - (in_unit->height() + TOP_GAP));
  if (in_unit->y() < LOWEST_Y) in_unit->set_y(LOWEST_Y);
  return true;
}

// The given height is the base only if summoner and summoned share a position type; otherwise a
// fixed height for the new type replaces it. The count then spreads the units: 1 gives the base
// minus one step, 2 the base plus two steps, 3 the base itself and 4 the base plus three steps. A
// count below 1 leaves the base unchanged.
float unit_mgr::new_pos_y_when_summon(float in_default_pos_y, int32_t in_count, unit_enum::pos_type in_summoner_pos_type,
                                      unit_enum::pos_type in_pos_type) {
  float base = in_default_pos_y;
  if (in_summoner_pos_type != in_pos_type) base = in_pos_type == unit_enum::pos_type::SKY ? SUMMON_SKY_Y : SUMMON_GROUND_Y;
  if (in_count < 1) return base;
  const float pairs = SUMMON_Y_STEP * static_cast<float>(in_count / 2);
  return base + pairs + (in_count % 2 == 1 ? -SUMMON_Y_STEP : SUMMON_Y_STEP);
}

// The maker is looked up on the unit's own side. Null can mean that the unit has no maker or that
// the side did not find it.
unit* unit_mgr::get_maker(const unit* in_unit) const {
  if (in_unit == nullptr || in_unit->maker_id() < 0) return nullptr;
  const ns_team::team_abstract* side = battle_mgr::instance().get_team(in_unit->team());
  return side != nullptr ? side->get_unit(in_unit->maker_id()) : nullptr;
}

// A unit with a maker follows the maker's tactics, so the index passed on is the maker's while the
// team is the unit's own. If the maker is not found, the unit decides for itself. A dead decider
// or one that is not a HERO has no tactics, and a side other than MY_TEAM has them only in a PvP
// scene.
ns_tactics::tactics_info* unit_mgr::get_tactics_info(const unit* in_unit, int in_action) const {
  if (in_unit == nullptr) return nullptr;
  const unit* maker = get_maker(in_unit);
  const unit* deciding = maker != nullptr ? maker : in_unit;
  if (deciding->is_dead() || deciding->unit_type() != unit_enum::HERO) return nullptr;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr) return nullptr;
  const bool my = in_unit->team() == ns_team::team_enum::MY_TEAM;
  if (!my && !battle_mgr::instance().in_pvp_scene()) return nullptr;
  return ns_tactics::tactics_info_mgr::get_battle_tactics_info(in_unit->team(), scenes->current_battle_scene_index(),
                                                               deciding->index(), in_action);
}

// Returns 0 when the unit has no tactics record, so callers need no null test.
int unit_mgr::get_tactics_type(const unit* in_unit, int in_action, int in_order) const {
  const ns_tactics::tactics_info* info = get_tactics_info(in_unit, in_action);
  return info != nullptr ? info->get_type(in_order) : 0;
}

bool unit_mgr::check_tuto_after_attack(const unit* in_unit) {
  if (in_unit == nullptr || !need_check_tuto_after_attack_ || in_unit->team() != ns_team::team_enum::MY_TEAM ||
      in_unit->data() == nullptr)
    return false;
  // Cleared before the scene is examined, so the check is spent by the first attack that gets this
  // far, whether or not a tutorial starts.
  need_check_tuto_after_attack_ = false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr || scenes->current_scene_index() != ns_scene::scene_enum::GAME) return false;
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  // The skill tutorial has precedence. The movement tutorial gets its turn only if that one does
  // not start and the last stage was of the defense type; with the hook unset, -1 stands in for
  // the battle type.
  if (tutorials.start(ns_tutorial::tutorial_enum::HERO_SKILL, false)) return true;
  const unit_links& links = unit_links::instance();
  const int battle_type = links.last_played_stage_battle_type ? links.last_played_stage_battle_type() : -1;
  return battle_type == STAGE_BATTLE_TYPE_DEFENSE && tutorials.start(ns_tutorial::tutorial_enum::TACTICS_ALL_MOVE, false);
}

// The reduction is held between 0 and SKILL_COOLTIME_REDUCE_MAX, so a negative ratio cannot
// lengthen the wait. If 0.2 lies within that cap, a time of 10 becomes 8, or SKILL_COOLTIME_MIN if
// that is larger. Without ability data the time comes back untouched, with no minimum applied.
float unit_mgr::get_skill_cooltime(float in_origin_time, const ns_ability::ability_container* in_ability_data) const {
  if (in_ability_data == nullptr) return in_origin_time;
  const float ratio = std::clamp(
      in_ability_data->get_ratio(ns_ability::ability_enum::SKILL_COOLTIME_RATIO_REDUCE, true), 0.0f,
      SKILL_COOLTIME_REDUCE_MAX);
  return std::max(in_origin_time * (1.0f - ratio), SKILL_COOLTIME_MIN);
}

}  // namespace ns_unit

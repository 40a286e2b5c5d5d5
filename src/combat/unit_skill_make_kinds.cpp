/*
 * Holds the summoning skills: which unit each one makes, how many, and with what bonuses. A
 * constructor fixes the rule (unit type, table index, limits, when it may be used), while
 * `make_obj` works out the count and ratios of one use and passes on to `make_obj_internal`. The
 * ratios travel through members that `make_data` reads, so they must be set before that call.
 * `make_data` fills the summon arguments and gives them to a maker from the links; without a maker
 * or owner it answers null.
 */
#include "combat/unit_skill_make_kinds.h"

#include <any>

#include "abilities/ability_container.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "units/unit.h"
#include "units/unit_links.h"
#include "units/unit_mgr.h"
#include "units/util_unit.h"

namespace ns_unit {

namespace {

using ab = ns_ability::ability_enum;
using idx = ns_skill::skill_enum::index;
using on = make_obj_rule::enablement;
using scene = ns_scene::scene_enum;

// Kind indices of the monster and battlefield-object tables these skills make.
namespace monster_index {
// These are keys into the data tables, so they must change together with the table rows.
constexpr int32_t BALL = 3;
constexpr int32_t SLIME_HEDGEHOG = 21;
constexpr int32_t SLIME_KING = 29;
constexpr int32_t SKELETON_ARCHER = 60;
constexpr int32_t MARTIN_MINI = 66;
constexpr int32_t DWARF = 67;
}  // namespace monster_index
namespace game_obj_index {
constexpr int32_t GHOST = 6;
constexpr int32_t SWORD_SPIRIT = 8;
constexpr int32_t POBI_GHOST = 9;
}  // namespace game_obj_index
constexpr int32_t SOLDIER_GAIL = 11;
constexpr int32_t HERO_TIRN = 31;
constexpr int32_t CINEMA_SLIME_USES = 2;
constexpr int32_t FIRE_MOUNTAIN_PASSIVE_BOSS_LV = 5;
constexpr float CINEMA_DWARF_X = 6.5f;
// The places run downwards in steps of 0.8; the intro makes one dwarf for each entry.
constexpr float CINEMA_DWARF_Y[] = {0.6f, -0.2f, -1.0f, -1.8f};

int32_t skill(idx in_skill) { return static_cast<int32_t>(in_skill); }

// The values are matched to the rule's fields by position, so the order must follow its
// declaration. Only the random boss and random hero set the last flag.
make_obj_rule rule(unit_enum::unit_type in_type, int32_t in_index, int32_t in_max, int32_t in_per_use,
                   bool in_is_forward, on in_enabled, bool in_is_drooby_on_user = false) {
  return {in_type, in_index, in_max, in_per_use, in_is_forward, in_enabled, in_is_drooby_on_user};
}

int current_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the answer is NONE, so the tests for a certain scene fail and the
  // ordinary path runs.
  return scenes != nullptr ? scenes->current_scene_index() : scene::NONE;
}

int current_battle_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr ? scenes->current_battle_scene_index() : scene::NONE;
}

// Extras travel untyped, so order and exact type are a contract with the reader: a float stored
// here can only be taken out as a float, not as a double.
logic::enums::obj_list values(std::vector<std::any> in_values) {
  return std::make_shared<std::vector<std::any>>(std::move(in_values));
}

// Uniformly one of the list; -1 for an empty one.
int32_t pick(const std::vector<int32_t>& in_list) {
  if (in_list.empty()) return -1;
  // The upper end passed is the size itself and must be exclusive: a list of three needs 0, 1 or
  // 2.
  const int32_t at = util_mgr::instance().random_value(0, static_cast<int32_t>(in_list.size()));
  return in_list[static_cast<size_t>(at)];
}

}  // namespace

// --- monsters and objects -----------------------------------------------------------------

unit_skill_make_monster::unit_skill_make_monster(unit* in_unit, int32_t in_skill_index, bool in_need_delay,
                                                 const make_obj_rule& in_rule)
    : unit_skill_make_obj(in_unit, in_skill_index, in_need_delay, in_rule) {}

unit_skill_make_obj::make_data_ptr unit_skill_make_monster::make_data(
    const logic::enums::obj_list& in_additional_info) {
  const auto& maker = unit_skill_links::instance().make_monster_summon;
  // Calling an empty function object would throw, so a missing maker is answered with null.
  if (!maker || unit_ == nullptr) return nullptr;
  summon_make_args args = summon_args(unit_index(), in_additional_info);
  // Only the attack ratio comes from the kind; the other arguments stay as `summon_args` gave
  // them.
  args.atk_ratio = atk_ratio_;
  return maker(args);
}

unit_skill_make_game_obj::unit_skill_make_game_obj(unit* in_unit, int32_t in_skill_index, bool in_need_delay,
                                                   const make_obj_rule& in_rule)
    : unit_skill_make_obj(in_unit, in_skill_index, in_need_delay, in_rule) {}

unit_skill_make_obj::make_data_ptr unit_skill_make_game_obj::make_data(
    const logic::enums::obj_list& in_additional_info) {
  const auto& maker = unit_skill_links::instance().make_game_obj_summon;
  if (!maker || unit_ == nullptr) return nullptr;
  summon_make_args args = summon_args(unit_index(), in_additional_info);
  args.atk_ratio = atk_buff_ratio_;
  args.def_ratio = def_buff_ratio_;
  args.hp_ratio = hp_buff_ratio_;
  // -1 stands for no time limit and has to pass, so the "not set" range starts at -2: 10 and -1
  // are handed on, while -2 keeps what `summon_args` chose.
  if (duration_ > -2.0f) args.live_duration = duration_;
  return maker(args);
}

// --- monster kinds ----------------------------------------------------------------------------

unit_skill_make_slime_hedgehog::unit_skill_make_slime_hedgehog(unit* in_unit, bool in_need_delay)
    : unit_skill_make_monster(in_unit, skill(idx::MAKE_SLIME_HEDGEHOG), in_need_delay,
                              rule(unit_enum::MONSTER, monster_index::SLIME_HEDGEHOG, 2, 2, true, on::ALWAYS)) {}

// Makes two hedgehogs per use, except early in the intro, where a single slime king appears. Both
// get the berserker duration as their extra, 0 without an ability container.
int unit_skill_make_slime_hedgehog::make_obj() {
  if (unit_ == nullptr || unit_->data() == nullptr) return 0;
  const auto* abilities = owner_abilities();
  const float berserk = abilities != nullptr ? abilities->get_duration(ab::SLIME_BLACK_BERSERKER, false) : 0.0f;
  // True for use counts 0 and 1; from 2 on the intro makes hedgehogs as well.
  if (current_scene() == scene::STORY_CINEMA_INTRO && unit_->data()->use_skill_count() < CINEMA_SLIME_USES) {
    // The limits are lowered too, so that the king comes alone.
    max_count_ = max_count_one_time_ = 1;
    unit_index_ = monster_index::SLIME_KING;
    return make_obj_internal(1, values({berserk}));
  }
  // The intro branch overwrites the limits and the index on this same object, so all three are put
  // back before an ordinary use.
  reset_max_count();
  max_count_one_time_ = 2;
  unit_index_ = monster_index::SLIME_HEDGEHOG;
  return make_obj_internal(max_count_default_, values({berserk}));
}

unit_skill_make_martin_mini::unit_skill_make_martin_mini(unit* in_unit, bool in_need_delay)
    : unit_skill_make_monster(in_unit, skill(idx::MAKE_MARTIN_MINI), in_need_delay,
                              rule(unit_enum::MONSTER, monster_index::MARTIN_MINI, 4, 4, false, on::ALWAYS)) {}

int unit_skill_make_martin_mini::make_obj() {
  if (owner_abilities() == nullptr) return 0;
  // Read anew at each use, so an ability gained since the last one counts.
  atk_ratio_ = ability_ratio(ab::MARTIN_MINI_ATK_ADD);
  return make_obj_internal(max_count_one_time_, nullptr);
}

unit_skill_make_dwarf::unit_skill_make_dwarf(unit* in_unit, bool in_need_delay)
    : unit_skill_make_monster(in_unit, skill(idx::MAKE_DWARF), in_need_delay,
                              rule(unit_enum::MONSTER, monster_index::DWARF, 1, 1, true, on::USE_LEFT)) {}

// Makes one dwarf under the rule's limits, or the intro's fixed group, which goes straight to
// `make_unit` and so is not held to the limit of one.
int unit_skill_make_dwarf::make_obj() {
  if (unit_ == nullptr || unit_list() == nullptr) return 0;
  if (current_scene() == scene::STORY_CINEMA_INTRO) {
    // The intro's four dwarves stand at fixed places, all at once.
    for (const float y : CINEMA_DWARF_Y) {
      // Each dwarf gets its own make data, which lives until the end of its round; a place without
      // data is left empty.
      const make_data_ptr data = make_data(nullptr);
      if (data) util_unit::instance().make_unit(unit_list(), data.get(), CINEMA_DWARF_X, y, true, true);
    }
    return 1;
  }
  const auto* abilities = owner_abilities();
  if (abilities == nullptr) return 0;
  // The reader gets two floats in this order: the range that draws enemies, then the seconds of
  // invincibility after the summon.
  return make_obj_internal(max_count_one_time_,
                           values({abilities->get_range_circle(ab::AGRO_MONSTER_DWARF),
                                   abilities->get_duration(ab::INVINCIBLE_DWARF_AFTER_SUMMON, false)}));
}

unit_skill_make_skeleton_archer::unit_skill_make_skeleton_archer(unit* in_unit, bool in_need_delay)
    : unit_skill_make_monster(in_unit, skill(idx::MAKE_SKELETON_ARCHER), in_need_delay,
                              rule(unit_enum::MONSTER, monster_index::SKELETON_ARCHER, 4, 2, false, on::FEWER_ALIVE)) {}

// The count is worked out at the time of use, not taken from the rule's fixed number per use.
int unit_skill_make_skeleton_archer::make_obj() { return make_obj_internal(missing_count(), nullptr); }

unit_skill_make_slime_random::unit_skill_make_slime_random(unit* in_unit, bool in_need_delay)
    : unit_skill_make_monster(in_unit, skill(idx::MAKE_SLIME_RANDOM), in_need_delay,
                              rule(unit_enum::MONSTER, -1, 4, 2, true, on::FEWER_ALIVE)) {
  // The list is read once, at construction. A link filled later is not seen by this object, and
  // its picks stay at -1.
  const auto& slimes = unit_skill_links::instance().slime_indices;
  if (slimes) slime_index_list_ = slimes();
}

// Replaces the base version because the index is drawn here, anew on each call; the rule's own
// index is just -1. The attack ratio is not set.
unit_skill_make_obj::make_data_ptr unit_skill_make_slime_random::make_data(
    const logic::enums::obj_list& in_additional_info) {
  const auto& maker = unit_skill_links::instance().make_monster_summon;
  if (!maker || unit_ == nullptr) return nullptr;
  return maker(summon_args(pick(slime_index_list_), in_additional_info));
}

int unit_skill_make_slime_random::make_obj() { return make_obj_internal(missing_count(), nullptr); }

unit_skill_make_boss_random::unit_skill_make_boss_random(unit* in_unit, bool in_need_delay)
    : unit_skill_make_monster(in_unit, skill(idx::MAKE_BOSS_RANDOM), in_need_delay,
                              rule(unit_enum::MONSTER, -1, 1, 1, false, on::FEWER_ALIVE, true)) {}

unit_skill_make_obj::make_data_ptr unit_skill_make_boss_random::make_data(
    const logic::enums::obj_list& in_additional_info) {
  const unit_skill_links& links = unit_skill_links::instance();
  // Both links are needed: one picks the boss, the other turns the pick into make data.
  if (!links.make_monster_summon || !links.random_boss_index || unit_ == nullptr) return nullptr;
  return links.make_monster_summon(summon_args(links.random_boss_index(is_enable_passive_boss_), in_additional_info));
}

// Decides whether passive bosses may be drawn before anything is made, since `make_data` reads
// that flag. Drooby users get exactly one boss; others get as many as `missing_count` says.
int unit_skill_make_boss_random::make_obj() {
  if (!is_drooby_user()) {
    is_enable_passive_boss_ = true;
    return make_obj_internal(missing_count(), nullptr);
  }
  const auto& last_lv = unit_skill_links::instance().dungeon_last_played_lv;
  const int battle_scene = current_battle_scene();
  // Passive bosses are held back only in the fire mountain, and only up to last played level 5: 5
  // refuses, 6 allows, and -1 for "none played" refuses. The link is tested before it is called,
  // as an empty one would throw.
  is_enable_passive_boss_ = battle_scene != scene::DUNGEON_FIRE_MOUNTAIN || !last_lv ||
                            last_lv(battle_scene) > FIRE_MOUNTAIN_PASSIVE_BOSS_LV;
  return make_obj_internal(1, nullptr);
}

// --- battlefield-object kinds -----------------------------------------------------------------

unit_skill_make_ghost::unit_skill_make_ghost(unit* in_unit, bool in_need_delay)
    : unit_skill_make_game_obj(in_unit, skill(idx::MAKE_GHOST), in_need_delay,
                               rule(unit_enum::GAME_OBJ, game_obj_index::GHOST, 2, 2, true, on::ALWAYS)) {}

int unit_skill_make_ghost::make_obj() {
  if (unit_ == nullptr || owner_abilities() == nullptr) return 0;
  // The cast drops the fraction: 2 per use with a bonus of 1.9 gives 3. A bonus of -2 gives 0, and
  // the use ends below with nothing made.
  const int32_t count = max_count_one_time_ + static_cast<int32_t>(ability_ratio(ab::GHOST_COUNT_ADD));
  if (count <= 0) return 0;
  // Defence goes through the member that `make_data` reads, but attack travels in the look record
  // below.
  def_buff_ratio_ = ability_ratio(ab::GHOST_DEF_ADD);
  ghost_summon_info look;
  look.atk_ratio = ability_ratio(ab::GHOST_ATK_ADD);
  // The look follows the type of the maker, and types other than monster and soldier take the
  // hero's. The attack share is repeated in each branch because the whole record is replaced.
  if (unit_->unit_type() == unit_enum::MONSTER) look = {unit_enum::MONSTER, monster_index::BALL, look.atk_ratio};
  else if (unit_->unit_type() == unit_enum::SOLDIER) look = {unit_enum::SOLDIER, SOLDIER_GAIL, look.atk_ratio};
  else look = {unit_enum::HERO, HERO_TIRN, look.atk_ratio};
  return make_obj_internal(count, values({look}));
}

unit_skill_make_pobi_ghost::unit_skill_make_pobi_ghost(unit* in_unit, bool in_need_delay)
    : unit_skill_make_game_obj(in_unit, skill(idx::MAKE_POBI_GHOST), in_need_delay,
                               rule(unit_enum::GAME_OBJ, game_obj_index::POBI_GHOST, 3, 3, true, on::ALWAYS)) {}

int unit_skill_make_pobi_ghost::make_obj() {
  if (owner_abilities() == nullptr) return 0;
  // Same cut to whole numbers as for the ghost: 3 with a bonus of 2.5 gives 5.
  const int32_t count = max_count_one_time_ + static_cast<int32_t>(ability_ratio(ab::POBI_GHOST_COUNT_ADD));
  if (count <= 0) return 0;
  // One ability feeds all three ratios, so they are equal by design of the rule.
  atk_buff_ratio_ = def_buff_ratio_ = hp_buff_ratio_ = ability_ratio(ab::POBI_GHOST_ATK_DEF_HP_ADD);
  return make_obj_internal(count, nullptr);
}

unit_skill_make_sword_spirit::unit_skill_make_sword_spirit(unit* in_unit, bool in_need_delay)
    : unit_skill_make_game_obj(in_unit, skill(idx::MAKE_SWORD_SPIRIT), in_need_delay,
                               rule(unit_enum::GAME_OBJ, game_obj_index::SWORD_SPIRIT, 1, 1, false, on::USE_LEFT)) {}

int unit_skill_make_sword_spirit::make_obj() {
  const auto* abilities = owner_abilities();
  // The unit is read here without a null check of its own, so `owner_abilities` has to answer null
  // when there is no owner.
  if (abilities == nullptr || unit_->data() == nullptr) return 0;
  atk_buff_ratio_ = ability_ratio(ab::SWORD_SPIRIT_ATK_ADD);
  def_buff_ratio_ = ability_ratio(ab::SWORD_SPIRIT_DEF_ADD);
  // The ability swaps the skill's duration for -1, which `make_data` lets through as "no time
  // limit".
  duration_ = abilities->has_ability_bool(ab::SWORD_SPIRIT_DURATION_INFINITY) ? -1.0f
                                                                              : unit_->data()->skill_data().duration;
  return make_obj_internal(max_count_, nullptr);
}

// --- heroes -------------------------------------------------------------------------------------

unit_skill_make_hero_random::unit_skill_make_hero_random(unit* in_unit, bool in_need_delay)
    : unit_skill_make_obj(in_unit, skill(idx::MAKE_HERO_RANDOM), in_need_delay,
                          rule(unit_enum::HERO, -1, 1, 1, false, on::FEWER_ALIVE, true)) {}

// Takes its maker from `unit_links`, not from the skill links, and ignores the extras.
unit_skill_make_obj::make_data_ptr unit_skill_make_hero_random::make_data(const logic::enums::obj_list&) {
  const auto& heroes = unit_skill_links::instance().pickable_hero_indices;
  const auto& maker = unit_links::instance().make_hero_summon_data;
  if (!heroes || !maker || unit_ == nullptr) return nullptr;
  const int32_t hero = pick(heroes());
  // An empty hero list ends in null rather than a made unit; otherwise the hero is made with its
  // summoner's level.
  return hero < 0 ? nullptr : maker(*unit_, hero, unit_->lv());
}

int unit_skill_make_hero_random::make_obj() {
  // A drooby user gets one hero whatever is still alive; for others the count depends on
  // `missing_count`.
  return make_obj_internal(is_drooby_user() ? 1 : missing_count(), nullptr);
}

}  // namespace ns_unit

/*
 * Shows the effect of a hit that has no bullet. set_effect_bullet_none takes the attacker from the
 * record, asks get_attack_effect_data what its type and index call for, and sends that to the
 * effect or particle manager at the attacker's hit point plus the effect's offset. The choice
 * functions are plain lookups that change nothing, and those taking an index work without a unit.
 */
#include "combat/util_attack_effect.h"

#include <algorithm>
#include <array>

#include "combat/bullet_obj_data.h"
#include "combat/effect_mgr.h"
#include "combat/particle_mgr.h"
#include "units/unit.h"

namespace ns_bullet {

namespace {

using obj_type = ns_effect::effect_enum::obj_type;
using particle = ns_particle::particle_enum;

// Soldier and monster table indices until their enumerations come.
constexpr int32_t SOLDIER_DREN = 46;
// No index stands in two of the monster tables or constants here, so the order of the tests in the
// monster lookup does not matter as long as that holds.
constexpr std::array<int32_t, 12> MONSTERS_SLAM_BIG = {1, 12, 14, 15, 16, 17, 45, 54, 55, 58, 71, 98};
constexpr std::array<int32_t, 3> MONSTERS_SLAM = {28, 29, 30};
constexpr int32_t MONSTER_DURION = 70;
constexpr int32_t MONSTER_BEAST = 53;
constexpr std::array<int32_t, 8> MONSTERS_WITHOUT_EFFECT = {50, 56, 65, 66, 73, 75, 76, 77};
// Also the scale of MONSTER_DURION's dust, so a change here reaches both.
constexpr float SCALE_SLAM_BIG = 1.5f;
constexpr float SCALE_DUST_MID = 3.5f;

template <std::size_t N>
bool contains(const std::array<int32_t, N>& in_list, int32_t in_value) {
  return std::find(in_list.begin(), in_list.end(), in_value) != in_list.end();
}

attack_effect_data particle_of(int32_t in_type, float in_scale) {
  return attack_effect_data(obj_type::PARTICLE, in_type, in_scale);
}

}  // namespace

bool util_attack_effect::set_effect_bullet_none(const bullet_obj_data& in_data) const {
  ns_unit::unit* from = in_data.from();
  if (!in_data.is_main_target() || from == nullptr) return false;
  const engine::vec2 hit = from->get_hit_pos();
  // Exactly (0, 0) is read as no hit point. The test must come before the offset is added, which
  // could hide it.
  if (hit.x == 0.0f && hit.y == 0.0f) return false;
  const std::optional<attack_effect_data> effect = get_attack_effect_data(*from);
  if (!effect) return false;
  const float x = hit.x + effect->pos_offset().x;
  const float y = hit.y + effect->pos_offset().y;
  // The effect index is read as a spine effect or as a particle, and only obj_type tells which.
  switch (effect->obj_type()) {
    case obj_type::SPINE:
      return ns_effect::effect_mgr::instance().dispatch_make(effect->effect_index(), x, y, from->width_half(),
                                                             from->height_half(), 0.0f, effect->scale(),
                                                             effect->scale(), nullptr, false);
    case obj_type::PARTICLE:
      return ns_particle::particle_mgr::instance().show_particle(effect->effect_index(), x, y, 0.0f, effect->scale());
    default:
      return false;
  }
}

// A unit type without a lookup of its own, such as a battlefield object, gets the normal hit.
std::optional<attack_effect_data> util_attack_effect::get_attack_effect_data(const ns_unit::unit& in_unit) {
  switch (in_unit.unit_type()) {
    case ns_unit::unit_enum::HERO: return get_attack_effect_data_hero(in_unit.index());
    case ns_unit::unit_enum::SOLDIER: return get_attack_effect_data_soldier(in_unit.index());
    case ns_unit::unit_enum::MONSTER: return get_attack_effect_data_monster(in_unit.index());
    default: return get_attack_effect_data_default();
  }
}

std::optional<attack_effect_data> util_attack_effect::get_attack_effect_data_hero(int32_t in_hero_index) {
  if (in_hero_index == ns_unit::hero::hero_enum::KENJI)
    return attack_effect_data(obj_type::SPINE, ns_effect::effect_enum::ATTACK_SWORD, 1.0f);
  return get_attack_effect_data_default();
}

std::optional<attack_effect_data> util_attack_effect::get_attack_effect_data_soldier(int32_t in_soldier_index) {
  // An empty result, unlike the default, makes the caller show nothing at all.
  if (in_soldier_index == SOLDIER_DREN) return std::nullopt;
  return get_attack_effect_data_default();
}

// For example, 98 gets the slam at 1.5, 28 the same slam at 1.0 and 53 the middle dust at 3.5,
// while 2 is in no table and gets the normal hit.
std::optional<attack_effect_data> util_attack_effect::get_attack_effect_data_monster(int32_t in_monster_index) {
  if (contains(MONSTERS_SLAM_BIG, in_monster_index)) return particle_of(particle::HIT_SLAM_1, SCALE_SLAM_BIG);
  if (contains(MONSTERS_SLAM, in_monster_index)) return particle_of(particle::HIT_SLAM_1, 1.0f);
  if (in_monster_index == MONSTER_DURION) return particle_of(particle::DUST_1, SCALE_SLAM_BIG);
  if (in_monster_index == MONSTER_BEAST) return particle_of(particle::DUST_1_MID, SCALE_DUST_MID);
  if (contains(MONSTERS_WITHOUT_EFFECT, in_monster_index)) return std::nullopt;
  return get_attack_effect_data_default();
}

attack_effect_data util_attack_effect::get_attack_effect_data_default() {
  return particle_of(particle::HIT_NORMAL_1, 1.0f);
}

}  // namespace ns_bullet

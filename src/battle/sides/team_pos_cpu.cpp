/*
 * Works out x positions for the computer's army, its towers, its drums and its crystal. The battle
 * type decides the path: a defending side spreads its units over groups between the appearance
 * centre and the crystal, an attacking one lines them up by their running count. The group
 * functions are the shared base, so the units, the gaps for towers and the crystal agree on where
 * a group lies. The x found is then handed to team_pos_set, which sets the unit's position.
 */
#include "battle/sides/team_pos_cpu.h"

#include <algorithm>
#include <optional>

#include "frame/scene_enum.h"
#include "frame/shared_enums.h"
#include "frame/util_mgr.h"
#include "units/unit.h"
#include "units/unit_data.h"
#include "units/unit_mgr.h"

namespace ns_team {

namespace {

// From one group's left edge to the next is 8 + 4 = 12.
constexpr float GROUP_STEP = util_pos_cpu::GROUP_WIDTH + util_pos_cpu::GROUP_INTERVAL_OFFSET;
constexpr float IMMOBILE_BOSS_Y = -2.0f;
constexpr float TOWER_FLOOR_Y_OFFSET = 0.5f;
constexpr float TOWER_UNIT_Y_OFFSET = 0.1f;

float random_between(float in_a, float in_b) { return util_mgr::instance().random_value(in_a, in_b); }

bool is_crystal_scene(int32_t in_scene) {
  using scene = ns_scene::scene_enum;
  return in_scene == scene::GAME || in_scene == scene::GUILD_BATTLE_MONSTER ||
         (in_scene >= scene::DARK_EYE_EQUIPMENT_FREE_LOW && in_scene <= scene::DARK_EYE_RUBY);
}

int32_t floor_of(const ns_unit::unit* in_unit) { return in_unit->data() ? in_unit->data()->tower_floor_ : -1; }

}  // namespace

// The division makes the 50th unit open the next group: with size 50, a count of 49 gives 0, 50
// gives 1 and 120 gives 2. A count of 400 would give 8 and is held at 2.
int32_t util_pos_cpu::group(int32_t in_count, int32_t in_size) {
  if (in_count < 1) return -1;
  const int32_t size = in_size < 1 ? DEFAULT_GROUP_MEMBER_COUNT : in_size;
  return std::clamp(in_count / size, 0, MAX_GROUP - 1);
}

float util_pos_cpu::group_left(const team_pos_anchor& in_anchor, int32_t in_group) {
  const float start = in_anchor.defense_start_pos();
  // With the centre at 10 and the crystal at 40, the groups start at 10, 22 and 32, the last
  // pulled back from 34. If the crystal is nearer than 8 past the centre, the upper bound wins and
  // every group starts left of the centre.
  return clamp_pos(start + GROUP_STEP * static_cast<float>(in_group), start,
                   in_anchor.crystal_x_ - team_pos_anchor::DEFENSE_LINE_OFFSET);
}

float util_pos_cpu::group_right(const team_pos_anchor& in_anchor, int32_t in_group, float in_half_width) {
  const float start = in_anchor.defense_start_pos();
  // The half width comes off after the clamp, so a wide unit also keeps its right side inside the
  // edge. With the same numbers and a half width of 0.5, the right edges are 17.5, 29.5 and 38.5.
  return clamp_pos(start + GROUP_WIDTH + GROUP_STEP * static_cast<float>(in_group), start + GROUP_WIDTH,
                   in_anchor.crystal_x_ - 1.0f) -
         in_half_width;
}

int32_t util_pos_cpu::unit_group(int32_t in_count, int32_t in_total, bool in_is_boss) {
  const int32_t last = std::max(group(in_total, DEFAULT_GROUP_MEMBER_COUNT), 0);
  if (in_is_boss) return last;
  // The army is shared evenly over its groups instead of filling them by 50. A total of 120 has
  // three groups of 40: counts 1 to 39 get group 0, 40 to 79 group 1, and the rest group 2. A
  // total of 0 gives size 0, which group() turns into 50.
  return std::max(group(in_count, in_total / (last + 1)), 0);
}

float util_pos_cpu::find_defense_obj_pos(const pos_side& in_side, int32_t in_total_count, int32_t in_scene) {
  const team_pos_anchor& anchor = in_side.pos_anchor();
  if (!is_crystal_scene(in_scene) || !is_defense_battle_type(in_side.battle_type()) || in_total_count < 1)
    return anchor.crystal_x_origin();
  const int32_t last = group(in_total_count, DEFAULT_GROUP_MEMBER_COUNT);
  const float start = anchor.defense_start_pos() + GROUP_WIDTH;
  // This is the last group's right edge before any half width, capped at the crystal's origin.
  // With the centre at 10 and the origin at 40, 60 units give 30, while 120 give 42 and so 40. It
  // reads the origin and not crystal_x_, so the answer does not depend on where the crystal stands
  // now.
  return clamp_pos(start + GROUP_STEP * static_cast<float>(last), start, anchor.crystal_x_origin());
}

float util_pos_cpu::defense_x(const pos_side& in_side, const ns_unit::unit* in_unit, int32_t in_unit_count,
                              int32_t in_total_count) {
  const bool boss = team_pos_set::is_boss(in_unit);
  const int32_t g = unit_group(in_unit_count, in_total_count, boss);
  const float left = group_left(in_side.pos_anchor(), g);
  const float right = group_right(in_side.pos_anchor(), g, in_unit->width_half());
  // A boss takes a fixed point four fifths of the way across the last group and draws no random
  // number.
  return boss ? 0.2f * left + 0.8f * right : random_between(left, right);
}

float util_pos_cpu::attack_x(const pos_side& in_side, const ns_unit::unit* in_unit, int32_t in_unit_count) {
  const team_pos_anchor& anchor = in_side.pos_anchor();
  // Against a defending opponent the column starts past that side's defense line, so the
  // opponent's anchor is used and not this side's own.
  const float start = is_defense_battle_type(in_side.opponent_battle_type())
                          ? team_pos_anchor::offense_start_pos(in_side.opponent_pos_anchor())
                          : anchor.vs_start_pos();
  // The count moves each unit 0.3 further right. The jitter of 0.25 either way is large enough for
  // neighbours to swap places.
  const float x = start + 0.3f * static_cast<float>(in_unit_count) + random_between(-0.25f, 0.25f);
  return team_pos_set::is_boss(in_unit) ? x + 2.0f : x;
}

bool util_pos_cpu::refresh_pos_unit(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                                    int32_t in_total_count) {
  if (in_unit == nullptr) return false;
  auto& units = ns_unit::unit_mgr::instance();
  // A boss that can't move stands at the crystal whatever the battle type, so this comes before
  // any x is drawn.
  if (units.is_boss(in_unit) && !units.is_enable_move(in_unit->unit_type(), in_unit->index()))
    return team_pos_set::refresh_pos_unit(in_unit, in_side.pos_anchor().crystal_x_, IMMOBILE_BOSS_Y);
  const float x = is_defense_battle_type(in_side.battle_type())
                      ? defense_x(in_side, in_unit, in_unit_count, in_total_count)
                      : attack_x(in_side, in_unit, in_unit_count);
  return team_pos_set::refresh_pos_unit_internal(in_side, in_unit, x, team_pos_set::CHOOSE_Y + 1.0f);
}

float util_pos_cpu::find_pos_x_defense_interval(const pos_side& in_side, const ns_unit::unit* in_unit,
                                                int32_t in_total_count) {
  const team_pos_anchor& anchor = in_side.pos_anchor();
  const int32_t last = std::max(group(in_total_count, DEFAULT_GROUP_MEMBER_COUNT), 0);
  const int32_t g = util_mgr::instance().random_value(0, last, true);
  // The gap in front of group g is used. With the centre at 10 and a half width of 0.5, group 0
  // gives 6 to 10, and group 1 gives 17.5 to 22, from the right edge of group 0 to its own left
  // edge.
  const float gap_left = g == 0 ? group_left(anchor, 0) - GROUP_INTERVAL_OFFSET
                                : group_right(anchor, g - 1, in_unit->width_half());
  return random_between(gap_left, group_left(anchor, g));
}

float util_pos_cpu::tower_x(const pos_side& in_side, const ns_unit::unit* in_unit, int32_t in_unit_count,
                            int32_t in_total_count) {
  return is_defense_battle_type(in_side.battle_type())
             ? find_pos_x_defense_interval(in_side, in_unit, in_total_count)
             : attack_x(in_side, in_unit, in_unit_count);
}

bool util_pos_cpu::refresh_pos_tower(pos_side& in_side, ns_unit::unit* in_root, int32_t in_unit_count,
                                     int32_t in_total_count) {
  if (in_root == nullptr) return false;
  auto tower = in_side.get_unit_list_using_tower_id(in_root->tower_id());
  // The ground floor must come first, because the floors above copy its depth in the loop below.
  // Units on the same floor keep their list order.
  std::stable_sort(tower.begin(), tower.end(),
                   [](const ns_unit::unit* a, const ns_unit::unit* b) { return floor_of(a) < floor_of(b); });
  const team_pos_anchor& anchor = in_side.pos_anchor();
  float x = tower_x(in_side, in_root, in_unit_count, in_total_count);
  // A long attacking column can run past the crystal, so such an x is drawn again. The whole tower
  // shares the one x.
  if (x > anchor.crystal_x_) x = random_between(anchor.vs_start_pos(), anchor.crystal_x_);
  const float base_y = team_pos_set::choose_y(in_root);
  std::optional<float> depth;
  for (ns_unit::unit* each : tower) {
    const int32_t floor = floor_of(each);
    if (each == nullptr || floor < 0) continue;
    each->data()->tower_pos_y_ = base_y;
    // A cube sits exactly at its floor's height and other units 0.1 above it: on floor 2 that is
    // 1.0 or 1.1 over the base.
    const float lift = each->is_defense_cube() ? 0.0f : TOWER_UNIT_Y_OFFSET;
    team_pos_set::refresh_pos_unit_internal(in_side, each,
                                            x, base_y + TOWER_FLOOR_Y_OFFSET * static_cast<float>(floor) + lift);
    // Read after the ground unit is placed. Upper floors then take this z, so the tower has one
    // depth; if no unit is on floor 0 they keep their own.
    if (floor == 0) depth = each->z();
    else if (depth) each->set_z(*depth);
  }
  return true;
}

bool util_pos_cpu::refresh_pos_drum(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                                    int32_t in_total_count) {
  if (in_unit == nullptr) return false;
  // A drum takes its x from the tower rule but stands alone, without the redraw past the crystal
  // that a tower gets.
  const float x = tower_x(in_side, in_unit, in_unit_count, in_total_count);
  return team_pos_set::refresh_pos_unit_internal(in_side, in_unit, x, team_pos_set::CHOOSE_Y + 1.0f);
}

}  // namespace ns_team

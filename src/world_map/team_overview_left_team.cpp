/*
 * Holds the position arithmetic of the player's side and the rule for when that side defends.
 * Everything here is computed from the arguments, apart from the guild check, which asks the game
 * mode and a hook. A soldier's position builds on the hero position computed before it.
 */
#include "world_map/team_overview_left_team.h"

#include <array>

#include "frame/game_info_mgr.h"
#include "world_map/stage_data.h"
#include "world_map/stage_select_links.h"

namespace map::stage_select::stage::mid {
namespace {

constexpr int32_t SKY = 1;
constexpr std::array<float, 3> GROUND_Y = {-120.0f, -160.0f, -200.0f};
constexpr std::array<float, 3> SKY_Y = {-40.0f, -60.0f, -80.0f};
constexpr std::array<engine::vec2, 8> SOLDIER_OFFSETS = {{
    {-30.0f, 10.0f}, {0.0f, 10.0f}, {30.0f, 10.0f}, {-30.0f, 0.0f},
    {30.0f, 0.0f}, {-30.0f, -10.0f}, {0.0f, -10.0f}, {30.0f, -10.0f},
}};

}  // namespace

float util_left_team::get_hero_pos_y(int32_t in_row, int32_t in_pos_type) {
  // Guards the array access below; any position type other than SKY uses the ground heights.
  if (in_row < 0 || in_row > 2) return 0.0f;
  return (in_pos_type == SKY ? SKY_Y : GROUND_Y)[static_cast<size_t>(in_row)];
}

std::optional<engine::vec2> util_left_team::hero_pos(int32_t in_slot, int32_t in_pos_type, float in_offset_x) {
  // Keeps the row within 0..2 and the remainder from going negative. Slot 5 is column 2, row 1: x
  // is the offset plus 300, y is -160 on the ground and -60 in the sky.
  if (in_slot < 0 || in_slot > 8) return std::nullopt;
  const int32_t column = in_slot % 3;
  return engine::vec2{in_offset_x + 100.0f + 100.0f * static_cast<float>(column),
                      get_hero_pos_y(in_slot / 3, in_pos_type)};
}

std::optional<engine::vec2> util_left_team::soldier_pos(int32_t in_position, engine::vec2 in_hero_pos) {
  if (in_position < 0 || in_position >= static_cast<int32_t>(SOLDIER_OFFSETS.size())) return std::nullopt;
  // The eight offsets leave out the centre, where the hero stands. For a hero at (300, -160),
  // position 0 gives (270, -150).
  const engine::vec2 offset = SOLDIER_OFFSETS[static_cast<size_t>(in_position)];
  return engine::vec2{in_hero_pos.x + offset.x, in_hero_pos.y + offset.y};
}

std::vector<util_left_team::defense_obj> util_left_team::defense_objs(float in_offset_x) {
  // CRYSTAL 0, DEFENSE_LINE 1, DEFENSE_TOWER_UP 2, DEFENSE_TOWER_DOWN 3.
  return {{0, {in_offset_x + 30.0f, -160.0f}},
          {2, {in_offset_x + 390.0f, -100.0f}},
          {1, {in_offset_x + 390.0f, -160.0f}},
          {3, {in_offset_x + 390.0f, -220.0f}}};
}

bool util_left_team::check_defense_mode(map_enum::battle_type in_type, const stage_data* in_stage) {
  if (!in_stage || !game_info_mgr::instance().is_guild_mode()) return in_type == map_enum::DEFENSE;
  const stage_select_links& links = stage_select_links::instance();
  // An unset hook counts as a region without a holder.
  const bool held = links.guild_region_has_holder && links.guild_region_has_holder(in_stage->index());
  return !held && in_type == map_enum::DEFENSE;
}

}  // namespace map::stage_select::stage::mid

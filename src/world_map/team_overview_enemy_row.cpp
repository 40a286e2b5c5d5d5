#include "world_map/team_overview_enemy_row.h"

#include <algorithm>

#include "units/unit_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data.h"
#include "world_map/stage_info_mgr.h"

namespace map::stage_select::stage::mid {
namespace {

constexpr float GROUND_Y_BTM = -220.0f, GROUND_Y_TOP = -120.0f;
constexpr float SKY_Y_BTM = -100.0f, SKY_Y_TOP = -40.0f;
constexpr float OTHERS_BEHIND_BOSS = 250.0f;
constexpr float OTHERS_WITHOUT_BOSS = 100.0f;

}  // namespace

std::vector<std::shared_ptr<stage_unit_data>> util_right_team_monster::make_enemy_list(const stage_data& in_stage,
                                                                                       int32_t in_lv) {
  std::vector<std::shared_ptr<stage_unit_data>> out;
  for (int32_t key : in_stage.enemy_index_list())
    if (auto entry = in_stage.get_enemy_item(key); entry && entry->stage_lv_ <= in_lv) out.push_back(entry);
  return out;
}

std::vector<util_right_team_monster::placement> util_right_team_monster::make(const stage_data& in_stage,
                                                                              float in_pos_right,
                                                                              engine::random_source& io_random) const {
  const int32_t lv = std::max(stage_info_mgr::instance().get_lv(in_stage.index(), true, false), 1);
  const auto entries = make_enemy_list(in_stage, lv);
  std::vector<placement> out;
  if (entries.empty()) return out;
  const std::shared_ptr<stage_unit_data> boss = in_stage.find_boss();
  const bool has_boss = boss && std::find(entries.begin(), entries.end(), boss) != entries.end();
  float x = in_pos_right - OTHERS_WITHOUT_BOSS;
  if (has_boss) {
    out.push_back({boss, in_pos_right - get_boss_pos_x_offset(boss->data_.index_), BOSS_Y, BOSS_SCALE});
    x = in_pos_right - OTHERS_BEHIND_BOSS;
  }
  const int32_t copies = std::clamp(map_mgr::instance().get_normal_enemy_count(&in_stage, lv), 1, COPIES_MAX);
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  for (const auto& entry : entries) {
    if (has_boss && entry == boss) continue;
    if (!units.get_unit_local_data(entry->data_.type_, entry->data_.index_)) continue;
    const bool is_sky = units.get_unit_pos_type(entry->data_.type_, entry->data_.index_) == 1;
    const int32_t count = entry->data_.type_ == ns_unit::unit_enum::MONSTER ? copies : 1;
    for (int32_t i = 0; i < count; ++i) {
      const float y = is_sky ? io_random.range(SKY_Y_BTM, SKY_Y_TOP) : io_random.range(GROUND_Y_BTM, GROUND_Y_TOP);
      out.push_back({entry, x, y, UNIT_SCALE});
      x -= COPY_STEP_X;
    }
  }
  return out;
}

}  // namespace map::stage_select::stage::mid

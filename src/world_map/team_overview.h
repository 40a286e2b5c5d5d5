#pragma once
// The stage panel's small battlefield: the player's party on the left (with
// the defence objects when defending), the stage's enemies on the right,
// over the background and field pictures. Drawn again on every refresh.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/shared_enums.h"
#include "world_map/team_overview_backdrop.h"
#include "world_map/team_overview_enemy_row.h"

namespace map {
class stage_data;
}

namespace map::stage_select::stage::mid {

class overview_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.mid.overview_abstract";
  using units = std::vector<engine::ref<engine::game_object>>;

  bool add_event() override;
  virtual bool init();
  // The stage in scene GAME: backdrop, the player's side, the enemy side.
  virtual bool refresh(const stage_data* in_stage);
  // The mode previews: the scene's backdrop and the player's side, each
  // refusing a scene of another mode or without its data. The dark eye and
  // the arena leave the enemy side as it was.
  bool refresh_dungeon(int32_t in_scene_index);
  bool refresh_dark_eye(int32_t in_scene_index);
  bool refresh_pvp(int32_t in_scene_index);
  bool refresh_infinity_tower(int32_t in_scene_index);
  bool refresh_left_team(map_enum::battle_type in_type, const stage_data* in_stage);
  bool refresh_right_team_monster(const stage_data* in_stage);
  bool refresh_right_team_monster_dungeon(int32_t in_scene_index);
  bool refresh_right_team_monster_infinity_tower(int32_t in_floor);
  bool is_guild_battle() const;
  int32_t scene_index() const { return scene_index_; }
  map_enum::battle_type battle_type() const { return battle_type_; }
  // Highest first, then each moved last among its siblings: lower units draw over higher ones.
  static bool sort_units(units& io_units);
  static bool dispose_units(units& io_units);

  const units& left_team_units() const { return left_team_units_; }
  const units& right_team_units() const { return right_team_units_; }

 protected:
  void awake() override;
  // The party of the previewed scene changed: the player's side again.
  void onMyTeamRemake(int32_t in_scene_index);
  void on_destroy() override;
  // For previews of other modes: the units' parent, the scene, stage and
  // battle type with the stage's backdrop and field, and the two sides' units.
  engine::game_object* land() const { return land_transform_.get(); }
  void set_place(int32_t in_scene_index, const stage_data& in_stage, map_enum::battle_type in_type);
  units& left_units() { return left_team_units_; }
  units& right_units() { return right_team_units_; }

 private:
  // Scene, no stage, battle type, the scene's backdrop and the player's side.
  bool refresh_mode(int32_t in_scene_index, int32_t in_battle_type);
  bool draw_enemies(const std::vector<util_right_team_monster::placement>& in_placements);

  engine::ref<engine::game_object> land_transform_;
  engine::ref<bg> bg_;
  engine::ref<field> field_;
  units left_team_units_;
  units right_team_units_;
  int32_t scene_index_ = -1;
  int32_t stage_index_ = -1;
  map_enum::battle_type battle_type_ = map_enum::OFFENSE;
};

// The stage select's own overview.
class overview final : public overview_abstract {};

}  // namespace map::stage_select::stage::mid

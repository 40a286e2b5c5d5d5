#pragma once
// The scripts of a new player's first road on the world map: the map
// introduction (a story script over the map's intro object), the first hero
// pick (two free picks, recorded at once), the first soldier purchase (the
// gold of three basic soldiers, recorded when granted), the first stage's
// party (reset when the stage select opens), the battle start over the stage
// select, and the pointer to the next stage after the first clear.
#include <cstdint>

#include "stories/tutorials/script_step.h"

namespace ns_tutorial {

class tuto_type_map_intro final : public tuto_type_story_table {
 public:
  static constexpr float MOVE_CAMERA_TIME = 1.0f;
  static constexpr float CRYSTAL_SHOW_TIME = 1.0f;
  static constexpr float ZOOM = 0.6f;
  tuto_type_map_intro();
  // On completion and on skip: the intro object gone, HUD and stages back.
  bool end(bool in_is_skip) override;

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

class tuto_type_hero_pick final : public tuto_type_abstract_table {
 public:
  static constexpr int32_t FREE_PICKS = 2;
  tuto_type_hero_pick();

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

class tuto_type_soldier_buy final : public tuto_type_abstract_table {
 public:
  static constexpr int32_t SOLDIER_COUNT = 3;
  tuto_type_soldier_buy();
  // The gold of SOLDIER_COUNT basic soldiers; false without the soldier row.
  static bool gold_add();

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

class tuto_type_stage_first final : public tuto_type_abstract_table {
 public:
  static constexpr float ZOOM = 1.0f;
  tuto_type_stage_first();

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

class tuto_type_battle_start final : public tuto_type_abstract_table {
 public:
  tuto_type_battle_start();

 protected:
  // Step 0 fails without an open stage select.
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

class tuto_type_next_stage final : public tuto_type_abstract_table {
 public:
  tuto_type_next_stage();
};

void register_first_road_scripts();

}  // namespace ns_tutorial

#pragma once
// The tutorials that open a new part of the world map: a retry at a higher
// level after a loss, a branching road, the boss dungeon, the slime dungeon,
// the arena and object making. Most come in pairs: the first part plays
// over the stage result and points at its world map button, the second
// plays on the world map once the first ended last. A skipped first part
// records its second too, so a skipped introduction does not continue.
// Every line is the guide's, on the left.
#include <cstdint>
#include <span>

#include "frame/scene_enum.h"
#include "stories/tutorials/script_step.h"

namespace ns_tutorial {

// The first part of a pair.
class tuto_type_pair_first : public tuto_type_abstract_table {
 public:
  // The base rule; when skipped the second part is recorded too.
  bool end(bool in_is_skip) override;
  tutorial_enum::index second_part() const { return second_; }

 protected:
  tuto_type_pair_first(tutorial_enum::index in_index, std::span<const step_row> in_rows,
                       tutorial_enum::index in_second)
      : tuto_type_abstract_table(in_index, in_rows), second_(in_second) {}

 private:
  tutorial_enum::index second_;
};

class tuto_type_next_level final : public tuto_type_pair_first {
 public:
  tuto_type_next_level();
};
class tuto_type_crossroads final : public tuto_type_pair_first {
 public:
  tuto_type_crossroads();
};
class tuto_type_dungeon_boss final : public tuto_type_pair_first {
 public:
  tuto_type_dungeon_boss();
};
class tuto_type_pvp_basic final : public tuto_type_pair_first {
 public:
  tuto_type_pvp_basic();
};
class tuto_type_obj_make final : public tuto_type_pair_first {
 public:
  tuto_type_obj_make();
};

// Always points at stage 0, whichever stage was lost.
class tuto_type_next_level2 final : public tuto_type_abstract_table {
 public:
  static constexpr int32_t STAGE_INDEX = 0;
  static constexpr float ZOOM = 1.0f;
  tuto_type_next_level2();

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

class tuto_type_crossroads2 final : public tuto_type_abstract_table {
 public:
  tuto_type_crossroads2();
};

// A tutorial that moves the world map to a place's stage over 1 s and shows
// the appear circle there; a place without a stage (-1) moves nothing.
class tuto_type_place_table : public tuto_type_abstract_table {
 public:
  static constexpr float MOVE_CAMERA_TIME = 1.0f;
  // The place's stage: the dungeon's for the dungeon scenes, the special
  // places' table's for the arena; -1 without one.
  int32_t place_stage_index() const;
  // The world map's appear circle at the place's stage.
  bool show_appear_circle() const;

 protected:
  tuto_type_place_table(tutorial_enum::index in_index, std::span<const step_row> in_rows,
                        ns_scene::scene_enum::index in_place, int32_t in_move_step)
      : tuto_type_abstract_table(in_index, in_rows), place_(in_place), move_step_(in_move_step) {}
  // The move at its step, the circle at the next.
  bool before_row(int32_t in_step, const std::any& in_data) override;

 private:
  ns_scene::scene_enum::index place_;
  int32_t move_step_;
};

class tuto_type_dungeon_boss2 final : public tuto_type_place_table {
 public:
  static constexpr int32_t COOLTIME_TALK_STEP = 4;
  tuto_type_dungeon_boss2();
  // The last line names the dungeon's cooldown in minutes.
  bool set_step(int32_t in_step, const std::any& in_data) override;
};

class tuto_type_dungeon_slime final : public tuto_type_place_table {
 public:
  tuto_type_dungeon_slime();
};

class tuto_type_pvp_basic2 final : public tuto_type_place_table {
 public:
  tuto_type_pvp_basic2();
};

// Ends on the stage the world map returns to after play.
class tuto_type_obj_make2 final : public tuto_type_abstract_table {
 public:
  static constexpr int32_t FIND_STAGE_STEP = 10;
  static constexpr float ZOOM = 1.0f;
  tuto_type_obj_make2();
  bool set_step(int32_t in_step, const std::any& in_data) override;

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

void register_map_mode_scripts();

}  // namespace ns_tutorial

#pragma once
// The four talks of the intro cinema battle (tutorials 21 to 24), story
// scripts started forced by its battle state: the first introduces the
// heroes and has the player use two hero skills and a card; the second turns
// the camera to the field's right end and shakes the field; the third shows
// the crystal, walks the heroes into it and hides them; the fourth drops the
// field and, unless skipped, asks for the scene change that ends the intro.
// Units are found on my side of the current battle.
#include <cstdint>
#include <vector>

#include "frame/battle_enums.h"
#include "stories/tutorials/script_step.h"

namespace ns_unit {
class unit;
}
namespace ns_card::obj {
class card;
}

namespace ns_tutorial {

// My side's living units; empty outside a battle.
std::vector<ns_unit::unit*> my_living_units();
// My side's hero of that index, or null.
ns_unit::unit* find_my_hero(int32_t in_hero_index);
// The speech bubble over every living unit of my side whose unit index is
// not the one given (all of them for a negative value); 0 without units.
int show_bubble_over_my_units(int32_t in_except_unit_index, bool in_only_heroes);

class tuto_type_cinema_intro_1 final : public tuto_type_story_table {
 public:
  static constexpr int32_t CARD_SLOT_INDEX = 0;
  tuto_type_cinema_intro_1();
  // Automatic skill use back on, completed or skipped.
  bool end(bool in_is_skip) override;

  static int show_bubble_msg(int32_t in_except_unit_index);
  static ns_unit::unit* find_hero(int32_t in_hero_index) { return find_my_hero(in_hero_index); }
  static int reset_skill_cooltime(ns_unit::unit* in_unit);
  static ns_card::obj::card* find_card(int32_t in_slot_index);
  static int reset_card_skill_cooltime(ns_card::obj::card* in_card);

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

class tuto_type_cinema_intro_2 final : public tuto_type_story_table {
 public:
  static constexpr float MOVE_CAMERA_TIME = 2.0f;
  tuto_type_cinema_intro_2();
  // Long-range heroes face right with a bubble, or face left again.
  static int see_field(bool in_is_see);

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

class tuto_type_cinema_intro_3 final : public tuto_type_story_table {
 public:
  static constexpr float MOVE_CAMERA_TIME = 2.0f;
  static constexpr float CRYSTAL_X = 10.5f;
  static constexpr float CRYSTAL_Y = -0.5f;
  static constexpr float WALK_MIN = 0.1f;
  static constexpr float WALK_MAX = 3.0f;
  tuto_type_cinema_intro_3();

  static int set_dir(int32_t in_hero_index);
  static int show_bubble_msg(int32_t in_hero_index);
  static int see_field(int32_t in_except_hero_index);
  static int move_to_crystal();
  // Seconds a unit at (x, y) walks to the crystal.
  static float walk_time(float in_x, float in_y);
  static int hide_my_team(int32_t in_index);
  static int32_t get_hero_index(int32_t in_index);

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

class tuto_type_cinema_intro_4 final : public tuto_type_story_table {
 public:
  static constexpr float CAMERA_SHAKE = 0.2f;
  static constexpr float CAMERA_SHAKE_TIME = 10.0f;
  static constexpr float TRANSITION_TIME = 2.0f;
  tuto_type_cinema_intro_4();
  // Not skipped: the scene change (a skip changes the scene itself).
  bool end(bool in_is_skip) override;

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

// The camera to x in that many seconds, through the MOVE_CAMERA state.
bool dispatch_move_camera(float in_x, float in_time);
void register_cinema_intro_scripts();

}  // namespace ns_tutorial

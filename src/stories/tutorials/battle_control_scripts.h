#pragma once
// The tutorials over the main stage battle's controls: a hero's skill
// button, automatic skill use, the game speed, the defence and offence stage
// types, and the whole side's move and attack rules. They play while the
// battle stands still; every line is the guide's, on the left.
#include <cstdint>

#include "stories/tutorials/script_step.h"

namespace ns_unit {
class unit;
}

namespace ns_tutorial {

// A battle tutorial whose opening closes the open selectors (the
// background-click event).
class tuto_type_battle_table : public tuto_type_abstract_table {
 protected:
  using tuto_type_abstract_table::tuto_type_abstract_table;
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

// Points at the skill button of TIRN, or of the first hero of my side that
// can act; the hero's skill is ready at once.
class tuto_type_hero_skill final : public tuto_type_battle_table {
 public:
  tuto_type_hero_skill();
  bool set_step(int32_t in_step, const std::any& in_data) override;
  bool end(bool in_is_skip) override;
  void dispose() override { unit_ = nullptr; }

  // unit_ = TIRN when he can act, else the first hero that can; whether one was found.
  bool find_hero();
  // My side's first hero of that index (any for -1) that can act now; null without one.
  static ns_unit::unit* find_hero_internal(int32_t in_hero_index);
  // unit_'s skill cooldown removed and its button's display at 0 s; 0 without a unit.
  int reset_skill_cooltime();
  int32_t get_hero_index() const;

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;

 private:
  ns_unit::unit* unit_ = nullptr;
};

class tuto_type_skill_auto final : public tuto_type_battle_table {
 public:
  tuto_type_skill_auto();

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

class tuto_type_game_speed final : public tuto_type_battle_table {
 public:
  tuto_type_game_speed();

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

class tuto_type_defense_mode final : public tuto_type_abstract_table {
 public:
  tuto_type_defense_mode();
};

class tuto_type_offense_mode final : public tuto_type_abstract_table {
 public:
  tuto_type_offense_mode();
};

class tuto_type_tactics_all_move final : public tuto_type_battle_table {
 public:
  tuto_type_tactics_all_move();
};

class tuto_type_tactics_all_attack final : public tuto_type_battle_table {
 public:
  tuto_type_tactics_all_attack();
};

void register_battle_control_scripts();

}  // namespace ns_tutorial

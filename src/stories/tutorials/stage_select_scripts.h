#pragma once
// The tutorials the world map's stage select starts: a line announcing a
// harder difficulty on three stages, the jokers once the player owns enough
// heroes, and party chemistry once the party is full. Every line is the
// guide's, on the left.
#include <cstdint>

#include "stories/tutorials/script_step.h"

namespace ns_tutorial {

class tuto_type_level_easy final : public tuto_type_abstract_table {
 public:
  tuto_type_level_easy();
};

class tuto_type_level_normal final : public tuto_type_abstract_table {
 public:
  tuto_type_level_normal();
};

class tuto_type_level_hard final : public tuto_type_abstract_table {
 public:
  tuto_type_level_hard();
};

// Ends on the stage select's party tab.
class tuto_type_joker final : public tuto_type_abstract_table {
 public:
  static constexpr int32_t TAB_CHANGE_STEP = 5;
  static constexpr int32_t PARTY_TAB = 1;
  tuto_type_joker();

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

// Shows the chemistry help under a transparent mask until a tap, then
// closes it for the last line.
class tuto_type_chemistry final : public tuto_type_abstract_table {
 public:
  static constexpr int32_t HELP_SEEING_STEP = 11;
  tuto_type_chemistry();
  bool set_step(int32_t in_step, const std::any& in_data) override;

 protected:
  bool before_row(int32_t in_step, const std::any& in_data) override;
};

void register_stage_select_scripts();

}  // namespace ns_tutorial

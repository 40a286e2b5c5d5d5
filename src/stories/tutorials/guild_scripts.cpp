/*
 * Builds four tutorials from constexpr step tables, each handed to a small class that runs it
 * through tuto_type_abstract_table. A row's number is its position in the array, counted from
 * open_row() at 0, so adding or removing a row means renumbering those after it. A find row asks a
 * screen for a control, and the show row behind it points at that control. The two joining scripts
 * override end() to record further tutorials after the base class has finished.
 */
#include "stories/tutorials/guild_scripts.h"

#include <array>

#include "frame/battle_enums.h"
#include "frame/shared_enums.h"
#include "ui/tuto_type_factory.h"

namespace ns_tutorial {

namespace {

using hero = ns_unit::hero::hero_enum;
using state = tutorial_enum::state;
constexpr auto R = tutorial_enum::RIGHT;
constexpr speaker TIRN = hero_speaker(hero::TIRN);

constexpr step_row tirn(int32_t in_step, std::string_view in_key) { return talk_row(in_step, in_key, TIRN, R); }

constexpr std::array GUILD_REGISTER{
    open_row(),
    guide_row(1, "TUTO_GUILD_REGISTER_TALK_1"),
    tirn(2, "TUTO_GUILD_REGISTER_TALK_2"),
    guide_row(3, "TUTO_GUILD_REGISTER_TALK_3"),
    guide_row(4, "TUTO_GUILD_REGISTER_TALK_4"),
    guide_row(5, "TUTO_GUILD_REGISTER_TALK_5"),
    find_row(6, state::FIND_RESULT_MAP_BTN), show_row(7),
};

// Step 3 has neither a line nor a find: it shows only the full mask until the script is moved on.
constexpr std::array GUILD_REGISTER_2{
    open_row(),
    find_row(1, state::FIND_GUILD_BTN), show_row(2),
    wait_row(3),  // SHOW_GUILD_CHOICE_ING
    guide_row(4, "TUTO_GUILD_REGISTER2_TALK_1"),
};

constexpr std::array GUILD_REGISTER_DIRECT{
    open_row(),
    guide_row(1, "TUTO_GUILD_REGISTER_TALK_1"),
    tirn(2, "TUTO_GUILD_REGISTER_TALK_2"),
    guide_row(3, "TUTO_GUILD_REGISTER_TALK_3"),
    guide_row(4, "TUTO_GUILD_REGISTER_TALK_4"),
    guide_row(5, "TUTO_GUILD_REGISTER2_TALK_1"),
};

constexpr std::array GUILD_BATTLE{
    open_row(),
    guide_row(1, "TUTO_GUILD_BATTLE_TALK_1"),
    guide_row(2, "TUTO_GUILD_BATTLE_TALK_2"),
    guide_row(3, "TUTO_GUILD_BATTLE_TALK_3"),
    find_row(4, state::FIND_MAP_FILTER_BTN), show_row(5),
    find_row(6, state::FIND_MAP_FILTER_SUB_BTN, map::map_enum::GUILD_STAGE_REWARD), show_row(7),
    guide_row(8, "TUTO_GUILD_BATTLE_TALK_4"),
    guide_row(9, "TUTO_GUILD_BATTLE_TALK_5"),
    guide_row(10, "TUTO_GUILD_BATTLE_TALK_6"),
    guide_row(11, "TUTO_GUILD_BATTLE_TALK_7"),
    guide_row(12, "TUTO_GUILD_BATTLE_TALK_8"),
};

}  // namespace

tuto_type_guild_register::tuto_type_guild_register()
    : tuto_type_abstract_table(tutorial_enum::GUILD_REGISTER, GUILD_REGISTER) {}

bool tuto_type_guild_register::end(bool in_is_skip) {
  const bool ended = tuto_type_abstract_table::end(in_is_skip);
  // A completed run leaves this unrecorded, so that the second part can still start.
  if (in_is_skip) push_data(tutorial_enum::GUILD_REGISTER_2);
  push_data(tutorial_enum::GUILD_REGISTER_DIRECT);
  return ended;
}

tuto_type_guild_register2::tuto_type_guild_register2()
    : tuto_type_abstract_table(tutorial_enum::GUILD_REGISTER_2, GUILD_REGISTER_2) {}

tuto_type_guild_register_direct::tuto_type_guild_register_direct()
    : tuto_type_abstract_table(tutorial_enum::GUILD_REGISTER_DIRECT, GUILD_REGISTER_DIRECT) {}

bool tuto_type_guild_register_direct::end(bool in_is_skip) {
  const bool ended = tuto_type_abstract_table::end(in_is_skip);
  // Pushed without looking at in_is_skip, since this script has already covered the talk of both
  // parts.
  push_data(tutorial_enum::GUILD_REGISTER);
  push_data(tutorial_enum::GUILD_REGISTER_2);
  return ended;
}

tuto_type_guild_battle::tuto_type_guild_battle()
    : tuto_type_abstract_table(tutorial_enum::GUILD_BATTLE, GUILD_BATTLE) {}

// Binds each index to its class; the index here must equal the one the constructor passes to the
// base.
void register_guild_scripts() {
  tuto_type_factory::set_script<tuto_type_guild_register>(tutorial_enum::GUILD_REGISTER);
  tuto_type_factory::set_script<tuto_type_guild_register2>(tutorial_enum::GUILD_REGISTER_2);
  tuto_type_factory::set_script<tuto_type_guild_register_direct>(tutorial_enum::GUILD_REGISTER_DIRECT);
  tuto_type_factory::set_script<tuto_type_guild_battle>(tutorial_enum::GUILD_BATTLE);
}

}  // namespace ns_tutorial

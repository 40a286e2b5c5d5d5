#include "arena/dungeon/dungeon_startup.h"

#include "arena/dungeon/dungeon_info_mgr.h"
#include "network/basic_info_steps.h"

namespace ns_dungeon {
namespace {

// Right after the stage sections.
constexpr int STEP_RESET_DUNGEONS = 14;

}  // namespace

void plug_basic_info(ns_game::basic_info_registry& in_registry) {
  in_registry.set_action(STEP_RESET_DUNGEONS, [] { dungeon_info_mgr::instance().reset(); });
}

}  // namespace ns_dungeon

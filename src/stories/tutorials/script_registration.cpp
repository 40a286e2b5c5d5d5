/*
 * Runs the registration functions of the eight tutorial script groups one after another.
 */
#include "stories/tutorials/script_registration.h"

#include "stories/tutorials/battle_control_scripts.h"
#include "stories/tutorials/cinema_intro_scripts.h"
#include "stories/tutorials/first_road_scripts.h"
#include "stories/tutorials/guild_scripts.h"
#include "stories/tutorials/map_mode_scripts.h"
#include "stories/tutorials/reward_pick_scripts.h"
#include "stories/tutorials/stage_select_scripts.h"
#include "stories/tutorials/story_talk_scripts.h"

namespace ns_tutorial {

// A new group needs its header included above and its call added here; without the call, this
// function leaves its scripts unregistered.
void register_tutorial_scripts() {
  register_story_talk_scripts();
  register_cinema_intro_scripts();
  register_first_road_scripts();
  register_battle_control_scripts();
  register_reward_pick_scripts();
  register_map_mode_scripts();
  register_guild_scripts();
  register_stage_select_scripts();
}

}  // namespace ns_tutorial

#include "link_inventory.h"

namespace client {

namespace {

// The links the client leaves empty today, each with the folder of the
// subsystem whose later work fills it. Nothing else may stay empty.
constexpr link_filled_later LATER[] = {
    // parties: what the guild war, the arena, the world map and the soldier slots fill
    {"party_links.is_dark_eye_locked", "arena"},
    {"party_links.dark_eye_enter", "arena"},
    // the formation editor: the stage select popup's widgets, the modes' start panels
    {"party_set_links.dark_eye_start_refresh", "arena"},
    // world map and stages
    {"world_map_links.set_dark_eye_stage_index", "arena"},
    // arena, dungeons, dark eye and infinity tower
    {"scene_links.dark_eye_select_scene", "arena"},
    {"logout_resets.DARK_EYE", "arena"},
    // the world map scene
    {"scene_map_links.dark_eye_index_list", "arena"},
    {"scene_map_links.dark_eye_scene_of_stage", "arena"},
    {"scene_map_links.dark_eye_name", "arena"},
    {"scene_map_links.dark_eye_check_clear_prev_stage", "arena"},
    {"scene_map_links.dark_eye_show_select_popup", "arena"},
    {"reserved_mode_links.dark_eye", "arena"},
    // the battle frame: the sides, missions, guild and special modes
    {"stage_select_links.dark_eye_str_name_with_lv", "arena"},
    {"stage_select_links.dark_eye_overview_path", "arena"},
    {"stage_select_links.dark_eye_reward_of", "arena"},
    {"stage_select_links.dark_eye_monster_list", "arena"},
    {"stage_select_links.dark_eye_monster_lv", "arena"},
    // the battle modes' mission counts
    {"mode_links.mission_set", "services"},
    {"mode_links.daily_add", "services"},
};

}  // namespace

std::span<const link_filled_later> links_filled_later() { return LATER; }

}  // namespace client

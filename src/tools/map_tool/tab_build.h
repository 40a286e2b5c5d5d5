#pragma once
// Builds the enemy, reward and guild tabs into their tab objects, and
// registers the templates of their entry rows.
namespace engine {
class game_object;
}

namespace ns_map_tool::control {

void build_enemy_tab(engine::game_object& io_tab);
void build_reward_tab(engine::game_object& io_tab);
void build_guild_tab(engine::game_object& io_tab);
// The enemy and reward rows' templates; the number registered now.
int register_tab_row_templates();

}  // namespace ns_map_tool::control

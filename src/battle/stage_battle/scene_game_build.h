#pragma once
// The tree of the stage battle scene "game": camera with its scroll, the
// battlefield collider, the parents of background, field and units, the
// battle lists (bullets, skill objects, effects, particles, damage numbers,
// kill texts, weather), the HUD with its press-any-key help and the
// auto-repeat stop button, the battle UI top, the popup layers and the scene.
#include <functional>
#include <string_view>

namespace engine {
class game_object;
}

namespace ns_scene_game {

// The battlefield: x from 0 to FIELD_WIDTH, FIELD_HEIGHT high around y 0.
inline constexpr float FIELD_WIDTH = 40.0f;
inline constexpr float FIELD_HEIGHT = 6.0f;
inline constexpr std::string_view PREFAB_BOSS_GAUGE = "prefab/ui/boss_gauge";

void build_scene_game();
// The card screens build the card hand at the HUD's foot; until then the HUD has none.
void set_card_hand_builder(std::function<void(engine::game_object& io_hand)> in_builder);
// The battle lists (bullets, skill objects, effects, particles, damage numbers,
// kill texts, weather) under the root; the intro cinema builds them too.
void build_battle_lists(engine::game_object* in_root);
// The card hand at the foot of that HUD, when the card screens set its builder.
void build_card_hand(engine::game_object* in_hud);
// The boss gauge template the scene makes its gauge from; once per app.
void register_scene_game_templates();

}  // namespace ns_scene_game

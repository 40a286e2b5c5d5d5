#pragma once
// The tree every battle scene shares, built once for any mode: camera under
// "camera_parent" with the scroll and its following of the front on the root, the battlefield collider, the
// parents of background, field and units, the battle lists, the HUD (the
// mode's HUD component with the frame's parts, the in-battle controls, the
// press-any-key help, the mode's own widgets, the card hand), "ui_top", the
// menu, the popup layers and the mode's scene component; the hero bars and
// the card hand when their screens set their builders.
#include <functional>
#include <string_view>

#include "battle/controls/battle_controls.h"

namespace engine {
class game_object;
}

namespace ns_scene_ingame {
class hud_abstract;
class press_key_help;
class scene_ingame_abstract;
}  // namespace ns_scene_ingame

namespace ns_scene_game {

// The battlefield: x from 0 to FIELD_WIDTH, FIELD_HEIGHT high around y 0.
// A mode may lengthen it to the right; the unit appearance rectangle stays
// at FIELD_WIDTH's middle, so both sides start where they do on a common field.
inline constexpr float FIELD_WIDTH = 40.0f;
inline constexpr float FIELD_HEIGHT = 6.0f;
inline constexpr std::string_view PREFAB_BOSS_GAUGE = "prefab/ui/boss_gauge";

// What a mode puts into the shared tree.
struct battle_scene_parts {
  std::string_view root_name;
  ns_scene_ingame::battle_controls_options controls;
  // The mode's HUD component on the HUD's root.
  std::function<ns_scene_ingame::hud_abstract*(engine::game_object& io_hud_root)> add_hud;
  // The mode's own HUD widgets, given the press-any-key help; may be empty.
  std::function<void(engine::game_object& io_hud_root, ns_scene_ingame::hud_abstract& io_hud,
                     ns_scene_ingame::press_key_help* in_help)>
      add_hud_widgets;
  // The mode's scene component on the root, made last.
  std::function<ns_scene_ingame::scene_ingame_abstract*(engine::game_object& io_root)> add_scene;
  // The battlefield's length; FIELD_WIDTH unless the mode's enemies stand further out.
  float field_width = FIELD_WIDTH;
};

void build_battle_scene(const battle_scene_parts& in_parts);
// A HUD button in the top right column, `in_row` rows below the option button (row 0),
// captioned with the text of the language key `in_caption`.
engine::game_object* placed_hud_button(engine::game_object* in_parent, std::string_view in_name, int in_row,
                                       std::string_view in_caption);
// The card screens build the card hand at the HUD's foot; until then the HUD has none.
void set_card_hand_builder(std::function<void(engine::game_object& io_hand)> in_builder);
// The hero screens build the hero bars on the HUD's root; until then the HUD has none.
void set_hero_bar_builder(std::function<void(engine::game_object& io_hud)> in_builder);
// The world map's menu fills the menu the results show (over the whole HUD);
// until then it is empty.
void set_menu_builder(std::function<void(engine::game_object& io_menu)> in_builder);
// The battle lists (bullets, skill objects, effects, particles, damage numbers,
// kill texts, weather) under the root; the intro cinema builds them too.
void build_battle_lists(engine::game_object* in_root);
// The card hand at the foot of that HUD, when the card screens set its builder.
void build_card_hand(engine::game_object* in_hud);
// The hero bars on that HUD's root, when the hero screens set their builder.
void build_hero_bar(engine::game_object* in_hud);
// The boss gauge and floating text templates the scenes use; once per app.
void register_scene_game_templates();

}  // namespace ns_scene_game

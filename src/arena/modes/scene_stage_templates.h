#pragma once
// The tree of the stage panel the dungeon and dark eye select popups share
// (scene_stage_panel.h): the middle ("mid": the preview, the card row and
// the reset countdown label) and the bottom ("btm": the tabs "item_info",
// "item_reward", "item_enemy" over the parts "info", "reward" and "enemy").
// The mode adds its own components: the middle's, the info part's and the
// panel's.
#include <functional>

namespace engine {
class game_object;
}

namespace ns_modes {

// The card row's width: five cards side by side.
inline constexpr float CARD_ROW_WIDTH = 440.0f;
// "mid" under the panel, `in_width` wide (the panel's: the card row and the
// countdown stand right of the preview); the mode adds its extras, below
// them in that column, and its middle component.
engine::game_object* build_scene_stage_mid(engine::game_object& in_stage, float in_width);
// "btm" under the panel; `in_add_info` adds the mode's info part to "info".
void build_scene_stage_btm(engine::game_object& in_stage, const std::function<void(engine::game_object&)>& in_add_info);

}  // namespace ns_modes

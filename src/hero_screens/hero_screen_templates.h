#pragma once
// The templates of the hero screens: the hero detail popup (HERO_DETAIL),
// the part templates the hero management and overview popups place, and
// the rows of their lists.
//   prefab/ui/hero_manage/ability         the growth tab
//   prefab/ui/hero_manage/equipment       the equipment tab
//   prefab/ui/hero_manage/ability_unlock  the ability unlock list
//   prefab/ui/hero_overview/stat          the hero stat part
//   prefab/ui/hero_overview/ability       the hero ability part
//   prefab/ui/game_obj_overview/stat      the game-object stat part
namespace ns_hero_ui {

inline constexpr const char* GROWTH_TAB_TEMPLATE = "prefab/ui/hero_manage/ability";
inline constexpr const char* EQUIPMENT_TAB_TEMPLATE = "prefab/ui/hero_manage/equipment";
inline constexpr const char* ABILITY_UNLOCK_TEMPLATE = "prefab/ui/hero_manage/ability_unlock";
inline constexpr const char* HERO_STAT_PART_TEMPLATE = "prefab/ui/hero_overview/stat";
inline constexpr const char* HERO_ABILITY_PART_TEMPLATE = "prefab/ui/hero_overview/ability";
inline constexpr const char* GAME_OBJ_STAT_PART_TEMPLATE = "prefab/ui/game_obj_overview/stat";

// The number registered now.
int register_hero_screen_templates();

}  // namespace ns_hero_ui

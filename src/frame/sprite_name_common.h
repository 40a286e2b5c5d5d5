/*
 * Compile-time string keys for sprites, kept in two classes that have no state or methods and
 * serve as a named scope for one atlas each. The text is what names a picture, while the
 * constant's name is seen by code alone. The two do not follow one scheme: grades, teams and types
 * are numbered or spelled differently from group to group, so code should use the constants and
 * not assemble the strings.
 */
#pragma once
// Names of the shared sprites. Each value is a group word, a hyphen and a
// name; the group names the kind of picture.

#include <string_view>

namespace ns_atlas {

// Sprites of the COMMON atlas.
class sprite_name_common {
 public:
  // Static constexpr members are implicitly inline, so the header can be included in many sources
  // without a separate definition. Each view refers to a string literal and stays valid for the
  // whole run.
  static constexpr std::string_view GOODS_GOLD = "goods-gold";
  static constexpr std::string_view GOODS_STAR_STONE = "goods-star_stone";
  static constexpr std::string_view GOODS_RUBY = "goods-ruby";
  static constexpr std::string_view GOODS_KEY_STONE = "goods-key_stone";
  // Gold, ruby, star stone and key stone also exist under "goods-". The two groups are separate
  // keys, so "reward-gold" cannot stand in for "goods-gold".
  static constexpr std::string_view REWARD_GOLD = "reward-gold";
  static constexpr std::string_view REWARD_RUBY = "reward-ruby";
  static constexpr std::string_view REWARD_STAR_STONE = "reward-star_stone";
  static constexpr std::string_view REWARD_KEY_STONE = "reward-key_stone";
  static constexpr std::string_view REWARD_STORY_NOTE = "reward-story_note";
  static constexpr std::string_view REWARD_TROPHY_RANDOM = "reward-trophy_random";
  static constexpr std::string_view INGREDIENT_SLOT = "ingredient-slot";
  static constexpr std::string_view INGREDIENT_STONE = "ingredient-stone";
  static constexpr std::string_view INGREDIENT_TEAR = "ingredient-tear";
  static constexpr std::string_view INGREDIENT_CUBE = "ingredient-cube";
  static constexpr std::string_view INGREDIENT_RED_STONE = "ingredient-red_stone";
  // Grades count upwards from 1, from E = 1 to A = 5. Other graded groups below start at 0, so the
  // digit for a grade is not shared between groups.
  static constexpr std::string_view CARD_INGREDIENT_E = "card_ingredient-1";
  static constexpr std::string_view CARD_INGREDIENT_D = "card_ingredient-2";
  static constexpr std::string_view CARD_INGREDIENT_C = "card_ingredient-3";
  static constexpr std::string_view CARD_INGREDIENT_B = "card_ingredient-4";
  static constexpr std::string_view CARD_INGREDIENT_A = "card_ingredient-5";
  // These keys hold several hyphens: cutting at the first gives "card", cutting at the last gives
  // "card-front-type". Code that splits a key has to choose which one it means.
  static constexpr std::string_view CARD_TYPE_SKILL = "card-front-type-skill";
  static constexpr std::string_view CARD_TYPE_BUFF = "card-front-type-buff";
  static constexpr std::string_view CARD_TYPE_DEBUFF = "card-front-type-debuff";
  static constexpr std::string_view CARD_TYPE_SUMMON = "card-front-type-summon";
  // The text ends in "monster" alone, unlike the constant's name.
  static constexpr std::string_view CARD_TYPE_MONSTER_SKILL = "card-front-type-monster";
  // Zero-based and starting at C: C = 0, B = 1, A = 2. The same grade C is 3 in the card
  // ingredients above.
  static constexpr std::string_view UPGRADE_INGREDINET_C = "upgrade_ingredient-0";
  static constexpr std::string_view UPGRADE_INGREDINET_B = "upgrade_ingredient-1";
  static constexpr std::string_view UPGRADE_INGREDINET_A = "upgrade_ingredient-2";
  // Boxes run from 0 to 5, the same range as the keys that follow, so one index in that range is
  // valid for both sets.
  static constexpr std::string_view REWARD_BOX_0 = "reward_box-0";
  static constexpr std::string_view REWARD_BOX_1 = "reward_box-1";
  static constexpr std::string_view REWARD_BOX_2 = "reward_box-2";
  static constexpr std::string_view REWARD_BOX_3 = "reward_box-3";
  static constexpr std::string_view REWARD_BOX_4 = "reward_box-4";
  static constexpr std::string_view REWARD_BOX_5 = "reward_box-5";
  static constexpr std::string_view REWARD_BOX_KEY_0 = "reward_box_key-0";
  static constexpr std::string_view REWARD_BOX_KEY_1 = "reward_box_key-1";
  static constexpr std::string_view REWARD_BOX_KEY_2 = "reward_box_key-2";
  static constexpr std::string_view REWARD_BOX_KEY_3 = "reward_box_key-3";
  static constexpr std::string_view REWARD_BOX_KEY_4 = "reward_box_key-4";
  static constexpr std::string_view REWARD_BOX_KEY_5 = "reward_box_key-5";
  // Defense, offense and vs each have the same four variants: plain, "_clear", "_max" and
  // "_max_15". A new stage kind needs all four to be usable in the same way.
  static constexpr std::string_view STAGE_DEFENSE = "stage-defense";
  static constexpr std::string_view STAGE_DEFENSE_CLEAR = "stage-defense_clear";
  static constexpr std::string_view STAGE_DEFENSE_MAX = "stage-defense_max";
  static constexpr std::string_view STAGE_DEFENSE_MAX_15 = "stage-defense_max_15";
  static constexpr std::string_view STAGE_OFFENSE = "stage-offense";
  static constexpr std::string_view STAGE_OFFENSE_CLEAR = "stage-offense_clear";
  static constexpr std::string_view STAGE_OFFENSE_MAX = "stage-offense_max";
  static constexpr std::string_view STAGE_OFFENSE_MAX_15 = "stage-offense_max_15";
  static constexpr std::string_view STAGE_VS = "stage-vs";
  static constexpr std::string_view STAGE_VS_CLEAR = "stage-vs_clear";
  static constexpr std::string_view STAGE_VS_MAX = "stage-vs_max";
  static constexpr std::string_view STAGE_VS_MAX_15 = "stage-vs_max_15";
  // Teams count from 1, so a zero-based team index needs 1 added. Here the number follows an
  // underscore ("team_1"); the guild symbols and guild lines below write "team1".
  static constexpr std::string_view STAGE_GUILD_TEAM_1 = "stage-guild_team_1";
  static constexpr std::string_view STAGE_GUILD_TEAM_2 = "stage-guild_team_2";
  static constexpr std::string_view STAGE_GUILD_TEAM_3 = "stage-guild_team_3";
  // Carries no team number, unlike the three keys before it.
  static constexpr std::string_view STAGE_GUILD_BG = "stage-guild_bg";
  static constexpr std::string_view MAP_ICON_DARK_EYE = "map_icon-dark_eye";
  static constexpr std::string_view MAP_ICON_DUNGEON = "map_icon-dungeon";
  static constexpr std::string_view MAP_ICON_FLAG = "map_icon-flag";
  static constexpr std::string_view MAP_ICON_FLY_STONE = "map_icon-fly_stone";
  static constexpr std::string_view MAP_ICON_HOLLY = "map_icon-holly";
  static constexpr std::string_view MAP_ICON_NOTE = "map_icon-note";
  static constexpr std::string_view MAP_ICON_REWARD_BOX = "map_icon-reward_box";
  static constexpr std::string_view MAP_ICON_SCROLL = "map_icon-scroll";
  static constexpr std::string_view MAP_ICON_TROPHY = "map_icon-trophy";
  // The map icon for a stage has just a plain and a "_15" form, without the clear and max variants
  // of the "stage-" keys.
  static constexpr std::string_view MAP_ICON_STAGE = "map_icon-stage";
  static constexpr std::string_view MAP_ICON_STAGE_15 = "map_icon-stage_15";
  // A different key from "map_icon-dungeon", although both end in the same word.
  static constexpr std::string_view DUNGEON_DUNGEON = "dungeon-dungeon";
  static constexpr std::string_view DUNGEON_SCROLL = "dungeon-scroll";
  static constexpr std::string_view DUNGEON_INFINITY_TOWER = "dungeon-infinity_tower";
  static constexpr std::string_view SLOT_EMPTY = "slot-empty";
  // The text holds only a type number from 1 to 4, so these four lines are what ties each banner
  // name to its number. Reordering the numbers would change which picture a name shows.
  static constexpr std::string_view SHOP_BANNER_ELENA = "shop_banner-type1";
  static constexpr std::string_view SHOP_BANNER_AMBER = "shop_banner-type2";
  static constexpr std::string_view SHOP_BANNER_RIA = "shop_banner-type3";
  static constexpr std::string_view SHOP_BANNER_RACHAEL = "shop_banner-type4";
  // Zero-based from D, so C is 1 here but 0 in the upgrade ingredients.
  static constexpr std::string_view EQUIPMENT_ANALYZE_D = "equipment_analyze-0";
  static constexpr std::string_view EQUIPMENT_ANALYZE_C = "equipment_analyze-1";
  // Grades appear as lower-case letters here instead of digits, and "set" takes the place of a
  // grade in the last one.
  static constexpr std::string_view EQUIPMENT_SYMBOL_C = "equipment-symbol-c";
  static constexpr std::string_view EQUIPMENT_SYMBOL_B = "equipment-symbol-b";
  static constexpr std::string_view EQUIPMENT_SYMBOL_A = "equipment-symbol-a";
  static constexpr std::string_view EQUIPMENT_SYMBOL_SET = "equipment-symbol-set";
  // The normal card back has no suffix and the monster one adds "_monster"; the card fronts below
  // follow the same pattern.
  static constexpr std::string_view CARD_BACK_NORMAL = "card-back-bg";
  static constexpr std::string_view CARD_BACK_MONSTER = "card-back-bg_monster";
  static constexpr std::string_view CARD_FRONT_NORMAL = "card-front-bg";
  static constexpr std::string_view CARD_FRONT_MONSTER = "card-front-bg_monster";
  static constexpr std::string_view SYMBOL_EQUIP = "symbol-equip";
  static constexpr std::string_view SYMBOL_JOKER = "symbol-joker";
  static constexpr std::string_view SOUL_STONE_BLUE = "soul_stone-blue";
  static constexpr std::string_view SOUL_STONE_MINT = "soul_stone-mint";
  static constexpr std::string_view SOUL_STONE_ORANGE = "soul_stone-orange";
  static constexpr std::string_view SOUL_STONE_PURPLE = "soul_stone-purple";
  static constexpr std::string_view GUILD_SYMBOL_TEAM_1 = "guild-symbol-team1";
  static constexpr std::string_view GUILD_SYMBOL_TEAM_2 = "guild-symbol-team2";
  static constexpr std::string_view GUILD_SYMBOL_TEAM_3 = "guild-symbol-team3";
  // The text is "guild-buff-", without the word "symbol" that the constant's name contains.
  static constexpr std::string_view GUILD_SYMBOL_BUFF_TEAM_1 = "guild-buff-team1";
  static constexpr std::string_view GUILD_SYMBOL_BUFF_TEAM_2 = "guild-buff-team2";
  static constexpr std::string_view GUILD_SYMBOL_BUFF_TEAM_3 = "guild-buff-team3";
};

// Sprites of the COMMON2 atlas: the lines between world map stages.
class sprite_name_common2 {
 public:
  // The type numbers do not follow the order of progress: normal is 4, clear is 3 and max level is
  // 5. Stepping a number up or down therefore does not lead to the next state.
  static constexpr std::string_view STAGE_LINE_NORMAL = "line-type4";
  static constexpr std::string_view STAGE_LINE_CLEAR = "line-type3";
  static constexpr std::string_view STAGE_LINE_MAX_LV = "line-type5";
  // Leaves the "type" numbering and uses the "max_15" ending, as the fully raised stage sprites
  // do.
  static constexpr std::string_view STAGE_LINE_MAX_LV_15 = "line-max_15";
  // Team numbers run from 1 to 3, matching the guild stage sprites in the other class, but without
  // an underscore before the digit.
  static constexpr std::string_view STAGE_LINE_GUILD_TEAM_1 = "line-guild_team1";
  static constexpr std::string_view STAGE_LINE_GUILD_TEAM_2 = "line-guild_team2";
  static constexpr std::string_view STAGE_LINE_GUILD_TEAM_3 = "line-guild_team3";
};

}  // namespace ns_atlas

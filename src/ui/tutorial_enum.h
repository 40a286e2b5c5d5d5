#pragma once
// ns_tutorial::tutorial_enum: the tutorials, the state-change codes that
// scripts raise for the screens, the talk sides and the story speakers.
// Tutorial names are used as they stand as the analytics tutorial id.
#include <cstdint>
#include <string_view>

namespace ns_tutorial {

class tutorial_enum {
 public:
  enum index : int32_t {
    NONE = -1,
    INTRO = 0,
    LEVEL_UP = 1,
    STAGE_FIRST = 2,
    HERO_PICK = 3,
    SOLDIER_BUY = 4,
    BATTLE_START = 5,
    HERO_SKILL = 6,
    SKILL_AUTO = 7,
    HERO_SAME = 8,
    HERO_FREE = 9,
    NEXT_STAGE = 10,
    CROSSROADS = 11,
    CROSSROADS2 = 12,
    NEXT_LV = 13,
    NEXT_LV_2 = 14,
    CARD_FREE = 15,
    REWARD_BOX = 16,
    EQUIPMENT_FREE = 17,
    DEFENSE_MODE = 18,
    TACTICS_ALL_MOVE = 19,
    OFFENSE_MODE = 20,
    STORY_CINEMA_INTRO_1 = 21,
    STORY_CINEMA_INTRO_2 = 22,
    STORY_CINEMA_INTRO_3 = 23,
    STORY_CINEMA_INTRO_4 = 24,
    STORY_MAP_INTRO = 25,
    TACTICS_ALL_ATTACK = 26,
    DUNGEON_BOSS = 27,
    DUNGEON_BOSS_2 = 28,
    PVP_BASIC = 29,
    PVP_BASIC_2 = 30,
    OBJ_MAKE = 31,
    OBJ_MAKE_2 = 32,
    GAME_SPEED_NEW = 33,
    GUILD_REGISTER = 34,
    GUILD_REGISTER_2 = 35,
    GUILD_REGISTER_DIRECT = 36,
    GUILD_BATTLE = 37,
    STORY_MORVELANE_1 = 38,
    STORY_MORVELANE_2 = 39,
    STORY_PETER_AS_1 = 40,
    STORY_PETER_AS_2 = 41,
    STORY_NOTE_1_1 = 42,
    STORY_NOTE_1_2 = 43,
    STORY_AS_REVIVAL_BEFORE = 44,
    STORY_MOON = 45,
    STORY_AS_REVIVAL_AFTER_1 = 46,
    STORY_AS_REVIVAL_AFTER_2 = 47,
    DUNGEON_SLIME = 48,
    LEVEL_EASY = 49,
    LEVEL_NORMAL = 50,
    LEVEL_HARD = 51,
    EQUIPMENT_HIDDEN = 52,
    JOKER = 53,
    CHEMISTRY = 54,
    END = 55,
  };

  // What a script asks of the screens (state::value). FIND_ codes ask the
  // owner of a control to report its rectangle; the others ask for an action.
  // Nested so that its NONE and END do not meet the tutorials' ones.
  struct state {
    enum value : int32_t {
      NONE = -1,
      INTRO_INIT = 0,
      INTRO_APPEAR = 1,
      UI_VISIBLE = 2,
      STAGE_VISIBLE = 3,
      STAGE_MASK_ENABLE = 4,
      STAGE_MASK_TWEEN = 5,
      FIND_HERO_MENU = 6,
      FIND_STAGE = 7,
      FIND_HERO_PICK_TAB = 8,
      FIND_HERO_PICK_BTN = 9,
      FIND_HERO_PICK_AGAIN_BTN = 10,
      FIND_PICK_RESULT_CLOSE_BTN = 11,
      FIND_MENU_CLOSE_BTN = 12,
      FIND_SOLDIER_MENU = 13,
      FIND_SOLDIER_NORMAL_BUY_TAB = 14,
      FIND_SOLDIER_BUY_BTN = 15,
      FIND_SOLDIER_PARTY_TAB = 16,
      FIND_SOLDIER_REPLACE_BTN = 17,
      FIND_SOLDIER_REPLACE_SELECT_BTN = 18,
      FIND_PARTY_TAB = 19,
      FIND_HERO_INVEN = 20,
      FIND_HERO_EQUIP_BTN = 21,
      FIND_BATTLE_BTN = 22,
      FIND_HERO_SKILL_BTN = 23,
      FIND_SKILL_CONTROL_BTN = 24,
      FIND_SPEED_CHANGE_BTN = 25,
      FIND_SPEED_X3_BTN = 26,
      FIND_RESULT_REWARD_PIC = 27,
      FIND_RESULT_NEXT_STAGE_BTN = 28,
      FIND_RESULT_MAP_BTN = 29,
      FIND_MAP_FILTER_BTN = 30,
      FIND_MAP_FILTER_SUB_BTN = 31,
      FIND_CARD_PICK_BTN = 32,
      FIND_CARD_PICK_AGAIN_BTN = 33,
      FIND_CARD = 34,
      FIND_CARD_INVEN = 35,
      FIND_CARD_EQUIP = 36,
      FIND_REWARD_BOX_OPEN_BTN = 37,
      FIND_REWARD_BOX_RESULT_CLOSE_BTN = 38,
      FIND_EQUIPMENT_PICK_BTN = 39,
      FIND_HERO_ALL_ITEM = 40,
      FIND_HERO_MANAGE_TAB = 41,
      FIND_EQUIPMENT_INVEN_TAB = 42,
      FIND_EQUIPMENT_INVEN = 43,
      FIND_TACTICS_MOVE_BTN = 44,
      FIND_TACTICS_MOVE_SUB_BTN = 45,
      CRYSTAL_SHOW = 46,
      CRYSTAL_HIDE = 47,
      UNIT_SHOW = 48,
      FIND_CRYSTAL_POS = 49,
      MOVE_CAMERA = 50,
      FIND_CARD_INGAME = 51,
      MAP_INTRO_OBJECT_MAKE = 52,
      MAP_INTRO_OBJECT_REMOVE = 53,
      FIND_TACTICS_ATTACK_BTN = 54,
      FIND_TACTICS_ATTACK_SUB_BTN = 55,
      FIND_DUNGEON_BTN = 56,
      FIND_OBJ_MAKE_BTN = 57,
      FIND_OBJ_MAKE_MANAGE = 58,
      FIND_OBJ_MAKE_MANAGE_CLOSE_BTN = 59,
      FIND_GUILD_BTN = 60,
      TACTICS_SUB_HIDE = 61,
      FIND_EQUIPMENT_ANALYZE_BTN = 62,
      FIND_EQUIPMENT_ANALYZE_CLOSE_BTN = 63,
      FIND_PARTY_SETTING_BTN = 64,
      FIND_CHEMISTRY_HELP_BTN = 65,
      END = 66,
    };
  };

  enum msg_dir : int32_t { LEFT = 0, RIGHT = 1 };

  enum talk_index : int32_t { AARON = 0, IZARIA = 1, PETER = 2, AS = 3, NOEL = 4 };

  // The guide hero who speaks most talk lines (ELENA of the hero indexes).
  static constexpr int32_t TUTO_HERO_INDEX = 14;
  // The inset used for close buttons.
  static constexpr float CLOSE_BTN_OFFSET = 10.0f;

  // The enumerator's name ("STAGE_FIRST"); "NONE" for NONE and for any value
  // outside the tutorials.
  static std::string_view str_index(int32_t in_index);
  // The speaker's enumerator name ("AARON"); "" outside 0..4.
  static std::string_view str_talk_index(int32_t in_index);
};

}  // namespace ns_tutorial

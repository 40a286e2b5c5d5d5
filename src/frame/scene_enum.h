#pragma once
// The 27 scenes of the client by index, and the kinds of scene they are.
// Much per-mode data elsewhere (parties, tactics, cards, statistics) is keyed
// by these indices, so the numbers never change.
#include <string_view>

namespace ns_scene {

class scene_enum {
 public:
  enum index : int {
    NONE = -1,
    LOGIN = 0,
    MAP = 1,
    GAME = 2,
    STORY = 3,
    STORY_CINEMA_INTRO = 4,
    LOADING = 5,
    DUNGEON_BOSS = 6,
    PVP_BASIC = 7,
    GUILD_BATTLE = 8,
    GUILD_BATTLE_MONSTER = 9,
    LOBBY = 10,
    STORY_MORVELANE_1 = 11,
    STORY_MORVELANE_2 = 12,
    STORY_PETER_AS_1 = 13,
    STORY_PETER_AS_2 = 14,
    STORY_NOTE_1 = 15,
    DUNGEON_SLIME = 16,
    STORY_AS_REVIVAL_BEFORE = 17,
    STORY_MOON = 18,
    STORY_AS_REVIVAL_AFTER = 19,
    DUNGEON_FIRE_MOUNTAIN = 20,
    DUNGEON_MARTIN = 21,
    DARK_EYE_EQUIPMENT_FREE_LOW = 22,
    DARK_EYE_SOUL_STONE_BLUE = 23,
    DARK_EYE_STAR_STONE = 24,
    DARK_EYE_RUBY = 25,
    INFINITY_TOWER = 26,
    END = 27
  };

  // Nested in its own holder because LOGIN, LOBBY, MAP, GAME and STORY are
  // both index names and type names.
  struct type_holder {
    enum type : int {
      NONE = -1,
      LOGIN = 0,
      LOBBY = 1,
      MAP = 2,
      GAME = 3,
      DUNGEON = 4,
      PVP = 5,
      CINEMA_BATTLE = 6,
      STORY = 7,
      DARK_EYE = 8,
      INFINITY_TOWER = 9,
      ETC = 10,
      END = 11
    };
  };
  using type = type_holder::type;

  // The enumeration name of an index ("MAP" for 1); "NONE" for -1 and for
  // any number outside the table.
  static std::string_view str_index(int in_index);
};

}  // namespace ns_scene

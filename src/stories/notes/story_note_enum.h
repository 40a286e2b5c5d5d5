#pragma once
// The story notes of this game and of the sister game zv.
#include <cstdint>

namespace ns_story_note {

class story_note_enum {
 public:
  // This game's notes: each name's number less one.
  enum index : int32_t {
    NONE = -1,
    INDEX1 = 0,
    INDEX2,
    INDEX3,
    INDEX4,
    INDEX5,
    INDEX6,
    INDEX7,
    INDEX8,
    INDEX9,
    INDEX10,
    INDEX11,
    INDEX12,
    INDEX13,
    INDEX14,
    INDEX15,
    INDEX16,
    INDEX17,
    INDEX18,
    INDEX19,
    END,
  };

  enum class zv_index : int32_t {
    NONE = -1,
    INFO_WORLD = 0,
    PETER,
    INFO_CASTLE,
    BOSS_MIGUEL,
    BOSS_JODICE,
    BOSS_KORL,
    BOSS_DUST_KING,
    BOSS_MARTIN,
    BOSS_VALELIN,
    BOSS_UMPARU,
    BOSS_QUEEN,
    BOSS_BEAST,
    BOSS_GABRIEL,
    DRAGON_SLAYER1,
    DRAGON_SLAYER2,
    DEUS,
    FIRE_AT_BATTLE,
    DUNGEON_SLIME_KING,
    DUNGEON_KINFE_BEAR,
    DUNGEON_MIGUEL,
    ANDURIEL,
    DUNGEON_MARTIN,
    END,
  };
};

static_assert(story_note_enum::END == 19);
static_assert(static_cast<int32_t>(story_note_enum::zv_index::END) == 22);

}  // namespace ns_story_note

#pragma once
// The story sets and the comic numbers of this game and of the two sister
// games whose comics the album also shows.
#include <cstdint>

namespace ns_story {

class story_enum {
 public:
  // The set a comic or note belongs to.
  enum type : int32_t { ZV = 0, TIRN = 1, VARO = 2 };

  // This game's comics. SCENE_13_PREVIEW has no pages of its own.
  enum index : int32_t {
    NONE = -1,
    SCENE_1 = 0,
    SCENE_2 = 1,
    SCENE_3 = 2,
    SCENE_4 = 3,
    SCENE_5 = 4,
    SCENE_6 = 5,
    SCENE_7 = 6,
    SCENE_8 = 7,
    SCENE_9 = 8,
    SCENE_10 = 9,
    SCENE_11 = 10,
    SCENE_12 = 11,
    SCENE_13_PREVIEW = 12,
    SCENE_13 = 13,
    SCENE_14 = 14,
    END = 15,
  };

  // The zv comics: each name's number less one.
  enum class zv_index : int32_t {
    NONE = -1,
    SCENE1 = 0,
    SCENE2,
    SCENE3,
    SCENE4,
    SCENE5,
    SCENE6,
    SCENE7,
    SCENE8,
    SCENE9,
    SCENE10,
    SCENE11,
    SCENE12,
    SCENE13,
    END,
  };

  // The tirn comics: the intro, then one per hundred stages.
  enum class tirn_index : int32_t {
    NONE = -1,
    INTRO = 0,
    STAGE_100,
    STAGE_200,
    STAGE_300,
    STAGE_400,
    STAGE_500,
    STAGE_600,
    STAGE_700,
    STAGE_800,
    STAGE_900,
    STAGE_1000,
    STAGE_1100,
    STAGE_1200,
    STAGE_1300,
    STAGE_1400,
    STAGE_1500,
    STAGE_1600,
    STAGE_1700,
    STAGE_1800,
    STAGE_1900,
    STAGE_2000,
    END,
  };
};

static_assert(static_cast<int32_t>(story_enum::zv_index::END) == 13);
static_assert(static_cast<int32_t>(story_enum::tirn_index::STAGE_2000) == 20);

}  // namespace ns_story

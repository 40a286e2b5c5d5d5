// The put-off clear against the plain one: frames of fills and drawings, on a
// surface whose sides are not whole tiles, must leave every pixel as a full
// clear followed by the same fills and drawings does.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/window/blend_fill.h"
#include "engine/window/dirty_tiles.h"

namespace engine::window {
namespace {

constexpr SDL_Color BACKGROUND{24, 26, 32, 255};

class dirty_tiles_test : public ::testing::TestWithParam<Uint32> {
 protected:
  void SetUp() override {
    tiled_ = SDL_CreateRGBSurfaceWithFormat(0, 290, 170, 32, GetParam());
    plain_ = SDL_CreateRGBSurfaceWithFormat(0, 290, 170, 32, GetParam());
    ASSERT_TRUE(tiled_ && plain_);
  }
  void TearDown() override {
    SDL_FreeSurface(tiled_);
    SDL_FreeSurface(plain_);
  }
  bool same() const {
    for (int y = 0; y < tiled_->h; ++y)
      if (std::memcmp(static_cast<const char*>(tiled_->pixels) + y * tiled_->pitch,
                      static_cast<const char*>(plain_->pixels) + y * plain_->pitch, static_cast<size_t>(tiled_->w) * 4))
        return false;
    return true;
  }
  SDL_Surface* tiled_ = nullptr;
  SDL_Surface* plain_ = nullptr;
};

TEST_P(dirty_tiles_test, frames_of_fills_and_drawings_leave_the_pixels_a_full_clear_leaves) {
  std::mt19937 pick(7);
  auto number = [&](int in_low, int in_high) { return std::uniform_int_distribution<int>(in_low, in_high)(pick); };
  dirty_tiles tiles;
  for (int frame = 0; frame < 40; ++frame) {
    SCOPED_TRACE(frame);
    tiles.begin(*tiled_, BACKGROUND, false);
    ASSERT_TRUE(blend_fill(*plain_, {0, 0, plain_->w, plain_->h}, BACKGROUND));
    for (int op = number(0, 6); op > 0; --op) {
      // Now and then the whole surface, as a popup's dimmer; else any rectangle, partly off it.
      const SDL_Rect r = number(0, 4) == 0 ? SDL_Rect{0, 0, 290, 170}
                                           : SDL_Rect{number(-20, 280), number(-20, 160), number(1, 260), number(1, 160)};
      const SDL_Color c{static_cast<Uint8>(number(0, 255)), static_cast<Uint8>(number(0, 255)),
                        static_cast<Uint8>(number(0, 255)), static_cast<Uint8>(number(0, 2) == 0 ? 255 : number(1, 254))};
      if (number(0, 2) == 0) {
        // A drawing of another kind (a picture): marked, then written as it is.
        tiles.mark({static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)});
        ASSERT_TRUE(blend_fill(*tiled_, r, c));
      } else {
        ASSERT_TRUE(tiles.fill(r, c));
      }
      ASSERT_TRUE(blend_fill(*plain_, r, c));
    }
    tiles.end();
    ASSERT_TRUE(same());
  }
}

// Frames much alike, as a screen drawn again: each takes some of the same
// steps in the same order (a ground, panels, a dimmer, a drawing), so tiles
// come to hold a colour they are filled with again, or something drawn over
// it since; some frames cover the whole surface with their ground first.
TEST_P(dirty_tiles_test, frames_that_fill_the_same_colours_again_leave_the_pixels_a_full_clear_leaves) {
  struct step {
    SDL_Rect rect;
    SDL_Color color;
    bool drawing;  // another kind of drawing: marked, then written as it is
  };
  const SDL_Color ground{40, 90, 40, 255}, panel{200, 10, 10, 255}, dimmer{0, 0, 0, 136};
  const step steps[] = {
      {{7, 5, 270, 150}, ground, false},         // a ground off the tile lines
      {{16, 32, 96, 48}, panel, false},          // on them
      {{0, 0, 290, 170}, dimmer, false},         // over everything
      {{-9, 100, 140, 90}, {255, 255, 255, 64}, false},
      {{200, 0, 90, 170}, BACKGROUND, false},    // the background's own colour, to the surface's edges
      {{16, 32, 96, 48}, panel, true},
      {{7, 5, 270, 150}, dimmer, false},
  };
  std::mt19937 pick(23);
  auto chance = [&](int in_one_in) { return std::uniform_int_distribution<int>(1, in_one_in)(pick) == 1; };
  dirty_tiles tiles;
  for (int frame = 0; frame < 300; ++frame) {
    SCOPED_TRACE(frame);
    const bool covered = chance(3);
    tiles.begin(*tiled_, BACKGROUND, covered);
    ASSERT_TRUE(blend_fill(*plain_, {0, 0, plain_->w, plain_->h}, BACKGROUND));
    if (covered) {
      ASSERT_TRUE(tiles.fill({0, 0, 290, 170}, ground));
      ASSERT_TRUE(blend_fill(*plain_, {0, 0, 290, 170}, ground));
    }
    for (const step& s : steps) {
      if (chance(2)) continue;
      if (s.drawing) {
        tiles.mark({static_cast<float>(s.rect.x), static_cast<float>(s.rect.y), static_cast<float>(s.rect.w),
                    static_cast<float>(s.rect.h)});
        ASSERT_TRUE(blend_fill(*tiled_, s.rect, s.color));
      } else {
        ASSERT_TRUE(tiles.fill(s.rect, s.color));
      }
      ASSERT_TRUE(blend_fill(*plain_, s.rect, s.color));
    }
    tiles.end();
    ASSERT_TRUE(same());
  }
}

INSTANTIATE_TEST_SUITE_P(layouts, dirty_tiles_test, ::testing::Values(SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888));

}  // namespace
}  // namespace engine::window

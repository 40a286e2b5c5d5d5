#pragma once
// Checks on a screenshot of the client's window: that it shows a picture
// (not one colour filling it), that a button's box holds its label (a
// fill, and pixels well apart from it inside the box), and that a unit's box
// holds its drawing (pixels well apart from the background around it).
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>

namespace window_shot {

struct box {
  int x = 0;  // window pixels, top left origin
  int y = 0;
  int w = 0;
  int h = 0;
};

struct check_result {
  bool ok = false;
  std::string detail;  // what was found, for the log
};

// At least two colours, and the commonest covers less than MAX_ONE_COLOUR of the picture.
check_result check_picture(SDL_Surface& in_shot);
// Inside the box (less a margin, for outlines): each channel's median is the
// ground (a flat fill or a framed face alike), at least a quarter of the box
// is near it, and enough pixels differ from it by a clear amount (the label's text).
check_result check_label(SDL_Surface& in_shot, const box& in_box);

// Inside the box: enough pixels differ clearly from the background there,
// the commonest colour of a band RING pixels wide around the box (its part
// inside the window).
check_result check_drawn(SDL_Surface& in_shot, const box& in_box);

constexpr double MAX_ONE_COLOUR = 0.97;
// Channel differences summed: anti-aliased text edges count only once well apart.
constexpr int TEXT_DISTANCE = 120;
constexpr int MIN_TEXT_PIXELS = 12;
constexpr int BOX_MARGIN = 3;
constexpr int RING = 6;
constexpr int DRAWN_DISTANCE = 40;
constexpr int MIN_DRAWN_PIXELS = 20;

}  // namespace window_shot

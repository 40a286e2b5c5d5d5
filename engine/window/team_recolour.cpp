/*
 * Swaps the reference shades in a picture for a side's own, matching colours exactly and keeping
 * each pixel's alpha.
 */
#include "engine/window/team_recolour.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine::window {

void recolour_team(SDL_Surface& io_pixels, team_colour in_side) {
  if (in_side == team_colour::none) return;
  std::array<uint32_t, TEAM_SHADES.size()> to{};
  // Worked out once for the whole picture, so a pixel needs only a search. A shade without a
  // counterpart maps to itself.
  for (size_t i = 0; i < TEAM_SHADES.size(); ++i) to[i] = recoloured(TEAM_SHADES[i], in_side).value_or(TEAM_SHADES[i]);
  for (int y = 0; y < io_pixels.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(io_pixels.pixels) + static_cast<ptrdiff_t>(y) * io_pixels.pitch);
    for (int x = 0; x < io_pixels.w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      const auto at = std::find(TEAM_SHADES.begin(), TEAM_SHADES.end(), row[x] & 0xFFFFFFu);
      if (at != TEAM_SHADES.end()) row[x] = (row[x] & 0xFF000000u) | to[static_cast<size_t>(at - TEAM_SHADES.begin())];
    }
  }
}

}  // namespace engine::window

#include "engine/window/team_recolour.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace engine::window {

namespace {

// The reference range, dark to light; MID is its full colour.
constexpr std::array<uint32_t, 19> RANGE = {0xF49AC1, 0x3F0016, 0x55002A, 0x690039, 0x7B0045, 0x8C0051, 0x9E005D,
                                            0xB10069, 0xC30074, 0xD6007F, 0xEC008C, 0xEE3D96, 0xEF5BA1, 0xF172AC,
                                            0xF287B6, 0xF6ADCD, 0xF8C1D9, 0xFAD5E5, 0xFDE9F1};
constexpr uint32_t MID = 0xEC008C;

float lightness(uint32_t in_rgb) {
  return (static_cast<float>((in_rgb >> 16) & 0xFFu) * 0.299f + static_cast<float>((in_rgb >> 8) & 0xFFu) * 0.587f +
          static_cast<float>(in_rgb & 0xFFu) * 0.114f) /
         255.0f;
}

// The side's colour at the lightness the reference colour has against the range's full colour.
uint32_t shade_of(uint32_t in_reference, SDL_Color in_side) {
  const float k = lightness(in_reference) / lightness(MID);
  const auto channel = [k](Uint8 in_c) {
    const float c = static_cast<float>(in_c);
    const float v = k <= 1.0f ? c * k : c + (255.0f - c) * std::min(1.0f, (k - 1.0f) / 2.5f);
    return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f));
  };
  return (channel(in_side.r) << 16) | (channel(in_side.g) << 8) | channel(in_side.b);
}

}  // namespace

void recolour_team(SDL_Surface& io_pixels, SDL_Color in_side) {
  std::unordered_map<uint32_t, uint32_t> to;
  for (const uint32_t reference : RANGE) to.emplace(reference, shade_of(reference, in_side));
  for (int y = 0; y < io_pixels.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(io_pixels.pixels) + static_cast<ptrdiff_t>(y) * io_pixels.pitch);
    for (int x = 0; x < io_pixels.w; ++x)
      if (const auto it = to.find(row[x] & 0xFFFFFFu); it != to.end()) row[x] = (row[x] & 0xFF000000u) | it->second;
  }
}

}  // namespace engine::window

/*
 * Recolours the art's team shades for a side, using lightness alone to place a shade within the
 * side's range. Shades up to the first entry of TEAM_SHADES run from the side's darkest colour to
 * its mean, lighter ones from the mean to its brightest. Colours that are not team shades give no
 * result, which leaves the choice to the caller.
 */
#include "engine/team_colours.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct side_range {
  team_colour side;
  const char* name;
  rgb mean, brightest, darkest;
};

// The sides' ranges as the art set defines them.
constexpr std::array<side_range, 9> RANGES = {{
    {team_colour::red, "red", 0xFF0000, 0xFFFFFF, 0x000000},
    {team_colour::blue, "blue", 0x2E419B, 0xFFFFFF, 0x0F0F0F},
    {team_colour::green, "green", 0x62B664, 0xFFFFFF, 0x000000},
    {team_colour::purple, "purple", 0x93009D, 0xFFFFFF, 0x000000},
    {team_colour::black, "black", 0x5A5A5A, 0xFFFFFF, 0x000000},
    {team_colour::brown, "brown", 0x945027, 0xFFFFFF, 0x000000},
    {team_colour::orange, "orange", 0xFF7E00, 0xFFFFFF, 0x0F0F0F},
    {team_colour::white, "white", 0xE1E1E1, 0xFFFFFF, 0x1E1E1E},
    {team_colour::teal, "teal", 0x30CBC0, 0xFFFFFF, 0x000000},
}};

int channel(rgb in_colour, int in_shift) { return static_cast<int>((in_colour >> in_shift) & 0xFFu); }

float lightness(rgb in_colour) {
  return static_cast<float>(channel(in_colour, 16) + channel(in_colour, 8) + channel(in_colour, 0)) / 3.0f;
}

// Blends each channel by itself and rounds: from 0x000000 to 0xFF0000 at 0.5, red is 127.5 and
// becomes 128, giving 0x800000.
rgb mix(rgb in_from, rgb in_to, float in_share) {
  rgb out = 0;
  for (int shift : {16, 8, 0}) {
    const float a = static_cast<float>(channel(in_from, shift)), b = static_cast<float>(channel(in_to, shift));
    const int v = std::clamp(static_cast<int>(std::lround(a + (b - a) * in_share)), 0, 255);
    out |= static_cast<rgb>(v) << shift;
  }
  return out;
}

}  // namespace

bool is_team_shade(rgb in_colour) noexcept {
  // The mask drops anything above the 24 colour bits, so an alpha byte does not prevent a match.
  return std::find(TEAM_SHADES.begin(), TEAM_SHADES.end(), in_colour & 0xFFFFFFu) != TEAM_SHADES.end();
}

std::optional<rgb> recoloured(rgb in_colour, team_colour in_side) noexcept {
  const auto range = std::find_if(RANGES.begin(), RANGES.end(), [&](const side_range& r) { return r.side == in_side; });
  if (range == RANGES.end() || !is_team_shade(in_colour)) return std::nullopt;
  const float reference = lightness(TEAM_SHADES[0]);
  const float l = lightness(in_colour & 0xFFFFFFu);
  // At the reference lightness the share is 1, which gives exactly the mean, where the second
  // range begins with share 0.
  if (l <= reference) return mix(range->darkest, range->mean, l / reference);
  return mix(range->mean, range->brightest, (l - reference) / (255.0f - reference));
}

team_colour team_colour_named(std::string_view in_name) noexcept {
  for (const side_range& r : RANGES)
    if (in_name == r.name) return r.side;
  // RANGES has no row for none, so recoloured returns nothing for an unknown name's side.
  return team_colour::none;
}

}  // namespace engine

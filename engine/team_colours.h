#pragma once
// Team colours: the art set paints the parts of a figure that show its side
// (cloaks, plumes, shields) in a range of 19 magenta shades; a side's figure
// has each shade replaced by a shade of its own colour of the same
// lightness, so the sides differ at a glance and no magenta is left.
//
// A side's range is three colours: its mean shade (the range's reference
// shade maps to it), its brightest and its darkest. Shades darker than the
// reference are mixed from the darkest to the mean by their lightness over
// the reference's, lighter ones from the mean to the brightest.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class team_colour : uint8_t { none, red, blue, green, purple, black, brown, orange, white, teal };

// 0xRRGGBB.
using rgb = uint32_t;

// The 19 shades the art marks as team colour, the reference shade first.
inline constexpr std::array<rgb, 19> TEAM_SHADES = {
    0xF49AC1, 0x3F0016, 0x55002A, 0x690039, 0x7B0045, 0x8C0051, 0x9E005D, 0xB10069, 0xC30074, 0xD6007F,
    0xEC008C, 0xEE3D96, 0xEF5BA1, 0xF172AC, 0xF287B6, 0xF6ADCD, 0xF8C1D9, 0xFAD5E5, 0xFDE9F1};

// Whether the colour is one of the team shades.
bool is_team_shade(rgb in_colour) noexcept;
// The shade's replacement for the side; nullopt for a colour that is no
// team shade or for team_colour::none.
std::optional<rgb> recoloured(rgb in_colour, team_colour in_side) noexcept;
// The side named "red", "blue", ...; none for another name.
team_colour team_colour_named(std::string_view in_name) noexcept;

}  // namespace engine

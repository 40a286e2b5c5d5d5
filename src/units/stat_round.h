#pragma once
// Stats, levels, damage per second and shown numbers round with the game's one
// half-to-even helper; the unit code names it from its own namespace.
#include "frame/round_half_even.h"

namespace ns_unit {

using number_round::round_half_even;
using number_round::round_half_even_int;

}  // namespace ns_unit

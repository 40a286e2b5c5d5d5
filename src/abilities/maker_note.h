#pragma once
// A holder's report that it now keeps something of a maker (side, battle id)
// that the maker's removal takes back; the battle keeps a registry from it.
#include <cstdint>
#include <functional>

#include "frame/shared_enums.h"

namespace ns_ability {

using maker_note = std::function<void(ns_team::team_enum::team_type, int32_t)>;

}  // namespace ns_ability

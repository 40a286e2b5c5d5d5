#pragma once
// The object of a ranking row's party: a row of hero slots, each a portrait
// with a question mark over it, left to right in its parent.
#include "engine/game_object.h"
#include "engine/vec.h"

namespace ns_pvp_basic::pvp_basic_select_ranking {

// The arena party holds at most 7 heroes.
inline constexpr int PARTY_SLOT_COUNT = 7;
inline constexpr engine::vec2 PARTY_SLOT_SIZE{44.0f, 44.0f};
inline constexpr float PARTY_SLOT_STEP = 48.0f;

// Child "party" of in_parent with its party_list, pinned at in_anchor.
engine::game_object* build_party_list(engine::game_object& in_parent, engine::vec2 in_anchor, engine::vec2 in_offset);

}  // namespace ns_pvp_basic::pvp_basic_select_ranking

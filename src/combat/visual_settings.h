#pragma once
// Whether the battle's visuals may show now: not in battery-saver mode and
// with the player's visual-effects setting on. Requests made otherwise are
// dropped, not queued; nothing the logic reads depends on them.
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"

namespace ns_effect {

inline bool visuals_enabled() { return !battle_mgr::instance().is_sleep_mode() && game_info_mgr::instance().use_effect(); }

}  // namespace ns_effect

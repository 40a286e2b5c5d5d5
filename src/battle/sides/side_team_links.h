#pragma once
// The battle manager's side factories over the two real sides, for the
// client's composition and the tests that fight with real sides.
#include "frame/battle_mgr.h"

namespace ns_team {

battle_mgr::team_links side_team_links();

}  // namespace ns_team

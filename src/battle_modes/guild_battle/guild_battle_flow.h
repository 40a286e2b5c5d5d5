#pragma once
// The steps both guild battles share, once for the battle against a region
// owner's defence (versus) and the battle against a free region's monsters:
// the start registered with the guild war at READY, the 2 s clear and fail
// banners, and the result reported with its experience and shown in
// GUILD_BATTLE_RESULT_CLEAR or _FAIL. The start answer and the report's
// answer are the guild war's.
#include <string>

namespace ns_scene_ingame {
class controller_abstract;
}

namespace ns_scene_guild_battle {

// The uid the requests name when nobody holds the region.
inline constexpr const char* NO_OWNER_UID = "-1";
inline constexpr const char* FAIL_REASON_RESULT = "clear_result";

// Both records of the last played region, the session's exception check and
// the start request (the owner's uid when versus, else "-1"); refused or
// without a record, the controller's world map and false.
bool register_start(bool in_versus, ns_scene_ingame::controller_abstract* in_controller);
// Units idle and the banner (WIN or LOSE when versus, else CLEAR or FAIL);
// a clear counts one for the guild battle win mission.
void enter_end(bool in_is_clear, bool in_versus);
// The experience (all of it, or a tenth), the report and the result popup
// with [stage]; a missing record (code 0 stage, 1 region, needed only when
// versus) or a refused report (2) is the guild war's in-battle failure.
void report_result(bool in_is_win, bool in_versus);

}  // namespace ns_scene_guild_battle

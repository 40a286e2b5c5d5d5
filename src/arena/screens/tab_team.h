#pragma once
// The arena's set tabs in the formation editors: the attack set and the
// defence set ("item_atk", "item_def" under its own object).
#include <cstdint>
#include <string_view>

#include "engine/game_object.h"
#include "parties/party_set_tab_team.h"

namespace ns_pvp_basic {

class tab_team final : public map::stage_select::party_set::tab_team_abstract {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.tab_team";
  void init_tab() override;
  // Back to the attack set.
  void reset() override;
};

// Puts the arena's set tabs in place of the editor's numbered ones (its
// "tab_team" under "party_set", hidden), under in_party; null without them.
tab_team* build_arena_tab_team(engine::game_object& in_party);

}  // namespace ns_pvp_basic

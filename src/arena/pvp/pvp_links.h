#pragma once
// What the arena core needs of higher subsystems, filled once at start-up by
// the composition (app/). An empty entry answers as "absent": the opponent's
// trophy rows are read past, no guild war failure is shown, no mail count is
// asked.
#include <cstdint>
#include <functional>

namespace ns_pvp {

struct pvp_links {
  // Trophies: the opponent's trophy store; empty it, add one row (index, level).
  std::function<bool()> enemy_trophy_reset;
  std::function<bool(int32_t, int32_t)> enemy_trophy_load;
  // Guild war: its failure path for an opponent load (`guild_mgr::set_fail_outgame`
  // with the error), which shows its popup and leaves guild mode.
  std::function<bool(int32_t)> guild_set_fail_outgame;
  // Mail: ask the mailbox count, where a claimed season reward arrives.
  std::function<bool()> mail_count_get;

  static pvp_links& instance();
};

}  // namespace ns_pvp

/*
 * Fills the battle manager's four side factories with captureless lambdas over the real sides.
 */
#include "battle/sides/side_team_links.h"

#include <memory>

#include "battle/sides/enemy_team.h"
#include "battle/sides/my_team.h"
#include "battle/sides/util_team_enemy.h"
#include "battle/sides/util_team_my.h"

namespace ns_team {

battle_mgr::team_links side_team_links() {
  battle_mgr::team_links links;
  links.make_my_team = []() -> std::unique_ptr<team_abstract> { return std::make_unique<my_team>(); };
  links.make_enemy_team = []() -> std::unique_ptr<team_abstract> { return std::make_unique<enemy_team>(); };
  // The teams above are new objects that the caller owns; the util teams are shared instances,
  // handed out as plain pointers.
  links.util_team_my = []() -> util_team_abstract* { return &util_team_my::instance(); };
  links.util_team_enemy = []() -> util_team_abstract* { return &util_team_enemy::instance(); };
  return links;
}

}  // namespace ns_team

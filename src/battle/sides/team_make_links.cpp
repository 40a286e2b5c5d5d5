/*
 * Holds the one link table, built on first use.
 */
#include "battle/sides/team_make_links.h"

namespace ns_team {

team_make_links& team_make_links::instance() {
  static team_make_links links;
  return links;
}

}  // namespace ns_team

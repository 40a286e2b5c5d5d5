/*
 * Holds the single set of links, created on first use.
 */
#include "abilities/battle_stat_links.h"

namespace ns_battle_stat {

battle_stat_links& battle_stat_links::instance() {
  static battle_stat_links links;
  return links;
}

}  // namespace ns_battle_stat

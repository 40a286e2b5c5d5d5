/*
 * Holds the one shared link table, its entries empty until filled.
 */
#include "heroes/hero_stat_links.h"

namespace ns_unit::hero {

hero_stat_links& hero_stat_links::instance() {
  static hero_stat_links links;
  return links;
}

}  // namespace ns_unit::hero

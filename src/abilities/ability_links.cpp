/*
 * Builds the shared registry on first use, with its entries empty.
 */
#include "abilities/ability_links.h"

#include "abilities/ability_paired_data.h"

namespace ns_ability {

ability_links& ability_links::instance() {
  static ability_links links;
  return links;
}

}  // namespace ns_ability

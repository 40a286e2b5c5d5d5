/*
 * Holds the one set of overview links, built on first use.
 */
#include "goods/reward_overview_links.h"

namespace ns_reward {

reward_overview_links& reward_overview_links::instance() {
  static reward_overview_links links;
  return links;
}

}  // namespace ns_reward

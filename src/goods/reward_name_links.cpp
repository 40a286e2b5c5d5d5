/*
 * Holds the one set of name links, built on first use.
 */
#include "goods/reward_name_links.h"

namespace ns_reward {

reward_name_links& reward_name_links::instance() {
  static reward_name_links links;
  return links;
}

}  // namespace ns_reward

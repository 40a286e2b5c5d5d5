/*
 * Holds the one shared set of links and picks the source of the pure PC flag.
 */
#include "network/user_account_links.h"

#include "network/platform_mgr.h"

namespace ns_network {

user_account_links& user_account_links::instance() {
  static user_account_links links;
  return links;
}

// A filled link overrides the platform's answer.
bool user_account_links::get_is_pure_pc() const { return is_pure_pc ? is_pure_pc() : ns_platform::platform_mgr::instance().is_pure_pc(); }

}  // namespace ns_network

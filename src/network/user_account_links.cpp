#include "network/user_account_links.h"

namespace ns_network {

user_account_links& user_account_links::instance() {
  static user_account_links links;
  return links;
}

}  // namespace ns_network

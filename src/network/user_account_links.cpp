#include "network/user_account_links.h"

#include "ui/widget_links.h"

namespace ns_network {

user_account_links& user_account_links::instance() {
  static user_account_links links;
  return links;
}

bool user_account_links::get_is_pure_pc() const { return is_pure_pc ? is_pure_pc() : !ns_ui::is_mobile(); }

}  // namespace ns_network

#include "shop/shop_links.h"

namespace ns_shop {

shop_links& shop_links::instance() {
  static shop_links links;
  return links;
}

}  // namespace ns_shop

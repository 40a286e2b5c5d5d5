/*
 * Holds the shared set of links and guards calls through them, since invoking an empty
 * std::function would throw.
 */
#include "shop/shop_links.h"

#include <string>

#include "engine/diagnostics.h"

namespace ns_shop {

shop_links& shop_links::instance() {
  static shop_links links;
  return links;
}

bool call_shop_link(const std::function<bool()>& in_link, const char* in_name) {
  if (in_link) return in_link();
  engine::report("ns_shop.shop_links", std::string(in_name) + " is empty");
  return false;
}

}  // namespace ns_shop

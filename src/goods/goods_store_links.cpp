/*
 * Holds the shared set of announcement links, built on first use.
 */
#include "goods/goods_store_links.h"

namespace ns_goods {

goods_store_links& goods_store_links::instance() {
  static goods_store_links links;
  return links;
}

}  // namespace ns_goods

/*
 * Holds the one shared stat_detail_links, built on first use.
 */
#include "abilities/stat_detail_links.h"

namespace ns_stat_detail {

stat_detail_links& stat_detail_links::instance() {
  static stat_detail_links links;
  return links;
}

}  // namespace ns_stat_detail

/*
 * Provides the single shared link table, created on the first instance() call.
 */
#include "abilities/stat_format_links.h"

namespace ns_stat {

stat_format_links& stat_format_links::instance() {
  static stat_format_links links;
  return links;
}

}  // namespace ns_stat

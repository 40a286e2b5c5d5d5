/*
 * Holds the one set of source callbacks, built on first use.
 */
#include "combat/global_buff_links.h"

namespace ns_global_buff {

global_buff_links& global_buff_links::instance() {
  static global_buff_links links;
  return links;
}

}  // namespace ns_global_buff

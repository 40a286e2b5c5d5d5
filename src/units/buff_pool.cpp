/*
 * Holds the one shared buff_pool, created on first use.
 */
#include "units/buff_pool.h"

namespace ns_buff {

buff_pool& buff_pool::instance() {
  static buff_pool pool;
  return pool;
}

}  // namespace ns_buff

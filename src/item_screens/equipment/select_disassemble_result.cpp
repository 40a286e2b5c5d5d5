/*
 * Keeps the one shared set of links in a function-local static, created on first use.
 */
#include "item_screens/equipment/select_disassemble_result.h"

namespace ns_equipment::select_disassemble {

select_disassemble_links& select_disassemble_links::instance() {
  static select_disassemble_links links;
  return links;
}

}  // namespace ns_equipment::select_disassemble

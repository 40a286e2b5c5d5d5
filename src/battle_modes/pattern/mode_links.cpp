/*
 * Keeps one shared mode_links, made empty on the first instance() call.
 */
#include "battle_modes/pattern/mode_links.h"

namespace ns_battle_mode {

mode_links& mode_links::instance() {
  static mode_links links;
  return links;
}

}  // namespace ns_battle_mode

/*
 * Keeps one shared links object, created empty on first use.
 */
#include "hero_screens/soldier/soldier_sell_links.h"

namespace ns_soldier_ui {

soldier_sell_links& soldier_sell_links::instance() {
  static soldier_sell_links links;
  return links;
}

}  // namespace ns_soldier_ui

/*
 * Holds the one shared set of pick hooks, made on first use.
 */
#include "hero_screens/hero_pick_links.h"

namespace ns_hero_ui {

hero_pick_links& hero_pick_links::instance() {
  static hero_pick_links links;
  return links;
}

}  // namespace ns_hero_ui

/*
 * Keeps the shared widget builders; build_with tests an entry first, because calling an empty
 * std::function throws.
 */
#include "hero_screens/hero_screen_links.h"

namespace ns_hero_ui {

hero_screen_links& hero_screen_links::instance() {
  static hero_screen_links links;
  return links;
}

bool build_with(const hero_screen_links::builder& in_builder, engine::game_object& io_obj) {
  if (!in_builder) return false;
  in_builder(io_obj);
  return true;
}

}  // namespace ns_hero_ui

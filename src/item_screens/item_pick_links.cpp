/*
 * Holds the single shared link table, created on first use with empty links.
 */
#include "item_screens/item_pick_links.h"

namespace ns_item_ui {

item_pick_links& item_pick_links::instance() {
  static item_pick_links links;
  return links;
}

}  // namespace ns_item_ui

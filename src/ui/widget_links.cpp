/*
 * Keeps one shared set of links; a reset overwrites it in place, so held references stay valid.
 */
#include "ui/widget_links.h"

namespace ns_ui {

widget_links& widget_links::instance() {
  static widget_links links;
  return links;
}

void widget_links::reset_to_defaults() { *this = widget_links{}; }

}  // namespace ns_ui

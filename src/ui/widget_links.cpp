#include "ui/widget_links.h"

namespace ns_ui {

widget_links& widget_links::instance() {
  static widget_links links;
  return links;
}

void widget_links::reset_to_defaults() { *this = widget_links{}; }

bool is_mobile() {
  const auto& link = widget_links::instance().is_mobile;
  return link ? link() : k_is_mobile_build;
}

}  // namespace ns_ui

#include "ui/scroll_links.h"

#include "frame/conf.h"

namespace ns_scroll {

scroll_links& scroll_links::instance() {
  static scroll_links links;
  return links;
}

void scroll_links::reset_to_defaults() { *this = scroll_links{}; }

bool is_mobile_platform() {
  const auto& f = scroll_links::instance().is_mobile_platform;
  return f ? f() : conf::is_mobile;
}

}  // namespace ns_scroll

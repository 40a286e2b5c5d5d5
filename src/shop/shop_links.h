#pragma once
// What the shop needs of the player services above it: the mail count (a
// package's rewards arrive by mail) and the advertisement state refresh (the
// "infinity" package changes it). Filled once at start-up (app/); an empty
// link refuses with one diagnostics line.
#include <functional>

namespace ns_shop {

struct shop_links {
  std::function<bool()> mail_count_get;
  std::function<bool()> ad_refresh;

  static shop_links& instance();
};

// Runs one of the links; an empty one answers false with one diagnostics line.
bool call_shop_link(const std::function<bool()>& in_link, const char* in_name);

}  // namespace ns_shop

#pragma once
// What the shop needs of the player services above it: the mail count (a
// package's rewards arrive by mail), the advertisement state refresh (the
// "infinity" package changes it), and the advertisement overview, watch state,
// next reward and refresh event that the help button and the banner follow.
// Filled once at start-up (app/); an empty link refuses with one diagnostics
// line (or reads as absent: false, none).
#include <functional>

#include "frame/multicast_event.h"
#include "goods/reward_data.h"

namespace ns_shop {

struct shop_links {
  std::function<bool()> mail_count_get;
  std::function<bool()> ad_refresh;
  // AD_OVERVIEW (170).
  std::function<bool()> ad_show_overview;
  // False, with the services' own error toast, while no watch can be made.
  std::function<bool()> ad_check_watch_enable;
  // A watch can be made now: the day's watches not used up, no cooldown left.
  std::function<bool()> ad_is_watch_ready;
  // The reward of the next watch of the day; null without one.
  std::function<ns_reward::reward_data_ptr()> ad_next_reward;
  // The advertisement state's refresh event; null without one.
  std::function<multicast_event<void()>*()> ad_event_refresh;

  static shop_links& instance();
};

// Runs one of the links; an empty one answers false with one diagnostics line.
bool call_shop_link(const std::function<bool()>& in_link, const char* in_name);

}  // namespace ns_shop

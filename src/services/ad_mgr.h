#pragma once
// ns_ad::ad_mgr: the rewarded-advertisement watch. A watch is open from
// `ad_watch_start` until its first completion (which sends the one reward
// request), `ad_watch_end` or a provider failure. The providers are tried in
// a fixed order; without a usable one the watch pays at once, and a fallback
// timer of one second pays a watch that no provider completed.
#include <cstdint>

#include "frame/multicast_event.h"
#include "services/ad_enum.h"

namespace ns_ad {

class ad_mgr {
 public:
  static constexpr const char* TAG = "ns_ad.ad_mgr";
  static constexpr float AD_COMPLETE_SEC = 1.0f;
  static ad_mgr& instance();

  // The watch count or the countdowns changed.
  multicast_event<void()> event_refresh;
  int dispatch_refresh() { return event_refresh.dispatch() ? 1 : 0; }

  // Once only (later calls 0): clears the watch and sets up both providers.
  int init();
  // Adds the provider's wrapper to the object tagged "contents_forever"; 0
  // without that object or without the platform's SDK.
  int init_ads(ad_enum::ad_type in_type);

  bool ad_watch_start(ad_enum::type in_type, bool in_is_reward_enable);
  // Sends the reward request of an open NORMAL watch and closes it; false otherwise.
  bool ad_watch_complete();
  // Closes the watch without a request.
  void ad_watch_end();
  // 0 for negative seconds.
  int start_ad_complete_timer(float in_sec);
  int stop_ad_complete_timer();

  // "WAIT_NOTICE", white, 10 s, with its background.
  bool show_loading_notice() const;
  bool show_overview() const;
  // The reward table has no reward for the next watch number.
  bool did_watch_full() const;
  // False, with its error toast, when the day is used up or the cooldown runs.
  bool check_watch_enable() const;
  bool is_ad_enable() const;

  ad_enum::type showing_ad_type() const { return showing_ad_type_; }
  bool is_fb_ads_enable() const { return is_fb_ads_enable_; }
  bool is_video_ads_enable() const { return is_video_ads_enable_; }
  // A provider that failed stays unusable for the rest of the run.
  void disable_fb_ads() { is_fb_ads_enable_ = false; }
  void disable_video_ads() { is_video_ads_enable_ = false; }

  // Forgets the set-up so that `init` runs again (tests).
  void reset();

 private:
  ad_mgr() = default;

  bool did_init_ = false;
  ad_enum::type showing_ad_type_ = ad_enum::NONE;
  bool is_fb_ads_enable_ = false;
  bool is_video_ads_enable_ = false;
};

}  // namespace ns_ad

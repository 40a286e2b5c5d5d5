/*
 * Runs an advertisement watch from its start to the reward request. init attaches the available
 * video providers; ad_watch_start tries them in turn, and ad_watch_complete sends the watch
 * request through ad_connect_mgr. showing_ad_type_ ties these together: it blocks a second start
 * and decides whether a completion may ask for a reward.
 */
#include "services/ad_mgr.h"

#include "engine/game_object.h"
#include "engine/rewarded_video.h"
#include "frame/lang_mgr.h"
#include "frame/tag_enum.h"
#include "frame/timer.h"
#include "network/platform_mgr.h"
#include "services/ad_connect_mgr.h"
#include "services/ad_cooltime_mgr.h"
#include "services/ad_info_mgr.h"
#include "services/ad_providers.h"
#include "services/ad_reward_data_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_ad {
namespace {

constexpr float LOADING_NOTICE_SEC = 10.0f;

ns_notice::notice_mgr& notices() { return ns_notice::notice_mgr::instance(); }

}  // namespace

ad_mgr& ad_mgr::instance() {
  static ad_mgr mgr;
  return mgr;
}

// Runs once until reset, whatever the providers return.
int ad_mgr::init() {
  if (did_init_) return 0;
  did_init_ = true;
  showing_ad_type_ = ad_enum::NONE;
  is_fb_ads_enable_ = false;
  is_video_ads_enable_ = false;
  init_ads(ad_enum::ad_type::FB_ADS);
  init_ads(ad_enum::ad_type::VIDEO_ADS);
  return 1;
}

int ad_mgr::init_ads(ad_enum::ad_type in_type) {
  // The providers live on this object, so it must exist before init; otherwise both flags stay
  // false.
  engine::game_object* forever = engine::find_with_tag(tag_enum::CONTENTS_FOREVER);
  if (!forever) return 0;
  switch (in_type) {
    case ad_enum::ad_type::FB_ADS:
      if (!engine::rewarded_video_provider(engine::rewarded_video::kind::FIRST)) return 0;
      forever->add_component<fb_ads_mgr>();
      is_fb_ads_enable_ = true;
      return 1;
    case ad_enum::ad_type::VIDEO_ADS: {
      if (!engine::rewarded_video_provider(engine::rewarded_video::kind::SECOND)) return 0;
      forever->add_component<video_ads_mgr>()->init();
      is_video_ads_enable_ = true;
      return 1;
    }
    default: return 0;
  }
}

// Does not call check_watch_enable, so the daily limit and the cooldown are the caller's to test
// first.
bool ad_mgr::ad_watch_start(ad_enum::type in_type, bool in_is_reward_enable) {
  if (in_type == ad_enum::NONE || showing_ad_type_ != ad_enum::NONE) return false;
  // Without a reward the type stays NONE, so a later completion sends no request. With one, the
  // timer is started before the video and calls ad_watch_complete itself when it runs out.
  if (in_is_reward_enable) {
    showing_ad_type_ = in_type;
    start_ad_complete_timer(AD_COMPLETE_SEC);
  }
  if (is_fb_ads_enable_)
    if (fb_ads_mgr* fb = fb_ads_mgr::instance(); fb && fb->show_ad()) return true;
  if (is_video_ads_enable_)
    if (video_ads_mgr* video = video_ads_mgr::instance(); video && video->show_ad()) return true;
  // Neither provider showed a video: a rewarded watch is completed at once.
  if (in_is_reward_enable) return ad_watch_complete();
  ad_watch_end();
  return false;
}

bool ad_mgr::ad_watch_complete() {
  stop_ad_complete_timer();
  notices().hide_notice();
  // The type is cleared after the request, so a second completion of the same watch ends here and
  // sends nothing.
  if (showing_ad_type_ != ad_enum::NORMAL) return false;
  ad_connect_mgr::instance().watch();
  showing_ad_type_ = ad_enum::NONE;
  return true;
}

void ad_mgr::ad_watch_end() {
  notices().hide_notice();
  showing_ad_type_ = ad_enum::NONE;
}

int ad_mgr::start_ad_complete_timer(float in_sec) {
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (in_sec < 0.0f || !timer) return 0;
  return timer->start_using_sec(ns_timer::timer_enum::AD_COMPLETE, in_sec, true,
                                [](const ns_timer::timer_obj_list&) { ad_mgr::instance().ad_watch_complete(); },
                                nullptr, true);
}

int ad_mgr::stop_ad_complete_timer() {
  ns_timer::timer* timer = ns_timer::timer::instance();
  return timer ? timer->remove_items(ns_timer::timer_enum::AD_COMPLETE) : 0;
}

bool ad_mgr::show_loading_notice() const {
  return notices().show_notice(lang_mgr::instance().get_text("WAIT_NOTICE"), engine::color{}, false,
                               LOADING_NOTICE_SEC, true);
}

bool ad_mgr::show_overview() const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::AD_OVERVIEW, nullptr);
}

// Full means the table has no reward for the next watch. With rewards 1 to 5, a count of 4 finds
// number 5 and may go on; a count of 5 looks for 6 and is full. An empty table counts as full too.
bool ad_mgr::did_watch_full() const {
  return !ad_reward_data_mgr::instance().get_item(ad_info_mgr::instance().watch_count() + 1);
}

// The daily limit is tested first, so its notice wins over the cooldown's. A remaining time of 0,
// or -1 for a missing countdown, does not block.
bool ad_mgr::check_watch_enable() const {
  if (did_watch_full()) {
    notices().show_error_notice("AD_WATCH_FULL");
    return false;
  }
  if (ad_cooltime_mgr::instance().remain_sec_watch() >= 1) {
    notices().show_error_notice(is_ad_enable() ? "AD_ERROR_COOLTIME" : "AD_ERROR_COOLTIME_STEAM");
    return false;
  }
  return true;
}

bool ad_mgr::is_ad_enable() const { return ns_platform::platform_mgr::instance().is_ad_enable(); }

void ad_mgr::reset() {
  // Stopped first, so the old timer cannot complete a watch begun after the reset.
  stop_ad_complete_timer();
  did_init_ = false;
  showing_ad_type_ = ad_enum::NONE;
  is_fb_ads_enable_ = false;
  is_video_ads_enable_ = false;
}

}  // namespace ns_ad

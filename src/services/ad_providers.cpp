/*
 * Wraps two rewarded-video SDKs as small state machines that report to ad_mgr. The first wrapper
 * loads a video when a watch asks for one, plays it on arrival and releases it after the close.
 * The second registers and loads once in init, and a watch that finds no video ready leaves a
 * reservation that onReady plays later. Callbacks can arrive after the watch was already paid;
 * ad_watch_complete then finds no open watch and sends nothing.
 */
#include "services/ad_providers.h"

#include "engine/game_object.h"
#include "engine/ref.h"
#include "network/game_connect_mgr.h"
#include "services/ad_mgr.h"
#include "ui/notice_mgr.h"

namespace ns_ad {
namespace {

using video = engine::rewarded_video;

// One slot for each wrapper type, filled by keep_first and read by instance.
template <class T>
engine::ref<T>& live_instance() {
  static engine::ref<T> instance;
  return instance;
}

// The first component of its kind stays; a later one removes its own object.
template <class T>
bool keep_first(T* in_self) {
  // A component that meets itself in the slot is kept. For a real duplicate the whole owner object
  // is destroyed, along with whatever else sits on it.
  T* first = live_instance<T>().get();
  if (first && first != in_self) {
    engine::destroy(in_self->owner());
    return false;
  }
  live_instance<T>() = in_self;
  in_self->owner()->keep_across_loads();
  return true;
}

ad_mgr& ads() { return ad_mgr::instance(); }
void hide_toasts() { ns_notice::notice_mgr::instance().hide_notice(); }

}  // namespace

// --- provider 1 ---------------------------------------------------------------------

fb_ads_mgr* fb_ads_mgr::instance() { return live_instance<fb_ads_mgr>().get(); }

void fb_ads_mgr::awake() { keep_first(this); }

// A duplicate removed by keep_first never loaded a video, so has_ad_ is false and nothing is
// released on its behalf.
void fb_ads_mgr::on_destroy() { release_ad(); }

video* fb_ads_mgr::sdk() const { return engine::rewarded_video_provider(video::kind::FIRST); }

bool fb_ads_mgr::show_ad() {
  switch (state_) {
    case state::READY: {
      video* provider = sdk();
      if (!has_ad_ || !provider || !provider->is_ready(PLACEMENT_ID)) return false;
      hide_toasts();
      // Set before show, so that a callback raised from inside show already finds PLAYING.
      state_ = state::PLAYING;
      provider->show(PLACEMENT_ID);
      return true;
    }
    // True means accepted, not playing: the video starts later from onLoaded.
    case state::IDLE: load_ad(); return true;
    default: return false;
  }
}

void fb_ads_mgr::load_ad() {
  video* provider = sdk();
  release_ad();
  if (!provider) return;
  // The callbacks outlive this call and may outlive the component, so they hold a reference and
  // test it each time instead of capturing the bare pointer.
  engine::ref<fb_ads_mgr> self = this;
  provider->set_callbacks({.loaded = [self] { if (fb_ads_mgr* me = self.get()) me->onLoaded(); },
                           .failed = [self](const std::string& in_message) {
                             if (fb_ads_mgr* me = self.get()) me->onLoadFailed(in_message);
                           },
                           .closed = [self] { if (fb_ads_mgr* me = self.get()) me->onClosed(); },
                           .finished = {}});
  // Both fields are set before load. If the loaded callback came while the state was still IDLE,
  // onLoaded would release the video instead of playing it.
  has_ad_ = true;
  state_ = state::RESERVED;
  provider->load(PLACEMENT_ID);
  ads().show_loading_notice();
}

void fb_ads_mgr::release_ad() {
  if (!has_ad_) return;
  // Cleared before the SDK call, so a repeated or nested release does nothing.
  has_ad_ = false;
  if (video* provider = sdk()) provider->release();
}

// A reserved video goes through READY straight into show_ad, which moves it to PLAYING. A video
// that arrives in another state is not wanted and is released.
void fb_ads_mgr::onLoaded() {
  if (state_ == state::RESERVED) {
    state_ = state::READY;
    show_ad();
    return;
  }
  release_ad();
}

void fb_ads_mgr::onLoadFailed(const std::string&) {
  ads().disable_fb_ads();
  ads().ad_watch_end();
  // The fallback timer started with the watch is still counting at this point and has no watch
  // left to pay.
  ads().stop_ad_complete_timer();
  release_ad();
  state_ = state::IDLE;
}

void fb_ads_mgr::onClosed() {
  // A close outside PLAYING still completes an open watch, but leaves the state and the loaded
  // video as they are.
  if (state_ != state::PLAYING) {
    ads().ad_watch_complete();
    return;
  }
  state_ = state::IDLE;
  ads().ad_watch_complete();
  release_ad();
}

// --- provider 2 ---------------------------------------------------------------------

video_ads_mgr* video_ads_mgr::instance() { return live_instance<video_ads_mgr>().get(); }

void video_ads_mgr::awake() { keep_first(this); }

video* video_ads_mgr::sdk() const { return engine::rewarded_video_provider(video::kind::SECOND); }

void video_ads_mgr::init() {
  video* provider = sdk();
  // Without a provider did_init_ stays false, so a later call can still do the set-up.
  if (did_init_ || !provider) return;
  did_init_ = true;
  engine::ref<video_ads_mgr> self = this;
  provider->set_callbacks({.loaded = [self] { if (video_ads_mgr* me = self.get()) me->onReady(); },
                           .failed = [self](const std::string& in_message) {
                             if (video_ads_mgr* me = self.get()) me->onError(in_message);
                           },
                           .closed = {},
                           .finished = [self](int32_t in_result) {
                             if (video_ads_mgr* me = self.get()) me->onFinished(in_result);
                           }});
  provider->load(PLACEMENT);
}

bool video_ads_mgr::show_ad() {
  video* provider = sdk();
  if (!did_init_ || !provider || state_ == state::PLAYING) return false;
  if (provider->is_ready(PLACEMENT)) {
    state_ = state::PLAYING;
    provider->show(PLACEMENT);
    hide_toasts();
    return true;
  }
  // Not ready but still usable: the reservation is kept for onReady, and false tells the caller
  // that nothing is playing for this watch.
  if (ads().is_video_ads_enable()) {
    state_ = state::RESERVED;
    ads().show_loading_notice();
    return false;
  }
  // PLAYING is set without a video so that fail takes its paying branch; fail then puts the state
  // back to IDLE.
  state_ = state::PLAYING;
  fail("already fail");
  return true;
}

void video_ads_mgr::onReady() {
  // Without a reservation the ready video simply waits for the next show_ad.
  if (state_ == state::RESERVED) show_ad();
}

void video_ads_mgr::onError(const std::string& in_message) { fail(in_message); }

// A failure goes through fail, which resets the state itself. A completed video pays the watch,
// and any other result just returns to IDLE.
void video_ads_mgr::onFinished(int32_t in_result) {
  if (in_result == video::FINISH_FAILED) {
    fail("finished with a failure");
    return;
  }
  if (in_result == video::FINISH_COMPLETED) ads().ad_watch_complete();
  state_ = state::IDLE;
}

void video_ads_mgr::fail(const std::string& in_message) {
  // The state decides between paying and ending the watch, so it must be read before it is reset
  // below.
  if (state_ == state::PLAYING) {
    game_connect_mgr::instance().debug_log("video_ads fail. " + in_message, false);
    ads().ad_watch_complete();
  } else {
    ads().ad_watch_end();
  }
  state_ = state::IDLE;
  ads().disable_video_ads();
}

}  // namespace ns_ad

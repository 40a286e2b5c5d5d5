#pragma once
// The two rewarded-video provider wrappers, components on the object that
// carries the service components across scenes. The first of each kind
// becomes `instance` and survives scene loads; a later one destroys its own
// object. Each drives its platform SDK (engine::rewarded_video) and reports
// to ad_mgr: a finished or closed video pays the open watch, a failure ends
// it (provider 1) or pays it (provider 2, while playing) and leaves the
// provider unusable for the rest of the run.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/rewarded_video.h"

namespace ns_ad {

class fb_ads_mgr final : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_ad.fb_ads_mgr";
  // The advertisement account's placement (a setting of the maker's account).
  static constexpr const char* PLACEMENT_ID = "reward_placement";
  enum class state : int32_t { IDLE = 0, RESERVED = 1, READY = 2, PLAYING = 3 };

  static fb_ads_mgr* instance();
  // READY: plays the loaded video; IDLE: starts loading (accepted); otherwise refused.
  bool show_ad();
  state current_state() const { return state_; }

  void onLoaded();
  void onLoadFailed(const std::string& in_message);
  void onClosed();

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  engine::rewarded_video* sdk() const;
  void load_ad();
  void release_ad();

  bool has_ad_ = false;
  state state_ = state::IDLE;
};

class video_ads_mgr final : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_ad.video_ads_mgr";
  static constexpr const char* PLACEMENT = "rewardedVideo";
  enum class state : int32_t { IDLE = 0, RESERVED = 1, PLAYING = 2 };

  static video_ads_mgr* instance();
  // Once only: listens to the SDK and asks it for a video.
  void init();
  bool show_ad();
  state current_state() const { return state_; }

  void onReady();
  void onError(const std::string& in_message);
  void onFinished(int32_t in_result);

  // The provider account's game id (a setting of the maker's account).
  const std::string GAME_ID = "0000000";

 protected:
  void awake() override;

 private:
  engine::rewarded_video* sdk() const;
  void fail(const std::string& in_message);

  bool did_init_ = false;
  state state_ = state::IDLE;
};

}  // namespace ns_ad

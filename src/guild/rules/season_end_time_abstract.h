#pragma once
// The base of the countdown labels (guild season end, guild daily team
// reward, arena season end): each derived label wires one countdown's tick
// to `onRefresh`, which shows the time left and hides the label once the
// countdown is over or, with a visible time set, still too far away.
#include <cstdint>
#include <string_view>

#include "engine/color.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"

namespace ns_guild {

class season_end_time_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_guild.season_end_time_abstract";
  // Under an hour left the time turns red.
  static constexpr int32_t WARN_SEC = 3600;
  static constexpr engine::color COLOR_WARN{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::color COLOR_NORMAL{1.0f, 1.0f, 1.0f, 1.0f};

  // The template's parts: the text and, above 0, the most seconds left at
  // which the label shows at all.
  void set_parts(engine::text* in_txt_time, int32_t in_visible_time = -1) {
    txt_time_ = in_txt_time;
    visible_time_ = in_visible_time;
  }
  void onRefresh(int32_t in_remain_sec);
  void show();
  void hide();

  engine::text* txt_time() const { return txt_time_.get(); }
  int32_t visible_time() const { return visible_time_; }

 protected:
  season_end_time_abstract() = default;
  // Created: the parts checked, then the derived label's subscriptions.
  void start() override;
  virtual bool init();

 private:
  bool is_visible_at(int32_t in_remain_sec) const;

  engine::ref<engine::text> txt_time_;
  int32_t visible_time_ = -1;
};

}  // namespace ns_guild

#pragma once
// The label of the period's remaining time: shown with the seconds while
// some remain and the period's reward is not taken, hidden otherwise.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"

namespace ns_dark_eye {

class dark_eye_cooltime : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.dark_eye_cooltime";

  void set_parts(engine::text* in_txt) { txt_ = in_txt; }
  bool add_event() override;
  void onRefreshPeriod(int32_t in_remain_sec);
  const engine::text* txt() const { return txt_.get(); }

 protected:
  void start() override;

 private:
  engine::ref<engine::text> txt_;
};

}  // namespace ns_dark_eye

#pragma once
// The hero bar's cooldown widget: a radial fill that grows as the skill's
// cooldown runs down, the whole seconds left, and a ready mark under 1 s.
#include <cstdint>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace ns_hero_ui::ingame {

class skill : public engine::component {
 public:
  struct parts {
    engine::image* img_cooltime = nullptr;
    engine::text* txt_cooltime = nullptr;
    engine::game_object* obj_ready = nullptr;
  };
  // Set by the template.
  void set_parts(const parts& in_parts);

  // False for a full cooldown below 1 s (no skill with a cooldown); else the
  // widget's maximum is the full seconds rounded up and it shows the remaining ones.
  bool reset(float in_remain, float in_full);
  // False while there is no maximum. The seconds are clamped to [0, max];
  // under 1 the fill is full and the ready mark shows, else the fill is
  // 1 - s / max and the seconds are written.
  bool set_cooltime(int32_t in_seconds);
  void set_visible(bool in_is_visible);

  int32_t max_cooltime() const { return max_cooltime_; }
  engine::image* img_cooltime() const { return img_cooltime_.get(); }
  engine::text* txt_cooltime() const { return txt_cooltime_.get(); }
  engine::game_object* obj_ready() const { return obj_ready_.get(); }

 private:
  engine::ref<engine::image> img_cooltime_;
  engine::ref<engine::text> txt_cooltime_;
  engine::ref<engine::game_object> obj_ready_;
  int32_t max_cooltime_ = -1;
};

}  // namespace ns_hero_ui::ingame

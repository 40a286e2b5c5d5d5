#pragma once
// The two icons with behaviour of their own: the shield, which plays
// "damaged" when it absorbs a hit, and the slow, which shows the slowdown as
// "-{0}%".
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "units/buff_abstract.h"

namespace ns_buff {

class buff_shield : public buff_abstract {
 public:
  static constexpr const char* ANI_HURT = "damaged";
  // Back to "normal" when it completes.
  bool hurt_ani() { return play_ani(ANI_HURT, false); }
};

class buff_slow : public buff_abstract {
 public:
  static constexpr const char* TAG = "buff.buff_slow";
  void set_text(engine::text* in_text) { txt_ = in_text; }
  engine::text* text() const { return txt_.get(); }
  bool init() override;
  // "-{0}%" with the ratio as a percent of at most one decimal; false for a
  // ratio of 0 or less or without the text.
  bool set_ratio(float in_ratio) override;

 private:
  engine::ref<engine::text> txt_;
};

}  // namespace ns_buff

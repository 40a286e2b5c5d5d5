/*
 * Turns a cooldown in seconds into the state of the fill, the number and the ready mark. A
 * successful reset has to come first, as set_cooltime draws nothing until a maximum is stored.
 */
#include "hero_screens/ingame/skill.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_object.h"

namespace ns_hero_ui::ingame {

void skill::set_parts(const parts& in_parts) {
  img_cooltime_ = in_parts.img_cooltime;
  txt_cooltime_ = in_parts.txt_cooltime;
  obj_ready_ = in_parts.obj_ready;
}

bool skill::reset(float in_remain, float in_full) {
  if (in_full < 1.0f) return false;
  // Rounding up keeps the maximum at 1 or more, so the division in set_cooltime never meets zero.
  // With 7.2 s in full and 3.4 s left, the maximum is 8, the number 4 and the fill 1 - 4/8 = 0.5.
  max_cooltime_ = static_cast<int32_t>(std::ceil(in_full));
  set_cooltime(static_cast<int32_t>(std::ceil(in_remain)));
  return true;
}

bool skill::set_cooltime(int32_t in_seconds) {
  if (max_cooltime_ < 1) return false;
  const int32_t seconds = std::clamp(in_seconds, 0, max_cooltime_);
  const bool is_ready = seconds < 1;
  if (engine::image* fill = img_cooltime_.get())
    fill->set_fill_amount(
        is_ready ? 1.0f
                 : std::clamp(1.0f - static_cast<float>(seconds) / static_cast<float>(max_cooltime_), 0.0f, 1.0f));
  if (engine::text* txt = txt_cooltime_.get()) {
    if (!is_ready) txt->set_text(std::to_string(seconds));
    txt->owner()->set_active(!is_ready);
  }
  if (engine::game_object* ready = obj_ready_.get()) ready->set_active(is_ready);
  return true;
}

void skill::set_visible(bool in_is_visible) { owner()->set_active(in_is_visible); }

}  // namespace ns_hero_ui::ingame

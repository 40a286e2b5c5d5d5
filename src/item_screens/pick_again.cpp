/*
 * Wraps the timer, sound and shop link that pick popups share. The PICK_DELAY timer is the only
 * record of a running delay: start_pick_delay creates it and is_pick_delay looks for it, so every
 * caller sees the same one.
 */
#include "item_screens/pick_again.h"

#include <utility>

#include "engine/diagnostics.h"
#include "frame/sound_enum.h"
#include "frame/sound_mgr.h"
#include "frame/timer.h"
#include "item_screens/item_pick_links.h"

namespace ns_item_ui {

bool is_pick_delay() {
  const ns_timer::timer* timers = ns_timer::timer::instance();
  return timers && timers->is_exist(ns_timer::timer_enum::PICK_DELAY);
}

void play_pick_sound() {
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_effect(ns_sound::sound_enum::effect_type::PICK, 1.0f, false);
}

// in_on_done must hold a callable, since the timer calls it unchecked. When this returns false it
// is dropped without being called.
bool start_pick_delay(std::function<void()> in_on_done) {
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return false;
  timers->start_using_sec(
      ns_timer::timer_enum::PICK_DELAY, PICK_DELAY_SEC, true,
      [on_done = std::move(in_on_done)](const ns_timer::timer_obj_list&) { on_done(); }, nullptr, true);
  return true;
}

bool ask_pick_confirm(std::string_view in_tag, int32_t in_shop_index, int32_t in_sub_type,
                      std::function<void()> in_on_confirm) {
  const auto& confirm = item_pick_links::instance().pick_confirm;
  if (!confirm) {
    engine::report(in_tag, "pick again has no pick shop in this build; nothing paid or sent");
    return false;
  }
  // A shop that does not ask gives false here without a diagnostics line.
  return confirm(in_shop_index, in_sub_type, std::move(in_on_confirm));
}

}  // namespace ns_item_ui

#pragma once
// What the pick result popups share for a paid pick again: the shop's
// confirmation (refused with one line while the shop is not joined), then
// the 0.8 s pick delay with the pick sound, during which a press is ignored.
#include <cstdint>
#include <functional>
#include <string_view>

namespace ns_item_ui {

inline constexpr float PICK_DELAY_SEC = 0.8f;

// Whether the pick delay runs.
bool is_pick_delay();
void play_pick_sound();
// Starts the unique pick delay in unscaled time; false without timers.
bool start_pick_delay(std::function<void()> in_on_done);
// The pick shop's confirmation of the shop row; false (with one diagnostics
// line under in_tag) when the shop is not joined or it did not ask.
bool ask_pick_confirm(std::string_view in_tag, int32_t in_shop_index, int32_t in_sub_type,
                      std::function<void()> in_on_confirm);

}  // namespace ns_item_ui

/*
 * Wires four size buttons and the close button to their handlers, then turns a press into a window
 * request. Each size handler passes a scale and a full-screen flag to apply, which plays the click
 * sound, scales both reference sides, calls the set_resolution link and shows the notice.
 */
#include "ui/resolution_select.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_screen.h"
#include "frame/lang_mgr.h"
#include "frame/round_half_even.h"
#include "frame/sound_helper.h"
#include "ui/notice_mgr.h"
#include "ui/option_links.h"

namespace {

struct mode_row {
  std::string_view button;
  // A member pointer, so that one loop in init can wire every size button.
  void (resolution_select::*handler)();
};

constexpr mode_row MODES[] = {
    {"btn_full_screen", &resolution_select::onFullScreenClick},
    {"btn_windowed", &resolution_select::onWindowedClick},
    {"btn_windowed_small", &resolution_select::onWindowedSmallClick},
    {"btn_windowed_big", &resolution_select::onWindowedBigClick},
};

}  // namespace

void resolution_select::init() {
  for (const mode_row& row : MODES) {
    engine::game_object* obj = owner()->find_child(row.button);
    // A missing object or one without a button component is skipped silently, and the other
    // buttons still work.
    if (engine::button* btn = obj ? obj->get_component<engine::button>() : nullptr)
      btn->add_on_click([this, handler = row.handler] { (this->*handler)(); });
  }
  engine::game_object* close = owner()->find_child("btn_close");
  if (engine::button* btn = close ? close->get_component<engine::button>() : nullptr)
    btn->add_on_click([this] { onCloseClick(); });
}

int resolution_select::scaled(int in_side, float in_scale) {
  const double side = static_cast<double>(in_side) * static_cast<double>(in_scale);
  // Rounding matters because 0.7f lies slightly below 0.7: a side of 1000 gives about 699.99999,
  // which a bare cast would cut to 699 instead of 700.
  return static_cast<int>(number_round::round_half_even_int64(side));
}

void resolution_select::apply(float in_scale, bool in_is_full_screen) {
  // A true answer drops the whole press: no sound, no request, no notice.
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const int width = scaled(engine::REFERENCE_SCREEN_WIDTH, in_scale);
  const int height = scaled(engine::REFERENCE_SCREEN_HEIGHT, in_scale);
  // Whoever shows the frame (the window, or a headless run) sets the screen.
  if (const auto& set = option::option_links::instance().set_resolution) set(width, height, in_is_full_screen);
  show_succ_notice();
}

void resolution_select::onFullScreenClick() { apply(1.0f, true); }
void resolution_select::onWindowedClick() { apply(1.0f, false); }
void resolution_select::onWindowedSmallClick() { apply(0.7f, false); }
void resolution_select::onWindowedBigClick() { apply(1.5f, false); }

void resolution_select::show_succ_notice() {
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("RESOLUTION_SUCC_NOTICE"));
}

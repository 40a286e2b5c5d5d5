/*
 * Builds the sleep overlay in code: a layer above the HUD, a dark cover stretched over it, a hint
 * in the middle and a button that passes taps to the sleep_mode component. Cover, button and
 * component share one object, so they show, hide and die together.
 */
#include "battle/frame/sleep_overlay.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/layer_mgr.h"
#include "frame/sleep_mode.h"
#include "ui/screen_layer.h"
#include "ui/ui_place.h"

namespace ns_scene_ingame {

namespace {

// Over the HUD's canvas on its layer.
constexpr int SLEEP_ORDER = 10;
// Dark enough that the screen rests, the battle still faintly seen under it.
constexpr engine::color SLEEP_COLOR{0.0f, 0.0f, 0.0f, 0.92f};
constexpr engine::vec2 HINT_SIZE{800.0f, 60.0f};
constexpr int HINT_FONT_SIZE = 28;

}  // namespace

ns_sleep_mode::sleep_mode* build_sleep_overlay(engine::game_object& io_root) {
  engine::game_object* layer = ns_ui::make_layer(&io_root, "obj_canvas_sleep", layer_mgr::HUD, SLEEP_ORDER);
  engine::game_object* cover = engine::create_object("sleep_mode", layer);
  ns_ui::stretch_over_parent(*cover);
  auto* ground = cover->add_component<engine::image>();
  ground->set_color(SLEEP_COLOR);
  // The cover takes the taps, which keeps them from the HUD below.
  ground->set_raycast_target(true);
  engine::game_object* hint = engine::create_object("txt", cover);
  ns_ui::pin_in_parent(*hint, ns_ui::at::MIDDLE, {0.0f, 0.0f}, HINT_SIZE);
  auto* txt = hint->add_component<engine::text>();
  txt->set_font_size(HINT_FONT_SIZE);
  // The hint takes no taps, so one on the words reaches the cover too.
  txt->set_raycast_target(false);
  auto* overlay = cover->add_component<ns_sleep_mode::sleep_mode>(txt);
  // The captured pointer stays valid because the button lives on the same object as the overlay.
  cover->add_component<engine::button>()->add_on_click([overlay] { overlay->onClick(); });
  return overlay;
}

}  // namespace ns_scene_ingame

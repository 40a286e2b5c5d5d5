/*
 * Wraps the sound, tutorial and log singletons in plain functions that hold no state of their own.
 */
#include "battle/controls/control_helpers.h"

#include "frame/log_mgr.h"
#include "frame/sound_helper.h"
#include "ui/tutorial_mgr.h"

namespace ns_scene_ingame::controls {

engine::color to_color(const game_enum::rgba& in_rgba) { return {in_rgba.r, in_rgba.g, in_rgba.b, in_rgba.a}; }

engine::color auto_text_color(bool in_is_auto) { return in_is_auto ? WHITE : to_color(game_enum::GRAY); }

void click_sound() { ns_sound::sound_helper::instance().play_effect_btn_click(); }

bool point_at(const engine::game_object* in_obj) {
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  // A null object skips the pointing and reaches end(false) just as a refusal does, so a false
  // answer means end was called.
  if (in_obj != nullptr && tutorials.next_step_using_obj(in_obj, 0.0f)) return true;
  tutorials.end(false);
  return false;
}

// Hands the flag back so that a caller can log and test in one expression.
bool check_part(bool in_present, std::string_view in_tag, std::string_view in_name) {
  if (!in_present) log_mgr::instance().log_error(in_tag, in_name);
  return in_present;
}

}  // namespace ns_scene_ingame::controls

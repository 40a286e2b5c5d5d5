/*
 * Forwards each popup request straight to the singleton that owns the service and keeps no state
 * of its own. Only the back-key pair tests for a missing instance.
 */
#include "ui/popup_links.h"

#include "frame/game_info_mgr.h"
#include "frame/loading_mgr.h"
#include "frame/sound_helper.h"
#include "ui/esc_input_checker.h"

namespace ns_popup::links {

bool is_pause() { return game_info_mgr::instance().is_pause(); }
void set_pause(bool in_is_pause) { game_info_mgr::instance().set_is_pause(in_is_pause); }

void show_indicator() { loading_mgr::instance().show_indicator(); }
void hide_indicator() { loading_mgr::instance().hide_indicator(); }
void play_click_sound() { ns_sound::sound_helper::instance().play_effect_btn_click(); }

void back_stack_add(popup_enum::index in_index) {
  // Without a checker the entry is silently skipped; the popup manager's own back list is kept
  // apart and does not depend on it.
  if (auto* checker = ns_input_checker::esc_input_checker::instance())
    checker->add_item(ns_input_checker::esc_input_enum::POPUP, popup_enum::to_int(in_index));
}

void back_stack_remove(popup_enum::index in_index) {
  if (auto* checker = ns_input_checker::esc_input_checker::instance())
    checker->remove_item(ns_input_checker::esc_input_enum::POPUP, popup_enum::to_int(in_index));
}

}  // namespace ns_popup::links

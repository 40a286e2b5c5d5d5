/*
 * Null-tolerant helpers that switch, test and dispose of editor objects, and pass text, sound,
 * popup and tutorial requests on to the shared managers.
 */
#include "parties/party_set_widgets.h"

#include "abilities/tactics_text.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace map::stage_select::party_set {

void set_shown(engine::game_object* in_obj, bool in_is_visible) {
  if (in_obj) in_obj->set_active(in_is_visible);
}

void set_shown(const engine::component* in_obj, bool in_is_visible) {
  if (in_obj) in_obj->owner()->set_active(in_is_visible);
}

// Reads only the object's own flag, so it stays true under a hidden parent; is_live also takes the
// parents and the component's enabled state into account.
bool is_shown(const engine::component* in_obj) { return in_obj && in_obj->owner()->active_self(); }

void discard(engine::game_object* in_obj) {
  // Already going with its parent: moving it out would leave it behind.
  if (!in_obj || in_obj->is_destroying()) return;
  // Destruction waits for the end of the frame, so without this the detached object would stay
  // active until then.
  in_obj->set_active(false);
  in_obj->set_parent(nullptr, false);
  engine::destroy(in_obj);
}

std::string text_with(std::string_view in_key, std::initializer_list<std::string_view> in_args) {
  // The arguments fill the localised pattern, not the key: a text "LV {0}" with "7" gives "LV 7".
  return ns_tactics::str_format(lang_mgr::instance().get_text(in_key), in_args);
}

bool is_party_load_shown() { return ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::PARTY_LOAD); }

bool is_party_load_or_manage_shown() {
  return is_party_load_shown() || ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::PARTY_MANAGE);
}

bool is_live(const engine::component* in_self) { return in_self && in_self->is_active_and_enabled(); }

void play_click() { ns_sound::sound_helper::instance().play_effect_btn_click(); }

void tutorial_next_if_playing(int in_tutorial) {
  // The cast is unchecked, so callers must pass a value of tutorial_enum::index.
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({static_cast<ns_tutorial::tutorial_enum::index>(in_tutorial)});
}

void tutorial_point_or_end(const engine::component* in_target, float in_margin) {
  ns_tutorial::tutorial_mgr& tutorial = ns_tutorial::tutorial_mgr::instance();
  // The null test must come first, as it keeps a missing target from reaching next_step_using_obj.
  if (!in_target || !tutorial.next_step_using_obj(in_target, in_margin)) tutorial.end(false);
}

}  // namespace map::stage_select::party_set

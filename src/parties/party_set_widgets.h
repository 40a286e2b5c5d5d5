#pragma once
// Small helpers the formation editor's pieces share: quiet template
// look-ups (a missing reference only skips its steps), button binding to a
// component's handler, visibility, item disposal and the popup and
// tutorial tests that gate refreshes.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "ui/touch_layer.h"

namespace map::stage_select::party_set {

// The component T on the descendant at in_path of the component's object; null when missing.
template <class T>
T* find_ref(const engine::component* in_self, std::string_view in_path) {
  engine::game_object* obj = in_self ? in_self->owner()->find_child(in_path) : nullptr;
  return obj ? obj->get_component<T>() : nullptr;
}
inline engine::game_object* find_obj(const engine::component* in_self, std::string_view in_path) {
  return in_self ? in_self->owner()->find_child(in_path) : nullptr;
}

// Binds the button or touch layer at in_path (or the object's own for "")
// to a handler of in_self; false without either.
template <class T>
bool bind_click(T* in_self, std::string_view in_path, void (T::*in_handler)()) {
  engine::game_object* obj = in_path.empty() ? in_self->owner() : find_obj(in_self, in_path);
  if (!obj) return false;
  engine::ref<T> self(in_self);
  auto call = [self, in_handler] {
    if (T* target = self.get()) (target->*in_handler)();
  };
  if (auto* btn = obj->template get_component<engine::button>()) return btn->add_on_click(call) > 0;
  auto* layer = obj->template get_component<ns_ui::touch_layer>();
  return layer != nullptr && layer->add_on_click(call);
}

void set_shown(engine::game_object* in_obj, bool in_is_visible);
void set_shown(const engine::component* in_obj, bool in_is_visible);
bool is_shown(const engine::component* in_obj);

// Takes the object out of its parent at once (so lookups by name find only
// the new items) and destroys it at the end of the frame.
void discard(engine::game_object* in_obj);

// "{0}", "{1}" ... of a localised text, each once.
std::string text_with(std::string_view in_key, std::initializer_list<std::string_view> in_args);

// Popups that freeze the editor's pieces while shown.
bool is_party_load_shown();
bool is_party_load_or_manage_shown();
// The component's object is active in the hierarchy and the component enabled.
bool is_live(const engine::component* in_self);
void play_click();
// Advances a tutorial when it plays.
void tutorial_next_if_playing(int in_tutorial);
// Points the tutorial at the control with the margin; ends it (not as
// skipped) when the control is missing or cannot be pointed at.
void tutorial_point_or_end(const engine::component* in_target, float in_margin);

}  // namespace map::stage_select::party_set

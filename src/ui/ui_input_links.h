#pragma once
// What the back key, the UI raycast manager and the touch checkers ask of the
// services around them (popups, scenes, tutorials, the party editor, the
// session's scroll flag), in one place. instance() starts wired to what the
// program has; tests replace single entries and call reset_to_defaults after.
// An empty entry answers as "absent": no popup showing, not a story scene,
// no tutorial playing, nobody listening, and a call that does nothing.
#include <functional>

namespace engine {
class game_object;
}

namespace ns_ui {

struct input_links {
  std::function<bool(int)> is_popup_show;                 // popup index
  std::function<bool()> is_popup_show_anything;           // any real popup
  std::function<bool(int)> is_popup_hide_using_back_btn;  // popup index
  std::function<bool(int, bool)> hide_popup;              // index, with the fade
  // The object or one of its parents carries the popup base component.
  std::function<bool(const engine::game_object*)> is_in_popup;
  std::function<bool()> is_current_scene_story;
  // Any tutorial is playing.
  std::function<bool()> is_tutorial_playing;
  // The tutorial engine's skip question: true when it handled the key.
  std::function<bool()> tutorial_skip_confirm;
  // The party editor's `party_equip_cancel`: true when it had a listener.
  std::function<bool()> dispatch_party_equip_cancel;

  static input_links& instance();
  // Back to the program's wiring.
  void reset_to_defaults();
};

// Whether any tutorial is playing (false when the entry is empty).
bool is_tutorial_playing();

}  // namespace ns_ui

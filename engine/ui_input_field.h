#pragma once
// engine::input_field: a one-line text input. The player's typing arrives
// as whole texts (`set_text`); its value-changed listeners run, in the order
// added, each time the text actually changes. `activate` gives it the
// keyboard focus, and so does a tap on it (a click reaches it as any
// other control); the focus is one field's at a time. Editing ends on Enter (the window calls `end_edit`) or
// when the focus is lost (`deactivate` while focused): the end-of-editing
// listeners then run with the text, in the order added, for screens that
// commit an edit once (number inputs) or take the focus back (chat, board).
// Its caption text shows what was typed (one '*' a character for a masked
// field) and, while the field has the focus, the caret after it. A field
// that starts without a caption would take typing that no one sees: it is
// reported (one diagnostics line).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphic.h"

namespace engine {

class input_field : public pointer_click_handler {
 public:
  using listener = std::function<void(const std::string& in_text)>;

  const std::string& text() const noexcept { return text_; }
  // Replaces the text; the listeners run when it differs from the old one.
  void set_text(std::string_view in_text);
  // The caret drawn after the typing while the field has the focus.
  static constexpr std::string_view CARET = "|";

  // The text that shows the typing; null for none.
  void set_caption_text(engine::text* in_caption);
  engine::text* caption_text() const noexcept { return caption_.get(); }
  // Whether the caption hides the characters (passwords, codes).
  void set_masked(bool in_masked);

  // Adds a listener; its id (> 0), 0 for an empty one.
  int add_on_value_changed(listener in_listener);
  // Adds an end-of-editing listener; its id (> 0), 0 for an empty one.
  int on_end_edit(listener in_listener);
  // Takes the focus; another field that had it gives it up (its editing ends).
  void activate();
  // A tap gives it the focus.
  void on_pointer_click(const pointer_event_data& in_data) override;
  // Gives the focus up; when it had it, editing ends.
  void deactivate();
  bool is_focused() const noexcept { return is_focused_; }
  // Enter: the focus is given up and editing ends (also without focus).
  void end_edit();

 protected:
  void start() override;
  // The text itself, for a field that must wipe it in place (secrets).
  std::string& text_storage() noexcept { return text_; }
  // Shows the text (or its marks) in the caption, with the caret while focused.
  void show_caption();

 private:
  static int add(std::vector<std::pair<int, listener>>& io_list, int& io_next_id, listener in_listener);

  std::string text_;
  ref<engine::text> caption_;
  bool is_masked_ = false;
  std::vector<std::pair<int, listener>> listeners_;
  std::vector<std::pair<int, listener>> end_edit_listeners_;
  int next_id_ = 1;
  bool is_focused_ = false;
};

}  // namespace engine

#pragma once
// engine::input_field: a one-line text input. The player's typing arrives
// as whole texts (`set_text`); its value-changed listeners run, in the order
// added, each time the text actually changes. `activate` gives it the
// keyboard focus. Editing ends on Enter (the window calls `end_edit`) or
// when the focus is lost (`deactivate` while focused): the end-of-editing
// listeners then run with the text, in the order added, for screens that
// commit an edit once (number inputs) or take the focus back (chat, board).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

class input_field : public component {
 public:
  using listener = std::function<void(const std::string& in_text)>;

  const std::string& text() const noexcept { return text_; }
  // Replaces the text; the listeners run when it differs from the old one.
  void set_text(std::string_view in_text);
  // Adds a listener; its id (> 0), 0 for an empty one.
  int add_on_value_changed(listener in_listener);
  // Adds an end-of-editing listener; its id (> 0), 0 for an empty one.
  int on_end_edit(listener in_listener);
  void activate() noexcept { is_focused_ = true; }
  // Gives the focus up; when it had it, editing ends.
  void deactivate();
  bool is_focused() const noexcept { return is_focused_; }
  // Enter: the focus is given up and editing ends (also without focus).
  void end_edit();

 private:
  static int add(std::vector<std::pair<int, listener>>& io_list, int& io_next_id, listener in_listener);

  std::string text_;
  std::vector<std::pair<int, listener>> listeners_;
  std::vector<std::pair<int, listener>> end_edit_listeners_;
  int next_id_ = 1;
  bool is_focused_ = false;
};

}  // namespace engine

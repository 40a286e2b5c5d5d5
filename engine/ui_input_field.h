#pragma once
// engine::input_field: a one-line text input. The player's typing arrives
// as whole texts (`set_text`); its value-changed listeners run, in the order
// added, each time the text actually changes. `activate` gives it the
// keyboard focus.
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
  void activate() noexcept { is_focused_ = true; }
  void deactivate() noexcept { is_focused_ = false; }
  bool is_focused() const noexcept { return is_focused_; }

 private:
  std::string text_;
  std::vector<std::pair<int, listener>> listeners_;
  int next_id_ = 1;
  bool is_focused_ = false;
};

}  // namespace engine

#include "engine/ui_input_field.h"

namespace engine {

void input_field::set_text(std::string_view in_text) {
  if (in_text == text_) return;
  text_ = in_text;
  // A copy: a listener may add another one.
  const auto listeners = listeners_;
  for (const auto& [id, fn] : listeners) fn(text_);
}

int input_field::add_on_value_changed(listener in_listener) {
  if (!in_listener) return 0;
  listeners_.emplace_back(next_id_, std::move(in_listener));
  return next_id_++;
}

}  // namespace engine

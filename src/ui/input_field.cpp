#include "ui/input_field.h"

#include <algorithm>

#include "engine/ref.h"

namespace ns_ui {

namespace {

engine::ref<input_field>& focus() {
  static engine::ref<input_field> field;
  return field;
}

}  // namespace

void input_field::set_text(std::string_view in_text) {
  if (text_ == in_text) return;
  text_ = in_text;
  event_value_changed.dispatch(text_);
}

void input_field::clear() {
  // Overwritten before it is released, so a secret does not linger in freed memory.
  std::fill(text_.begin(), text_.end(), '\0');
  text_.clear();
}

void input_field::activate() { focus() = this; }

void input_field::deactivate() {
  if (is_focused()) focus() = nullptr;
}

bool input_field::is_focused() const { return focus().get() == this; }

input_field* input_field::focused() { return focus().get(); }

void input_field::on_destroy() {
  deactivate();
  event_value_changed.clear();
  if (is_secret_) clear();
}

}  // namespace ns_ui

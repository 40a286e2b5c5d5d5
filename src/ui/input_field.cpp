#include "ui/input_field.h"

#include <algorithm>

namespace ns_ui {

input_field::input_field() {
  add_on_value_changed([this](const std::string& in_text) {
    if (!is_quiet_) event_value_changed.dispatch(in_text);
  });
}

void input_field::set_text_without_notify(std::string_view in_text) {
  is_quiet_ = true;
  set_text(in_text);
  is_quiet_ = false;
}

void input_field::clear() {
  // Overwritten before it is released, so a secret does not linger in freed memory.
  std::string& held = text_storage();
  std::fill(held.begin(), held.end(), '\0');
  held.clear();
  show_caption();
}

void input_field::on_destroy() {
  deactivate();
  event_value_changed.clear();
  if (is_secret_) clear();
}

}  // namespace ns_ui

#include "engine/ui_input_field.h"

namespace engine {

namespace {

// A copy: a listener may add another one (or refocus the field).
void raise(const std::vector<std::pair<int, input_field::listener>>& in_listeners, const std::string& in_text) {
  const auto listeners = in_listeners;
  for (const auto& [id, fn] : listeners) fn(in_text);
}

}  // namespace

void input_field::set_text(std::string_view in_text) {
  if (in_text == text_) return;
  text_ = in_text;
  raise(listeners_, text_);
}

int input_field::add(std::vector<std::pair<int, listener>>& io_list, int& io_next_id, listener in_listener) {
  if (!in_listener) return 0;
  io_list.emplace_back(io_next_id, std::move(in_listener));
  return io_next_id++;
}

int input_field::add_on_value_changed(listener in_listener) { return add(listeners_, next_id_, std::move(in_listener)); }

int input_field::on_end_edit(listener in_listener) { return add(end_edit_listeners_, next_id_, std::move(in_listener)); }

void input_field::deactivate() {
  if (!is_focused_) return;
  is_focused_ = false;
  raise(end_edit_listeners_, text_);
}

void input_field::end_edit() {
  is_focused_ = false;
  raise(end_edit_listeners_, text_);
}

}  // namespace engine

/*
 * Holds the typed text, mirrors it in a caption and keeps the focus with one field at a time. Each
 * change of text, mask or focus redraws the caption through show_caption, and the listeners run
 * after that, so they find the field already up to date.
 */
#include "engine/ui_input_field.h"

#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/world.h"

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
  show_caption();
  raise(listeners_, text_);
}

void input_field::set_caption_text(engine::text* in_caption) {
  caption_ = in_caption;
  // The typing reads as typed: no colour tags are taken from it.
  if (in_caption != nullptr) in_caption->set_rich_text(false);
  show_caption();
}

void input_field::set_masked(bool in_masked) {
  is_masked_ = in_masked;
  show_caption();
}

void input_field::show_caption() {
  engine::text* caption = caption_.get();
  if (caption == nullptr) return;
  std::string shown = text_;
  if (is_masked_) {
    // One mark a character: UTF-8 continuation bytes are not counted.
    size_t count = 0;
    for (const char c : text_)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    shown.assign(count, '*');
  }
  if (is_focused_) shown += CARET;
  caption->set_text(shown);
}

void input_field::start() {
  if (caption_.get() == nullptr)
    report("input", "field " + owner()->name() + " shows no typing: it has no caption text");
}

// An empty listener uses up no id. Both lists draw on the same counter, so an id is unique across
// the field.
int input_field::add(std::vector<std::pair<int, listener>>& io_list, int& io_next_id, listener in_listener) {
  if (!in_listener) return 0;
  io_list.emplace_back(io_next_id, std::move(in_listener));
  return io_next_id++;
}

int input_field::add_on_value_changed(listener in_listener) { return add(listeners_, next_id_, std::move(in_listener)); }

int input_field::on_end_edit(listener in_listener) { return add(end_edit_listeners_, next_id_, std::move(in_listener)); }

void input_field::activate() {
  if (is_focused_) return;
  // The other fields give up the focus first, so their end-of-editing listeners run before this
  // field counts as focused.
  if (app* running = app::current())
    for (const auto& obj : running->world().objects())
      for (input_field* other : obj->get_components<input_field>())
        if (other != this) other->deactivate();
  is_focused_ = true;
  show_caption();
}

void input_field::on_pointer_click(const pointer_event_data&) { activate(); }

void input_field::deactivate() {
  // Without this check, activating one field would end the editing of fields that had none.
  if (!is_focused_) return;
  end_edit();
}

void input_field::end_edit() {
  // Cleared before the listeners run, so one that calls activate to take the focus back keeps it.
  is_focused_ = false;
  show_caption();
  raise(end_edit_listeners_, text_);
}

}  // namespace engine

#pragma once
// ns_ui::input_field: a one-line text entry. The window layer (or a test)
// types into it through `set_text`, which stands for the player's edit and
// raises `event_value_changed` when the text changed. At most one field has
// the keyboard focus at a time; `activate` moves it here.
//
// A field marked secret (passwords, codes) keeps its text only while it
// lives, and `clear` wipes it; nothing else in the client copies it except
// the request that sends it.
#include <string>
#include <string_view>

#include "engine/component.h"
#include "frame/multicast_event.h"

namespace ns_ui {

class input_field : public engine::component {
 public:
  using delegate_value_changed = void(const std::string& in_text);

  // Raised after an edit that changed the text, with the new text.
  multicast_event<delegate_value_changed> event_value_changed;

  const std::string& text() const noexcept { return text_; }
  // The player's edit: stores it and raises the event when it differs.
  void set_text(std::string_view in_text);
  // Stores without raising anything (the client filling the field).
  void set_text_without_notify(std::string_view in_text) { text_ = in_text; }
  // Empties the text (overwriting it first) without raising anything.
  void clear();

  bool is_secret() const noexcept { return is_secret_; }
  void set_is_secret(bool in_value) noexcept { is_secret_ = in_value; }

  // Takes the keyboard focus (from any other field).
  void activate();
  // Gives the focus up when it has it.
  void deactivate();
  bool is_focused() const;
  // The field with the focus; null when none has it or it is gone.
  static input_field* focused();

 protected:
  void on_destroy() override;

 private:
  std::string text_;
  bool is_secret_ = false;
};

}  // namespace ns_ui

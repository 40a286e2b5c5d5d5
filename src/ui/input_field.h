#pragma once
// ns_ui::input_field: a one-line text entry of the account and review
// screens. It is an engine input field, so the window's typing (and a tap
// for the focus) reaches it as any other; the player's edits raise
// `event_value_changed`, the client filling it in raises nothing.
//
// A field marked secret (passwords, codes) keeps its text only while it
// lives, and `clear` wipes it; nothing else in the client copies it except
// the request that sends it.
#include <string>
#include <string_view>

#include "engine/ui_input_field.h"
#include "frame/multicast_event.h"

namespace ns_ui {

class input_field : public engine::input_field {
 public:
  using delegate_value_changed = void(const std::string& in_text);

  input_field();

  // Raised after an edit that changed the text, with the new text.
  multicast_event<delegate_value_changed> event_value_changed;

  // Stores without raising anything (the client filling the field).
  void set_text_without_notify(std::string_view in_text);
  // Empties the text (overwriting it first) without raising anything.
  void clear();

  bool is_secret() const noexcept { return is_secret_; }
  // A secret field's caption shows marks, not the characters.
  void set_is_secret(bool in_value) {
    is_secret_ = in_value;
    set_masked(in_value);
  }

 protected:
  void on_destroy() override;

 private:
  bool is_secret_ = false;
  bool is_quiet_ = false;
};

}  // namespace ns_ui

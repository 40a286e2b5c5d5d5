#pragma once
// text_common: a label that shows the localised text of a key written into
// its template, optionally decorated. Values given before it first wakes
// (a text, an alpha) are kept and applied by its one-time init; afterwards
// they go to the label directly. Outside text goes through
// set_outside_text, never through set_text (see ui/outside_text.h).
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/disposable_interface.h"

class text_common : public engine::component, public disposable_interface {
 public:
  static constexpr std::string_view TAG = "text_common";

  enum ADD_TYPE { NONE = 0, APOSTROPHE = 1, LINE = 2, BRACKET_SOFT = 3, BRACKET_HARD = 4 };

  // Template values.
  void set_str_lang(std::string_view in_key) { str_lang_ = in_key; }
  const std::string& str_lang() const { return str_lang_; }
  void set_add_type(ADD_TYPE in_type) { add_type_ = in_type; }
  ADD_TYPE add_type() const { return add_type_; }

  // Once: init_text, then the reserved alpha.
  void init();
  // Takes the label on the object and writes the reserved text (or the key's
  // text) decorated by add_type_. False without a label.
  bool init_text();

  // The label's text, "" without one.
  std::string text() const;
  // Before init: kept, and later shown decorated in place of the key's
  // text. After init: written as given, undecorated.
  void set_text(std::string_view in_str);
  // set_text of the escaped outside text.
  void set_outside_text(std::string_view in_str);

  // The alpha of the label's colour, 0 without a label.
  float alpha() const;
  // Negative values are ignored; before init the alpha is kept for init.
  void set_alpha(float in_alpha);

  bool did_init() const { return did_init_; }
  // Forgets the label; the next init runs again.
  void dispose() override;

  // The decoration of add_type for a text.
  static std::string decorate(std::string_view in_str, ADD_TYPE in_type);

 protected:
  void awake() override { init(); }
  void on_destroy() override { dispose(); }

 private:
  std::string str_lang_;
  ADD_TYPE add_type_ = NONE;
  engine::ref<engine::text> txt_;
  bool did_init_ = false;
  std::string reserved_str_;
  float reserved_alpha_ = -1.0f;
};

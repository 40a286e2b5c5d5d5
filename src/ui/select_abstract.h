#pragma once
// select_abstract: a left/right selector with a label. Its two buttons call
// onLeft and onRight, which the derived selector handles (the previous or
// next hero, slot position, ...).
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

class select_abstract : public engine::component {
 public:
  static constexpr std::string_view TAG = "select_abstract";

  // The label (a template reference, expected by init).
  void set_txt(engine::text* in_txt) { txt_ = in_txt; }

  virtual void onLeft() = 0;
  virtual void onRight() = 0;
  // Nothing here; runs when the component is destroyed.
  virtual void dispose() {}

  // The label's text, "" without a label; the setter needs a label.
  std::string text() const { return txt_ ? txt_->get_text() : std::string(); }
  void set_text(std::string_view in_str) {
    if (txt_) txt_->set_text(in_str);
  }

 protected:
  // Checks the label; logs when it is missing.
  virtual void init();
  void awake() override { init(); }
  void on_destroy() override { dispose(); }

 private:
  engine::ref<engine::text> txt_;
};

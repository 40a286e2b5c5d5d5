#pragma once
// alarm_count: the small badge number on menu buttons and tabs.
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

class alarm_count : public engine::component {
 public:
  static constexpr std::string_view TAG = "alarm_count";

  // The badge label (set in the template; without one the setters fail).
  void set_txt_count(engine::text* in_txt) { txt_count_ = in_txt; }
  engine::text* txt_count() const { return txt_count_.get(); }

  // Writes the count in decimal, a negative count as 0. False without a label.
  bool set_count(int in_count);
  // Writes any text ("N" for new). False without a label.
  bool set_text(std::string_view in_str);

 private:
  engine::ref<engine::text> txt_count_;
};

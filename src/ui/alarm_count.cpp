/*
 * Both setters end in set_text, so the label check sits in one place.
 */
#include "ui/alarm_count.h"

#include <string>

bool alarm_count::set_count(int in_count) { return set_text(std::to_string(in_count < 0 ? 0 : in_count)); }

bool alarm_count::set_text(std::string_view in_str) {
  if (!txt_count_) return false;
  txt_count_->set_text(in_str);
  return true;
}

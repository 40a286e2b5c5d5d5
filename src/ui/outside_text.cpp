/*
 * Copies outside text while breaking each tag opener, then hands the result to a label.
 */
#include "ui/outside_text.h"

#include "engine/ui_graphic.h"

namespace ns_ui {

std::string escape_outside_text(std::string_view in_str) {
  std::string out;
  out.reserve(in_str.size() + 8);
  for (size_t i = 0; i < in_str.size(); ++i) {
    out.push_back(in_str[i]);
    if (in_str[i] != '<') continue;
    // An opener already broken is left alone, which keeps a second pass from adding more.
    if (in_str.substr(i + 1, k_tag_breaker.size()) == k_tag_breaker) continue;
    out.append(k_tag_breaker);
  }
  return out;
}

int set_outside_text(engine::text* in_txt, std::string_view in_str) {
  if (in_txt == nullptr) return 0;
  in_txt->set_text(escape_outside_text(in_str));
  return 1;
}

}  // namespace ns_ui

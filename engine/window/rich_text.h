#pragma once
// A label's content as the window draws it: lines of runs, each run one
// colour. Only the colour tags change what is drawn ("<color=#RRGGBB>",
// "<color=#RRGGBBAA>" or a few colour names, closed by "</color>"); the size,
// bold and italic tags are dropped from the shown text. A tag is only a tag
// when its name follows "<" at once, so text escaped with a zero-width space
// after "<" shows its "<" as written (the zero-width space is not drawn).
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"

namespace engine::window {

struct text_run {
  std::string text;
  color tint;
  friend bool operator==(const text_run&, const text_run&) = default;
};
using text_line = std::vector<text_run>;

// Splits at line breaks; with in_rich the tags are read, otherwise the text
// is shown as it stands. Runs are never empty; a line may be.
std::vector<text_line> layout_runs(std::string_view in_text, const color& in_base, bool in_rich);

}  // namespace engine::window

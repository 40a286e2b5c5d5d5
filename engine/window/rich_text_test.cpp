/*
 * Runs a table of label texts through layout_runs and compares the lines and runs that come back,
 * covering read tags, dropped tags, and text that must stay as written.
 */
#include "engine/window/rich_text.h"

#include <gtest/gtest.h>

namespace engine::window {
namespace {

// Passed as the base colour, so text outside a colour tag is expected in it.
constexpr color WHITE{1, 1, 1, 1};
constexpr color RED{1, 0, 0, 1};

struct layout_case {
  const char* text;
  bool rich;
  // Lines outside, runs inside: an empty text still gives one line, with no runs.
  std::vector<text_line> want;
};

TEST(rich_text, colour_tags_colour_runs_and_other_text_shows_as_written) {
  // An unclosed colour lasts to the text's end, across line breaks; a surplus closing tag vanishes
  // without effect.
  const layout_case cases[] = {
      {"plain", true, {{{"plain", WHITE}}}},
      {"a<color=#FF0000>b</color>c", true, {{{"a", WHITE}, {"b", RED}, {"c", WHITE}}}},
      {"<color=red>x</color>", true, {{{"x", RED}}}},
      {"<color=Red>x</color>", true, {{{"x", RED}}}},
      {"<color=\"RED\">x</color>", true, {{{"x", RED}}}},
      {"<color=#FF000080>x", true, {{{"x", {1, 0, 0, 128.0f / 255.0f}}}}},
      {"<b><size=20>big</size></b>", true, {{{"big", WHITE}}}},
      // Escaped outside text: the "<" shows, the zero-width space does not.
      {"<\xE2\x80\x8B" "color=#FF0000>hi", true, {{{"<color=#FF0000>hi", WHITE}}}},
      {"<color=nonsense>x", true, {{{"<color=nonsense>x", WHITE}}}},
      {"1 < 2 <", true, {{{"1 < 2 <", WHITE}}}},
      {"a<color=#FF0000>b", false, {{{"a<color=#FF0000>b", WHITE}}}},
      {"one\n<color=red>two\nthree", true, {{{"one", WHITE}}, {{"two", RED}}, {{"three", RED}}}},
      {"</color></color>x", true, {{{"x", WHITE}}}},
      {"", true, {{}}},
  };
  // A mismatch prints its text and the loop goes on to later rows.
  for (const layout_case& c : cases) EXPECT_EQ(layout_runs(c.text, WHITE, c.rich), c.want) << c.text;
}

}  // namespace
}  // namespace engine::window

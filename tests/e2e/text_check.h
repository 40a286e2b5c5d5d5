#pragma once
// The sweep's rules on what a person reads, from the painter's record: a
// drawn text is legible (its font size as drawn, after every scale, at
// least 11 px in the reference window of 1360 x 768 and as much less as the
// window is lower, rounded up: 8 px at 952 x 538), whole (not cut short by
// the painter because its box cannot hold it at that size) and inside its
// box (no line drawn off it, no block of lines taller than it), and a stand-in's
// initials do not show under a text drawn over it (they would read through
// the label as one word with it).
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui_graphic.h"
#include "engine/ui_screen.h"
#include "engine/window/frame_record.h"
#include "screen_check.h"

namespace e2e_support::sweep::text_rules {

using engine::window::drawn;
using engine::window::frame_record;

// The smallest legible font size in the reference window, in pixels.
constexpr float LEGIBLE_SIZE = 11.0f;
// How the painter ends a line it cut short.
constexpr std::string_view CUT_SHORT = "...";
// A text over a stand-in's box by more than this on both axes lies on its initials.
constexpr float ON_INITIALS = 3.0f;

// The smallest legible font size in pixels in a window of that height.
inline int legible_pixels(float in_height) {
  return static_cast<int>(std::ceil(LEGIBLE_SIZE * in_height / engine::REFERENCE_SCREEN.y - 0.001f));
}

inline std::string box_text(const SDL_FRect& in_box) {
  const auto i = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
  return "(" + i(in_box.x) + "," + i(in_box.y) + " " + i(in_box.w) + "x" + i(in_box.h) + ")";
}

// A run drawn under the legible size.
inline void check_size(const drawn& in_run, const std::string& in_where, float in_height, std::vector<fault>& io_faults) {
  const int least = legible_pixels(in_height);
  if (in_run.size <= 0 || in_run.size >= least) return;
  add_once(io_faults, "text too small: " + in_where,
           "\"" + in_run.content + "\" " + box_text(in_run.box) + " at " + std::to_string(in_run.size) + " px, under " +
               std::to_string(least) + " px");
}

// A run the painter cut short (its box too small for the text at the
// legible size: the text must wrap, its box grow or the layout change).
inline void check_whole(const drawn& in_run, const std::string& in_where, std::vector<fault>& io_faults) {
  const auto* label = dynamic_cast<const engine::text*>(in_run.source);
  if (!in_run.content.ends_with(CUT_SHORT) || label == nullptr || label->get_text().ends_with(CUT_SHORT)) return;
  add_once(io_faults, "text cut short: " + in_where,
           "\"" + in_run.content + "\" " + box_text(in_run.box) + " of \"" + label->get_text().substr(0, 60) + "\"");
}

// A line drawn wholly above or below its text's rectangle: the text has more
// lines than its box holds (a line may stand taller than a short box, but
// not off it).
inline void check_line_in_box(const drawn& in_run, const SDL_FRect& in_box, const std::string& in_where,
                              std::vector<fault>& io_faults) {
  constexpr float SLACK = 2.0f;
  // A line a mask cuts to a sliver (a list's entry scrolled to its edge) is no line of its own.
  if (in_run.box.h < static_cast<float>(in_run.size) / 2.0f) return;
  if (in_run.box.y + in_run.box.h > in_box.y + SLACK && in_run.box.y < in_box.y + in_box.h - SLACK) return;
  add_once(io_faults, "text runs out of its box: " + in_where,
           "\"" + in_run.content + "\" " + box_text(in_run.box) + " off " + box_text(in_box));
}

// The lines of one text (its runs, the first given) stand in its box
// together: a block of more lines than the box holds runs out of it even
// where each line still touches the box (a two-line caption in a one-row
// button crosses its borders).
inline void check_block_in_box(const std::vector<const drawn*>& in_runs, const SDL_FRect& in_box,
                               const std::string& in_where, std::vector<fault>& io_faults) {
  constexpr float SLACK = 2.0f;
  if (in_runs.size() < 2) return;
  float top = in_runs.front()->box.y, bottom = top + in_runs.front()->box.h;
  bool lines = false;
  for (const drawn* run : in_runs) {
    if (run->what != drawn::kind::text) continue;
    lines = lines || std::abs(run->box.y - in_runs.front()->box.y) > SLACK;
    top = std::min(top, run->box.y);
    bottom = std::max(bottom, run->box.y + run->box.h);
  }
  if (!lines || bottom - top <= in_box.h + SLACK) return;
  add_once(io_faults, "text runs out of its box: " + in_where,
           "\"" + in_runs.front()->content + "\" and its next lines, " + std::to_string(static_cast<int>(bottom - top)) +
               " px high, in " + box_text(in_box));
}

// A stand-in that shows its initials where a text is drawn over it.
inline void check_initials_under_text(const frame_record& in_record, size_t in_at, const std::string& in_where,
                                      std::vector<fault>& io_faults) {
  const drawn& stand_in = in_record.items[in_at];
  if (stand_in.what != drawn::kind::stand_in || stand_in.content.empty()) return;
  for (const drawn* over : in_record.drawn_over(in_at, stand_in.box, ON_INITIALS))
    if (over->what == drawn::kind::text) {
      add_once(io_faults, "stand-in's initials under a text: " + in_where,
               "\"" + stand_in.content + "\" " + box_text(stand_in.box) + " under \"" + over->content + "\" " +
                   box_text(over->box));
      return;
    }
}

}  // namespace e2e_support::sweep::text_rules

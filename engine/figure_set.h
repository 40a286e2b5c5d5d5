#pragma once
// Figures: the art set's frame series for a figure, one per animation its
// skeleton plays. A row of kind "figures" in content/art/figures_*.json:
//
//   {"name": "figure/hero/hero_knight", "recolour": "team", "filter": "pixel",
//    "scale": 1, "faces": "right",
//    "anims": {"idle": {"frames": [{"file": "data/core/images/units/x-idle-1.png", "ms": 150}, ...]},
//              "attack": {...}},
//    "why": "a few words why chosen"}
//
// or {"name": ..., "stand_in": "why no picture fits"}. A frame's "ms" is its
// time on screen (100 when not given). "recolour" (default "team") turns
// the art's magenta team shades to the side's colours (engine/team_colours.h);
// "filter" (default "pixel") samples whole pixels; "scale" (whole steps,
// default 1) draws the figure larger (a boss); "faces" (default "right")
// is the way the art looks. A series loops where the skeleton's animation
// loops and holds its last frame where it does not; an animation the row
// does not name plays "idle".
#include <rapidjson/document.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>


namespace engine {

struct figure_frame {
  std::string file;  // the full path under the art set's root
  int ms = 100;
};

struct figure_series {
  std::vector<figure_frame> frames;
  int total_ms = 0;
  // The frame shown at the time in seconds into the series.
  size_t frame_at(double in_seconds, bool in_loop) const;
};

struct figure_row {
  std::string name;
  bool team_recolour = true;  // "recolour" is "team"
  bool smooth = false;        // "filter" is "smooth"
  int scale = 1;
  bool faces_right = true;
  std::map<std::string, figure_series, std::less<>> anims;
  std::string stand_in;  // why the figure keeps its stand-in; empty for art
  std::string why;

  // The series of the animation, "idle"'s where the row has none; null for
  // a stand-in.
  const figure_series* series(std::string_view in_anim) const;
};

using figure_row_ptr = std::shared_ptr<const figure_row>;

// Why the row is bad, empty when it is good (its "name" is checked before).
std::string figure_row_problem(const rapidjson::Value& in_row);
// The row as a figure, its files under the root (none: as given).
figure_row read_figure_row(const rapidjson::Value& in_row, std::string_view in_root);
// The figure of that name in the current art set, read once per load of
// the set; null for an empty or unknown name and under --art stand-ins.
figure_row_ptr find_figure(std::string_view in_name);

// Whether a window draws figures: only then does a skeleton whose shown
// frame changes count a look change (engine/look_serial.h), so headless
// runs spend nothing on frames.
void watch_figure_frames(bool in_watch) noexcept;
bool figure_frames_watched() noexcept;

}  // namespace engine
